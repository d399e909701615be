/*
 * Records keys under HKLM\Software\Classes before a test first changes them, and puts them back
 * later. Each write or delete first calls Note, which stores one snapshot per normalized key path.
 * A snapshot holds either the key's values (name, type and raw bytes) or, for a missing key, the
 * highest missing ancestor that the write will create. Later changes to the same path keep the
 * first snapshot, so it always describes the state from before the test. Restore undoes the
 * snapshots newest first and then empties the list, and the destructor calls it.
 * ClassesRootKeyExists instead reads the merged HKEY_CLASSES_ROOT view.
 */
#include "ClassesRootChanges.h"

#include <gtest/gtest.h>

namespace qvtest {

namespace {

// The trailing backslash lets a key path be appended directly, so "HTTP\Shell" becomes
// "Software\Classes\HTTP\Shell".
constexpr const char* kClasses = "Software\\Classes\\";

// Key paths as the lookup writes them may end in "\"; the same key without it.
std::string Normalized(std::string keyPath) {
    while (!keyPath.empty() && keyPath.back() == '\\') keyPath.pop_back();
    return keyPath;
}

std::string MachinePath(const std::string& keyPath) { return kClasses + Normalized(keyPath); }

// Any failure to open the key, not only a missing key, counts as absent. The handle exists only
// for the test and is closed at once.
bool KeyExists(const std::string& machinePath) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, machinePath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

}  // namespace

// The path is passed as given, without Normalized, and looked up in the merged view rather than
// under HKLM.
bool ClassesRootKeyExists(const std::string& keyPath) {
    HKEY key;
    if (RegOpenKeyExA(HKEY_CLASSES_ROOT, keyPath.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

ClassesRootChanges::~ClassesRootChanges() { Restore(); }

// The early return keeps the first snapshot of a path, so later changes never overwrite the state
// recorded before the test's first change.
void ClassesRootChanges::Note(const std::string& anyKeyPath) {
    const std::string keyPath = Normalized(anyKeyPath);
    for (const Snapshot& snapshot : snapshots_)
        if (snapshot.keyPath == keyPath) return;
    Snapshot snapshot{keyPath, KeyExists(MachinePath(keyPath)), {}, {}};
    if (snapshot.existed) {
        HKEY key;
        // A failed ASSERT returns from Note before the push, so that key gets no snapshot.
        ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, MachinePath(keyPath).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
        // Each value is read in two passes: the first call, with no data buffer, only reports the
        // size; the second call reads the bytes.
        for (DWORD index = 0;; ++index) {
            char name[512];
            DWORD nameLength = sizeof name, type = 0, size = 0;
            if (RegEnumValueA(key, index, name, &nameLength, nullptr, &type, nullptr, &size) != ERROR_SUCCESS) break;
            std::string bytes(size, '\0');
            // The first call overwrote nameLength with the length of the name, and the second call
            // needs the buffer size again.
            nameLength = sizeof name;
            RegEnumValueA(key, index, name, &nameLength, nullptr, &type, reinterpret_cast<BYTE*>(bytes.data()), &size);
            bytes.resize(size);
            // The name is built from its length, so the terminating NUL is not stored.
            snapshot.values.push_back({std::string(name, nameLength), type, bytes});
        }
        RegCloseKey(key);
    } else {
        // The highest missing key on the way down is the one to delete again.
        std::string path = keyPath;
        std::string top = keyPath;
        // Walks up one level at a time. For "A\B\C" where only "A" exists: "A\B" is missing, so
        // top becomes "A\B"; "A" exists, so the loop stops. When no ancestor exists, top ends as
        // the first component.
        for (std::size_t cut; (cut = path.rfind('\\')) != std::string::npos;) {
            path.resize(cut);
            if (KeyExists(MachinePath(path))) break;
            top = path;
        }
        snapshot.topMissing = top;
    }
    snapshots_.push_back(std::move(snapshot));
}

// Note runs before the create, so the snapshot sees the key as it was. RegCreateKeyExA also
// creates missing parents, and the value name "" selects the default value.
void ClassesRootChanges::SetDefaultBytes(const std::string& keyPath, DWORD type, const std::string& bytes) {
    Note(keyPath);
    HKEY key;
    ASSERT_EQ(RegCreateKeyExA(HKEY_LOCAL_MACHINE, MachinePath(keyPath).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &key, nullptr),
              ERROR_SUCCESS)
        << keyPath;
    EXPECT_EQ(RegSetValueExA(key, "", 0, type, reinterpret_cast<const BYTE*>(bytes.data()),
                             static_cast<DWORD>(bytes.size())),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

void ClassesRootChanges::SetDefault(const std::string& keyPath, const std::string& text, DWORD type) {
    // Writes text.size()+1 bytes from c_str, so the NUL is included: "abc" stores 4 bytes and ""
    // stores a single NUL.
    SetDefaultBytes(keyPath, type, std::string(text.c_str(), text.size() + 1));
}

// The snapshot keeps the values, so Restore recreates the deleted key with them. The delete's
// result is ignored.
void ClassesRootChanges::DeleteKey(const std::string& keyPath) {
    Note(keyPath);
    RegDeleteKeyA(HKEY_LOCAL_MACHINE, MachinePath(keyPath).c_str());
}

void ClassesRootChanges::Restore() {
    // Newest first matters. Suppose "A\B" is noted while "A" is missing, and then "A" is noted
    // after it was created. Undoing "A" first and then deleting the tree at "A" leaves nothing.
    // Oldest first would recreate "A" after the tree was deleted.
    for (auto it = snapshots_.rbegin(); it != snapshots_.rend(); ++it) {
        if (!it->existed) {
            // Removes the created top key and everything the test put under it.
            RegDeleteTreeA(HKEY_LOCAL_MACHINE, MachinePath(it->topMissing).c_str());
            continue;
        }
        HKEY key;
        if (RegCreateKeyExA(HKEY_LOCAL_MACHINE, MachinePath(it->keyPath).c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                            nullptr, &key, nullptr) != ERROR_SUCCESS) {
            ADD_FAILURE() << "cannot restore HKCR\\" << it->keyPath;
            continue;
        }
        // Drop what the test wrote, then put the noted values back.
        for (;;) {
            char name[512];
            DWORD nameLength = sizeof name;
            if (RegEnumValueA(key, 0, name, &nameLength, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
            if (RegDeleteValueA(key, name) != ERROR_SUCCESS) break;
        }
        for (const Value& value : it->values)
            RegSetValueExA(key, value.name.c_str(), 0, value.type, reinterpret_cast<const BYTE*>(value.bytes.data()),
                           static_cast<DWORD>(value.bytes.size()));
        RegCloseKey(key);
    }
    // Emptying the list makes a second call, such as the destructor's after TearDown, do nothing.
    // It also lets a test reuse the object case by case.
    snapshots_.clear();
}

}  // namespace qvtest
