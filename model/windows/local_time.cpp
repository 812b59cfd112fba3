#include "model/local_time.h"

#include <windows.h>

namespace ringmark {
namespace {

constexpr long long kUnixEpochInFileTime = 116444736000000000LL;  // 1970 in 100 ns since 1601

int DayOfYear(const SYSTEMTIME& t) {
    constexpr int kBefore[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (t.wYear % 4 == 0 && t.wYear % 100 != 0) || t.wYear % 400 == 0;
    return kBefore[t.wMonth - 1] + t.wDay - 1 + (leap && t.wMonth > 2 ? 1 : 0);
}

}  // namespace

std::tm LocalTime(std::chrono::system_clock::time_point now) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(now.time_since_epoch()).count();
    ULARGE_INTEGER ticks;
    ticks.QuadPart = static_cast<ULONGLONG>(seconds * 10000000LL + kUnixEpochInFileTime);
    const FILETIME fileTime{ticks.LowPart, ticks.HighPart};
    SYSTEMTIME utc{};
    SYSTEMTIME local{};
    FileTimeToSystemTime(&fileTime, &utc);
    // No zone given: the one the system has at this call, so a zone
    // changed in the settings shows at the next tick.
    if (!SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local)) local = utc;
    std::tm result{};
    result.tm_year = local.wYear - 1900;
    result.tm_mon = local.wMonth - 1;
    result.tm_mday = local.wDay;
    result.tm_wday = local.wDayOfWeek;
    result.tm_yday = DayOfYear(local);
    result.tm_hour = local.wHour;
    result.tm_min = local.wMinute;
    result.tm_sec = local.wSecond;
    result.tm_isdst = -1;
    return result;
}

}  // namespace ringmark
