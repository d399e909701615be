/*
 * Starts the clipboard holder program with two named events made for this instance, waits until it
 * reports holding the clipboard, and keeps its process and event handles until destruction. Event
 * owns a handle only until Release hands it over, so a throw in the constructor closes both
 * events, while success moves them into the object. The destructor sets the stop event, gives the
 * holder five seconds to end, and closes every handle.
 */
#include "support/BusyClipboard.h"

#include <stdexcept>
#include <string>

namespace qvtest {

namespace {

class Event {
public:
    // Manual-reset and initially unset, so the holder's set stays visible through the whole hold
    // until it resets the event.
    explicit Event(const std::string& name) : handle_(CreateEventA(nullptr, TRUE, FALSE, name.c_str())) {
        if (!handle_) throw std::runtime_error("cannot create the event " + name);
    }
    ~Event() {
        if (handle_) CloseHandle(handle_);
    }
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    HANDLE Release() {
        HANDLE handle = handle_;
        handle_ = nullptr;
        return handle;
    }
    HANDLE Get() const { return handle_; }

private:
    HANDLE handle_;
};

}  // namespace

BusyClipboard::BusyClipboard(DWORD hold, DWORD cycle) {
    // The process id and this counter keep event names apart between instances;
    // InterlockedIncrement keeps them apart when instances are built on several threads.
    static LONG counter = 0;
    const std::string prefix = "qv-busy-clipboard-" + std::to_string(GetCurrentProcessId()) + "-" +
                               std::to_string(InterlockedIncrement(&counter));
    Event held(prefix + "-held");
    Event stop(prefix + "-stop");
    std::string command = std::string("\"") + QV_CLIPBOARD_HOLDER_EXE + "\" " + std::to_string(GetCurrentProcessId()) +
                          " " + prefix + "-held " + prefix + "-stop " + std::to_string(hold) + " " +
                          std::to_string(cycle);
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessA(nullptr, command.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                        &startup, &started))
        throw std::runtime_error("cannot start " + command);
    CloseHandle(started.hThread);
    const HANDLE waits[] = {held.Get(), started.hProcess};
    // Only the held event coming first passes; the holder ending (WAIT_OBJECT_0 + 1) or ten
    // seconds passing fails, and the Event destructors then close both events.
    if (WaitForMultipleObjects(2, waits, FALSE, 10000) != WAIT_OBJECT_0) {
        TerminateProcess(started.hProcess, 1);
        CloseHandle(started.hProcess);
        throw std::runtime_error("the clipboard holder did not take the clipboard");
    }
    // Ownership moves to the object only after every check has passed.
    process_ = started.hProcess;
    held_ = held.Release();
    stop_ = stop.Release();
}

void BusyClipboard::WaitUntilHeld() const {
    if (WaitForSingleObject(held_, 10000) != WAIT_OBJECT_0)
        throw std::runtime_error("the clipboard holder no longer takes the clipboard");
}

BusyClipboard::~BusyClipboard() {
    SetEvent(stop_);
    if (WaitForSingleObject(process_, 5000) != WAIT_OBJECT_0) TerminateProcess(process_, 1);
    CloseHandle(process_);
    CloseHandle(held_);
    CloseHandle(stop_);
}

}  // namespace qvtest
