#pragma once

#include <chrono>
#include <ctime>

namespace ringmark {

// The wall-clock time of `now` in the system's time zone as it is at this
// call: a zone changed in the desktop's settings shows at the next call.
// Each platform implements it in its own folder.
std::tm LocalTime(std::chrono::system_clock::time_point now);

}  // namespace ringmark
