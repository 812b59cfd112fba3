#include "model/decimal_text.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

// emscripten's C++ library has no floating-point <charconv>; its C library
// has no locales at all, so printf and strtod always work in the neutral
// one, and both round exactly as <charconv> does.

namespace ringmark::decimal_text {

std::string General15(double x) {
    char buffer[32];
    const int length = std::snprintf(buffer, sizeof buffer, "%.15g", x);
    return std::string(buffer, static_cast<std::size_t>(length));
}

std::optional<double> Read(std::string_view text) {
    // What strtod takes beyond <charconv>'s numbers: blanks, a '+' sign in
    // front, hexadecimal.
    const std::string_view number = text.substr(text.starts_with('-') ? 1 : 0);
    if (number.empty() || number.front() == '+' || number.front() == '-' ||
        std::isspace(static_cast<unsigned char>(number.front())) ||
        (number.size() > 1 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X'))) {
        return std::nullopt;
    }
    const std::string terminated(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(terminated.c_str(), &end);
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    // Beyond the doubles at either end.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
    return value;
}

}  // namespace ringmark::decimal_text
