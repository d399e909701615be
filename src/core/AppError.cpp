/*
 * Builds the text an error box shows. ReadableValue runs a value through AppendVisibly to escape
 * control characters, and shortens long values. FormatMessage1 puts that readable form into a
 * message pattern. DefaultErrorBoxText adds the closing full stop.
 */
#include "core/AppError.h"

#include <string_view>

namespace qv {

namespace {

// The names of the characters 0 to 31.
constexpr std::string_view kControlNames[32] = {
    "NUL", "SOH", "STX", "ETX", "EOT", "ENQ", "ACK", "BEL", "BS",  "TAB", "LF",  "VT",  "FF",  "CR",  "SO",  "SI",
    "DLE", "DC1", "DC2", "DC3", "DC4", "NAK", "SYN", "ETB", "CAN", "EM",  "SUB", "ESC", "FS",  "GS",  "RS",  "US"};

// Each byte below 32 becomes its name in angle brackets, and byte 127 becomes "<DEL>". The
// unsigned cast keeps bytes of 128 and up out of the table, so they pass through unchanged.
void AppendVisibly(std::string& out, std::string_view text) {
    for (char c : text) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 32) {
            out += '<';
            out += kControlNames[code];
            out += '>';
        } else if (code == 127) {
            out += "<DEL>";
        } else {
            out += c;
        }
    }
}

}  // namespace

std::string ReadableValue(const std::string& value) {
    std::string shown;
    const std::string_view text(value);
    if (text.size() <= kReadableValueMax) {
        AppendVisibly(shown, text);
    } else {
        // With kReadableValueMax at 100, each side keeps 50 source characters, and an odd maximum
        // would give the tail the extra one. The limit counts characters before escaping, so the
        // shown text can be longer.
        const std::size_t half = kReadableValueMax / 2;
        AppendVisibly(shown, text.substr(0, half));
        shown += "...";
        AppendVisibly(shown, text.substr(text.size() - (kReadableValueMax - half)));
    }
    return shown;
}

std::string FormatMessage1(const std::string& pattern, const std::string& argument) {
    std::string::size_type at = pattern.find("%s");
    // A pattern without "%s" comes back as it is and the argument is dropped; only the first "%s"
    // is replaced.
    if (at == std::string::npos) return pattern;
    std::string result = pattern;
    result.replace(at, 2, ReadableValue(argument));
    return result;
}

std::string DefaultErrorBoxText(const std::string& message) {
    // Bytes are compared unsigned, so an ending such as ')' or ',' (below '.') gets no full stop,
    // while a letter, a digit or '?' gets one. An empty message stays empty.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

}  // namespace qv
