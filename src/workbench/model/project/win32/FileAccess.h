#pragma once
// Reading and writing the program's files. Failures throw AppError with the
// standard texts "Cannot open file %s" and "Cannot create file %s".
#include <string>
#include <string_view>

namespace qv {

// The whole content of a file, byte for byte. Other programs may read and write
// the file meanwhile. Throws "Cannot open file %s" when it cannot be opened or
// read (no such file, a folder, a file locked without sharing, no access).
std::string ReadFileText(const std::string& path);

// Replaces the file with the bytes, or creates it. The bytes go to a temporary file
// beside the target, which is flushed and then moved over the target, so the
// previous file stays whole when anything fails and the target is never written
// into. The temporary file has a short name ("~" and a few letters) and a path no
// longer than the target's, so every path that can be created can be saved. Throws
// "Cannot create file %s"; the temporary file is removed on failure.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// The full name of a file named relative to the process's current folder (or drive),
// as it stands now: the name that still means the same file after the current folder
// has moved. A full name comes back as it is, with "." and ".." parts resolved. A name
// the platform cannot make full (an empty one) comes back unchanged.
std::string FullFileName(const std::string& name);

// True when a file (not a folder) of that name exists.
bool FileExists(const std::string& path);

}  // namespace qv
