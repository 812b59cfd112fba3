#pragma once

#include <string>

namespace ringmark::windows {

// A Windows time picture ("HH:mm:ss", "h:mm tt") that shows seconds:
// unchanged when it does, otherwise with seconds after its minutes
// ("HH.mm" becomes "HH.mm.ss"); text in single quotes is left alone.
std::string WithSeconds(std::string picture);

}  // namespace ringmark::windows
