#pragma once
// Changes to the classes-root hive for one test, all undone when the object goes.
//
// Under Wine HKEY_CLASSES_ROOT shows HKLM\Software\Classes only: keys written to
// HKCU\Software\Classes are not merged in and a lookup never sees them. The changes
// therefore go to HKLM\Software\Classes, which the other tests of the tree share: every
// key touched is noted before its first change and put back as it was (created keys
// are deleted again). Tests that use this hold the CTest resource lock "classes_root".
#include <windows.h>

#include <string>
#include <vector>

namespace qvtest {

class ClassesRootChanges {
public:
    ClassesRootChanges() = default;
    ~ClassesRootChanges();
    ClassesRootChanges(const ClassesRootChanges&) = delete;
    ClassesRootChanges& operator=(const ClassesRootChanges&) = delete;

    // Sets the key's default value (the key and its parents are created when missing).
    void SetDefault(const std::string& keyPath, const std::string& text, DWORD type = REG_SZ);
    void SetDefaultBytes(const std::string& keyPath, DWORD type, const std::string& bytes);
    // Removes a key that has no subkeys.
    void DeleteKey(const std::string& keyPath);

    // Puts every touched key back now.
    void Restore();

private:
    struct Value {
        std::string name;
        DWORD type;
        std::string bytes;
    };
    struct Snapshot {
        std::string keyPath;
        bool existed;
        std::string topMissing;  // the highest key that the change created
        std::vector<Value> values;
    };
    void Note(const std::string& anyKeyPath);

    std::vector<Snapshot> snapshots_;
};

// True when the key exists below HKEY_CLASSES_ROOT.
bool ClassesRootKeyExists(const std::string& keyPath);

}  // namespace qvtest
