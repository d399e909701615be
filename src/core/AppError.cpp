#include "core/AppError.h"

namespace qv {

std::string FormatMessage1(const std::string& pattern, const std::string& argument) {
    std::string::size_type at = pattern.find("%s");
    if (at == std::string::npos) return pattern;
    std::string result = pattern;
    result.replace(at, 2, argument);
    return result;
}

std::string DefaultErrorBoxText(const std::string& message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

}  // namespace qv
