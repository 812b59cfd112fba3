#pragma once

#include <string>

namespace ringmark::posix {

// A strftime time-of-day pattern that shows seconds: unchanged when it does,
// otherwise with seconds after its minutes ("kl. %H.%M %z" becomes
// "kl. %H.%M.%S %z", "%R" becomes "%H:%M:%S").
std::string WithSeconds(std::string pattern);

}  // namespace ringmark::posix
