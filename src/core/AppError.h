#pragma once
// The one exception type of the program. It carries the text the user sees in
// the application's default error box; it is thrown by portable code and by the
// Win32 wrappers and caught only where a window procedure dispatches to a handler.
#include <cstddef>
#include <stdexcept>
#include <string>

namespace qv {

class AppError : public std::runtime_error {
public:
    explicit AppError(const std::string& message) : std::runtime_error(message) {}
};

// Replaces the single "%s" of a message pattern with the argument, shown readably
// (see ReadableValue): every message that quotes a value or a name passes here.
std::string FormatMessage1(const std::string& pattern, const std::string& argument);

// A value as an error box can show it: a value longer than kReadableValueMax characters
// keeps its first and last halves of that length with "..." between (a file name stays
// in view), and each control character is shown by its name in angle brackets
// ("<NUL>", "<TAB>", "<CR>", "<LF>", ..., "<DEL>"). Short printable values are unchanged.
inline constexpr std::size_t kReadableValueMax = 100;
std::string ReadableValue(const std::string& value);

// Texts of the standard failures.
inline constexpr const char* kNotValidInteger = "'%s' is not a valid integer value";
inline constexpr const char* kNotValidBoolean = "'%s' is not a valid boolean value";
inline constexpr const char* kCannotOpenFile = "Cannot open file %s";
inline constexpr const char* kCannotCreateFile = "Cannot create file %s";
inline constexpr const char* kNotSingleByteText = "Cannot open file %s: it is not single-byte text";
inline constexpr const char* kHoldsNoProjectLines = "Cannot open file %s: it holds no project lines";
inline constexpr const char* kStreamReadError = "Stream read error";
inline constexpr const char* kStreamWriteError = "Stream write error";

// The text of the application's default error box: the message with a full stop
// added when its last character sorts after ".".
std::string DefaultErrorBoxText(const std::string& message);

}  // namespace qv
