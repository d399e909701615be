/*
 * Converts between std::string and buffers whose first byte holds the length and whose next bytes
 * hold the characters, with no terminating zero.
 */
#include "tvqvcrc/CountedString.h"

#include <algorithm>
#include <cstring>

namespace qv {

bool FitsCountedString(const std::string& text) { return text.size() <= kCountedStringMaxLength; }

CountedString ToCountedString(const std::string& text) {
    CountedString counted{};
    SetCountedString(counted.data(), text);
    return counted;
}

void SetCountedString(unsigned char* buffer, const std::string& text) {
    const std::size_t length = std::min(text.size(), kCountedStringMaxLength);
    // The length fits a byte because it is capped at 255; the buffer must hold length plus one
    // bytes.
    buffer[0] = static_cast<unsigned char>(length);
    std::memcpy(buffer + 1, text.data(), length);
}

std::string FromCountedString(const unsigned char* buffer) {
    return std::string(reinterpret_cast<const char*>(buffer + 1), buffer[0]);
}

}  // namespace qv
