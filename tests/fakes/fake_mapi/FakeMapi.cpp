// The fake simple MAPI: MAPISendMail records its arguments, the message and its
// recipients (format in FakeMapiRecord.h), and returns the chosen result.
#include <windows.h>

#include <mapi.h>

#include <cstdlib>
#include <string>

namespace {

// Null texts and pointers are written as "(null)", and a pointer that is set appears only as
// "set", so the record holds no addresses.
std::string Text(const char* text) { return text ? text : "(null)"; }
std::string Number(unsigned long long number) { return std::to_string(number); }
std::string Pointer(const void* pointer) { return pointer ? "set" : "(null)"; }

void Add(std::string& record, const std::string& name, const std::string& value) {
    record += name + "=" + value + "\r\n";
}

std::string Variable(const char* name) {
    char value[MAX_PATH];
    // GetEnvironmentVariableA returns 0 when the variable is unset and the needed size when the
    // value does not fit. Both give an empty string here.
    DWORD length = GetEnvironmentVariableA(name, value, sizeof value);
    return length && length < sizeof value ? std::string(value, length) : std::string();
}

}  // namespace

extern "C" ULONG WINAPI MAPISendMail(LHANDLE session, ULONG_PTR uiParam, lpMapiMessage message, FLAGS flags,
                                     ULONG reserved) {
    std::string record;
    Add(record, "session", Number(session));
    Add(record, "uiParam", Number(uiParam));
    Add(record, "flags", Number(flags));
    Add(record, "reserved", Number(reserved));
    if (message) {
        Add(record, "message.reserved", Number(message->ulReserved));
        Add(record, "message.subject", Text(message->lpszSubject));
        Add(record, "message.noteText", Text(message->lpszNoteText));
        Add(record, "message.messageType", Text(message->lpszMessageType));
        Add(record, "message.dateReceived", Text(message->lpszDateReceived));
        Add(record, "message.conversationID", Text(message->lpszConversationID));
        Add(record, "message.flags", Number(message->flFlags));
        Add(record, "message.originator", Pointer(message->lpOriginator));
        Add(record, "message.recipCount", Number(message->nRecipCount));
        Add(record, "message.recips", Pointer(message->lpRecips));
        Add(record, "message.fileCount", Number(message->nFileCount));
        Add(record, "message.files", Pointer(message->lpFiles));
        // Recipients are listed only when lpRecips is set, each under its own prefix: recip0.,
        // recip1. and so on, up to nRecipCount.
        for (ULONG i = 0; message->lpRecips && i < message->nRecipCount; ++i) {
            const MapiRecipDesc& recipient = message->lpRecips[i];
            const std::string prefix = "recip" + Number(i) + ".";
            Add(record, prefix + "reserved", Number(recipient.ulReserved));
            Add(record, prefix + "recipClass", Number(recipient.ulRecipClass));
            Add(record, prefix + "name", Text(recipient.lpszName));
            Add(record, prefix + "address", Text(recipient.lpszAddress));
            Add(record, prefix + "eidSize", Number(recipient.ulEIDSize));
            Add(record, prefix + "entryID", Pointer(recipient.lpEntryID));
        }
    } else {
        Add(record, "message", "(null)");
    }

    const std::string recordPath = Variable("QV_FAKE_MAPI_RECORD");
    // With no record variable nothing is written. CREATE_ALWAYS replaces an earlier record, and a
    // file that cannot be opened is skipped while the call still returns its result.
    if (!recordPath.empty()) {
        HANDLE file = CreateFileA(recordPath.c_str(), GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                                  FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) {
            DWORD written = 0;
            WriteFile(file, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
            CloseHandle(file);
        }
    }
    // strtoul gives 0 for an empty or non-numeric value, so an unset result variable makes the
    // call return 0. A value of "2" returns 2.
    return static_cast<ULONG>(std::strtoul(Variable("QV_FAKE_MAPI_RESULT").c_str(), nullptr, 10));
}
