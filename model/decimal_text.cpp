#include "model/decimal_text.h"

#include <array>
#include <charconv>
#include <system_error>

namespace ringmark::decimal_text {

std::string General15(double x) {
    // std::to_chars is locale-independent and, with a precision, writes
    // exactly what printf's "%.15g" writes in the C locale. No double needs
    // more than 24 characters in this form.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), x,
                                      std::chars_format::general, 15);
    return std::string(buffer.data(), result.ptr);
}

std::optional<double> Read(std::string_view text) {
    double value = 0;
    const char* last = text.data() + text.size();
    const auto [end, ec] = std::from_chars(text.data(), last, value);
    if (text.empty() || ec != std::errc{} || end != last) return std::nullopt;
    return value;
}

}  // namespace ringmark::decimal_text
