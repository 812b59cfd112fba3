#include "model/local_time.h"

namespace ringmark {

std::tm LocalTime(std::chrono::system_clock::time_point now) {
    // tzset() looks at the zone file again (glibc compares its inode and
    // modification time), so a time zone changed in the desktop's settings
    // shows at the next tick; localtime_r alone would keep the zone it read
    // first.
    tzset();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace ringmark
