#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

#include "model/text_conversions.h"

// The clock line with strftime patterns and the system's zone file.

namespace ringmark {
namespace {

const TextLocale kDot{};

class ClockTextTest : public ::testing::Test {
  protected:
    // Pin the time zone so the expected wall-clock text is known.
    void SetUp() override {
        if (const char* tz = std::getenv("TZ")) savedTz_ = tz;
        setenv("TZ", "UTC", 1);
        tzset();
    }
    void TearDown() override {
        if (savedTz_.empty()) {
            unsetenv("TZ");
        } else {
            setenv("TZ", savedTz_.c_str(), 1);
        }
        tzset();
    }
    std::string savedTz_;
};

// 2026-12-12 21:33:07 UTC
const auto kInstant = std::chrono::system_clock::from_time_t(1797111187);

TEST_F(ClockTextTest, DateThenSeparatorThenTime) {
    TextLocale german;
    german.datePattern = "%d.%m.%Y";
    german.timePattern = "%H:%M:%S";
    EXPECT_EQ(ClockText(kInstant, german), "12.12.2026 ,   21:33:07");
}

TEST_F(ClockTextTest, ClassicLocaleFormats) {
    EXPECT_EQ(ClockText(kInstant, kDot), "12/12/26 ,   21:33:07");
}

TEST_F(ClockTextTest, DateAndTimeComeFromTheSameInstant) {
    // One second before midnight, then midnight: the date never lags the time.
    const auto lastSecond = std::chrono::system_clock::from_time_t(1797119999);
    TextLocale iso;
    iso.datePattern = "%Y-%m-%d";
    iso.timePattern = "%H:%M:%S";
    EXPECT_EQ(ClockText(lastSecond, iso), "2026-12-12 ,   23:59:59");
    EXPECT_EQ(ClockText(lastSecond + std::chrono::seconds(1), iso), "2026-12-13 ,   00:00:00");
}

// Where the machine keeps its time zone: desktops change the zone by
// replacing this file or link.
constexpr const char* kZoneFile = "/etc/localtime";

bool WriteText(const char* path, const std::string& text) {
    const int fd = open(path, O_WRONLY);
    if (fd < 0) return false;
    const bool ok = write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    close(fd);
    return ok;
}

// A mount namespace of this process alone, so zone files can be mounted over
// kZoneFile without touching the machine: directly as root, otherwise inside
// a user namespace.
bool EnterPrivateMountNamespace() {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
        if (!WriteText("/proc/self/setgroups", "deny") ||
            !WriteText("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
            !WriteText("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1")) {
            return false;
        }
    }
    return mount("none", "/", "none", MS_REC | MS_PRIVATE, nullptr) == 0;
}

TEST(ClockTextZone, FollowsTheSystemZoneWhenItIsReplaced) {
    const char* zones[] = {"/usr/share/zoneinfo/Europe/Berlin",
                           "/usr/share/zoneinfo/America/New_York"};
    for (const char* zone : zones) ASSERT_EQ(access(zone, R_OK), 0) << zone << " (package tzdata)";
    ASSERT_EQ(access(kZoneFile, R_OK), 0) << kZoneFile;
    TextLocale iso;
    iso.datePattern = "%Y-%m-%d";
    iso.timePattern = "%H:%M:%S";

    // The child reads the clock line once in the machine's zone, then after
    // each replacement of the zone file; it writes the lines to the pipe.
    int lines[2];
    ASSERT_EQ(pipe(lines), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(lines[0]);
        unsetenv("TZ");  // the machine's zone, as a desktop session has it
        if (!EnterPrivateMountNamespace()) _exit(77);
        std::string out = ClockText(kInstant, iso) + "\n";
        for (const char* zone : zones) {
            if (mount(zone, kZoneFile, "none", MS_BIND, nullptr) != 0) _exit(78);
            out += ClockText(kInstant, iso) + "\n";
        }
        _exit(write(lines[1], out.data(), out.size()) == static_cast<ssize_t>(out.size()) ? 0 : 1);
    }
    close(lines[1]);
    std::string out;
    char buffer[256];
    for (ssize_t n; (n = read(lines[0], buffer, sizeof buffer)) > 0;) out.append(buffer, n);
    close(lines[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 77) {
        GTEST_SKIP() << "this machine allows no private mount namespace (needs root or user "
                        "namespaces)";
    }
    ASSERT_EQ(WEXITSTATUS(status), 0) << "could not mount a zone file over " << kZoneFile;

    const std::size_t first = out.find('\n');
    EXPECT_EQ(out.substr(first + 1),
              "2026-12-12 ,   22:33:07\n"    // Berlin, UTC+1 in December
              "2026-12-12 ,   16:33:07\n");  // New York, UTC-5
}

}  // namespace
}  // namespace ringmark
