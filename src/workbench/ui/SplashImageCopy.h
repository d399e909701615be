#pragma once
// Copying a splash image into place, byte for byte (the image is never decoded).
#include <string>

namespace qv::ui {

// Opens the source for reading (others may read it, none may write), creates or replaces
// the target and copies the source's whole length into it. Both files are closed on
// every road, the target first. Throws AppError "Cannot open file %s" (the source),
// "Cannot create file %s" (the target), "Stream read error" or "Stream write error";
// a target that was already created stays, possibly empty or partly written.
void CopyWholeFile(const std::string& source, const std::string& target);

// The extension of a file name as it is written: from the last point of its last part
// on, point included; empty when that part has no point.
std::string FileExtensionOf(const std::string& fileName);

}  // namespace qv::ui
