#pragma once
// The process's current directory, as GetCurrentDirectoryA gives it.
#include <string>

namespace qv::settings {

std::string CurrentDirectory();

}  // namespace qv::settings
