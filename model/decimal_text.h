#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as C writes and reads them in its neutral locale: a '.' for the
// decimal point, 'e' before an exponent. The text conversions swap in the
// user's separator. The C++ library's <charconv> does this everywhere it
// has floating-point conversions (decimal_text.cpp); a platform whose
// library lacks them has its own in its folder.

namespace ringmark::decimal_text {

// `x` in general format with 15 significant digits, exactly as printf's
// "%.15g" writes it: plain for decimal exponents -4..14, otherwise "1.2e-06"
// style; trailing zeros dropped.
std::string General15(double x);

// The double nearest to `text`, read whole: an optional '-', digits with
// at most one '.', an optional exponent. No blanks, no '+' sign in front,
// no hexadecimal. Nothing where the text is no such number or its value
// lies beyond the doubles.
std::optional<double> Read(std::string_view text);

}  // namespace ringmark::decimal_text
