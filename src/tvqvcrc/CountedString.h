#pragma once
// The 256-byte counted strings of the CRC32FileCheck interface: one length byte
// followed by up to 255 characters.
#include <array>
#include <string>

namespace qv {

inline constexpr std::size_t kCountedStringMaxLength = 255;
using CountedString = std::array<unsigned char, kCountedStringMaxLength + 1>;

// True when the text fits whole: at most 255 characters.
bool FitsCountedString(const std::string& text);
// Longer texts are cut to their first 255 characters: callers that must not lose the
// rest refuse them with FitsCountedString first.
CountedString ToCountedString(const std::string& text);
void SetCountedString(unsigned char* buffer, const std::string& text);
std::string FromCountedString(const unsigned char* buffer);

}  // namespace qv
