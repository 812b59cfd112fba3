#include "model/text_conversions.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <string>

namespace ringmark {
namespace {

const TextLocale kDot{};
TextLocale CommaLocale() {
    TextLocale comma;
    comma.decimalSeparator.assign(1, ',');
    return comma;
}

struct NumberCase {
    double value;
    const char* text;
};

TEST(NumberToText, GeneralFormatWithFifteenDigits) {
    const NumberCase cases[] = {
        {0, "0"},
        {7, "7"},
        {4700, "4700"},
        {12 * 0.1, "1.2"},  // 1.2000000000000002 hides behind 15 digits
        {0.47, "0.47"},
        {0.0001, "0.0001"},  // last plain exponent
        {0.00001, "1E-05"},
        {0.00002, "2E-05"},
        {0.0000012, "1.2E-06"},
        {1e-8, "1E-08"},
        {9990000000, "9990000000"},
        {99999999999999, "99999999999999"},
        {999999999999999, "999999999999999"},  // exponent 14, still plain
        {1e15, "1E+15"},
        {1.5e100, "1.5E+100"},
        {1.0 / 3, "0.333333333333333"},
        {2.0 / 3, "0.666666666666667"},  // rounded, not cut
        {0.99999999999999999, "1"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(NumberToText(c.value, kDot), c.text) << c.value;
    }
}

TEST(TextToNumber, ReadsWhatNumberToTextWritesAndJoinedNumerals) {
    const NumberCase cases[] = {
        {0, "0"},        {2, "02"},           {7, "007"},      {999, "999"},       {1.2, "1.2"},
        {1e-5, "1E-05"}, {1.2e-6, "1.2E-06"}, {1e15, "1E+15"}, {0.0047, "0.0047"},
    };
    for (const NumberCase& c : cases) {
        EXPECT_EQ(TextToNumber(c.text, kDot), c.value) << c.text;
    }
}

TEST(TextToNumber, RoundTripGivesTheTextRoundedValue) {
    const double product = 12 * 0.1;
    ASSERT_NE(product, 1.2);
    EXPECT_EQ(TextToNumber(NumberToText(product, kDot), kDot), 1.2);
}

TEST(TextToNumber, RefusesTextThatIsNoNumber) {
    for (const char* text : {"", "abc", "1.2x", "1,2", " 1", "--1"}) {
        EXPECT_THROW(TextToNumber(text, kDot), std::invalid_argument) << '"' << text << '"';
    }
}

TEST(TextConversions, CommaLocale) {
    const TextLocale comma = CommaLocale();
    EXPECT_EQ(NumberToText(4.7, comma), "4,7");
    EXPECT_EQ(NumberToText(1.2e-6, comma), "1,2E-06");
    EXPECT_EQ(TextToNumber("4,7", comma), 4.7);
    EXPECT_EQ(TextToNumber("1,2E-06", comma), 1.2e-6);
    // Whole numbers and digits look the same in every locale.
    EXPECT_EQ(NumberToText(4700, comma), "4700");
    EXPECT_EQ(TextToNumber("02", comma), 2);
    EXPECT_THROW(TextToNumber("4.7", comma), std::invalid_argument);
}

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
