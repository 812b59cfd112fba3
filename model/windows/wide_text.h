#pragma once

#include <string>
#include <string_view>

namespace ringmark::windows {

// Windows speaks UTF-16 ("wide" text); the program's texts are UTF-8.
std::wstring ToWide(std::string_view text);
std::string ToUtf8(std::wstring_view text);

}  // namespace ringmark::windows
