#include "model/local_time.h"

namespace ringmark {

std::tm LocalTime(std::chrono::system_clock::time_point now) {
    // emscripten asks the browser's Date at each call, so the time is the
    // one of the browser's zone as it is now: a zone changed in the
    // system's settings shows at the next call.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace ringmark
