#include "model/user_locale.h"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>
#include <string_view>

#include "model/posix/strftime_pattern.h"

namespace ringmark {

struct UserLocale::Handle {
    locale_t locale;
    std::string codeset;
    bool utf8;  // the codeset is UTF-8 (or plain ASCII)

    ~Handle() { freelocale(locale); }
    std::string ToUtf8(std::string_view text) const;
    std::string Strftime(const std::string& pattern, const std::tm& time) const;
};

namespace {

// The codeset decides how the locale's words are spelled in bytes, so each
// category is opened together with the LC_CTYPE of the same name.
int MaskOf(UserLocale::Category category) {
    return (category == UserLocale::Category::Numeric ? LC_NUMERIC_MASK : LC_TIME_MASK) |
           LC_CTYPE_MASK;
}

const char* VariableOf(UserLocale::Category category) {
    return category == UserLocale::Category::Numeric ? "LC_NUMERIC" : "LC_TIME";
}

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

bool IsUtf8Codeset(std::string_view codeset) {
    return codeset == "UTF-8" || codeset == "utf8" || codeset == "ANSI_X3.4-1968" ||
           codeset == "ASCII";
}

// Where a conversion of minutes ("%M", "%OM", "%-M") starts, and its length.
struct Conversion {
    std::size_t at = std::string::npos;
    std::size_t length = 0;
};

Conversion FindConversion(std::string_view pattern, char letter) {
    for (std::size_t i = 0; i + 1 < pattern.size(); ++i) {
        if (pattern[i] != '%') continue;
        std::size_t j = i + 1;
        while (j < pattern.size() &&
               std::string_view("_-0^#EO").find(pattern[j]) != std::string_view::npos) {
            ++j;
        }
        if (j < pattern.size() && pattern[j] == letter) return {i, j + 1 - i};
        i = j;  // skip "%%" and every other conversion whole
    }
    return {};
}

}  // namespace

namespace posix {

std::string WithSeconds(std::string pattern) {
    // Shorthands that name minutes but no seconds.
    if (const Conversion r = FindConversion(pattern, 'R'); r.at != std::string::npos) {
        pattern.replace(r.at, r.length, "%H:%M");
    }
    for (char withSeconds : {'S', 'T', 'r', 'X', 'c', 's'}) {
        if (FindConversion(pattern, withSeconds).at != std::string::npos) return pattern;
    }
    const Conversion minutes = FindConversion(pattern, 'M');
    if (minutes.at == std::string::npos) return "%H:%M:%S";
    // Seconds follow minutes with the separator that precedes the minutes
    // ("%H.%M" becomes "%H.%M.%S"), in the same digits ("%OM" → "%OS").
    const char before = minutes.at > 0 ? pattern[minutes.at - 1] : ':';
    const char separator =
        std::string_view(".:-' ").find(before) != std::string_view::npos ? before : ':';
    std::string seconds = pattern.substr(minutes.at, minutes.length);
    seconds.back() = 'S';
    pattern.insert(minutes.at + minutes.length, separator + seconds);
    return pattern;
}

}  // namespace posix

UserLocale::UserLocale(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

UserLocale::~UserLocale() = default;

std::shared_ptr<const UserLocale> UserLocale::Open(Category category, const std::string& name) {
    locale_t locale = newlocale(MaskOf(category), name.c_str(), static_cast<locale_t>(nullptr));
    if (!locale) return nullptr;
    std::string codeset = nl_langinfo_l(CODESET, locale);
    const bool utf8 = IsUtf8Codeset(codeset);
    return std::shared_ptr<const UserLocale>(
        new UserLocale(std::unique_ptr<Handle>(new Handle{locale, std::move(codeset), utf8})));
}

std::shared_ptr<const UserLocale> UserLocale::FromEnvironment(Category category) {
    for (const char* variable : {"LC_ALL", VariableOf(category), "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        if (auto locale = Open(category, value)) return locale;
    }
    return Open(category, "C");
}

const UserLocale& UserLocale::Classic() {
    static const auto classic = Open(Category::Time, "C");
    return *classic;
}

std::string UserLocale::DecimalSeparator() const {
    std::string separator = handle_->ToUtf8(nl_langinfo_l(RADIXCHAR, handle_->locale));
    return separator.empty() ? "." : separator;
}

std::string UserLocale::DatePattern() const { return "%x"; }

std::string UserLocale::TimePattern() const {
    return posix::WithSeconds(nl_langinfo_l(T_FMT, handle_->locale));
}

std::string UserLocale::FormatDate(const std::string& pattern, const std::tm& time) const {
    return handle_->Strftime(pattern.empty() ? DatePattern() : pattern, time);
}

std::string UserLocale::FormatTime(const std::string& pattern, const std::tm& time) const {
    return handle_->Strftime(pattern.empty() ? TimePattern() : pattern, time);
}

std::string UserLocale::Handle::Strftime(const std::string& pattern, const std::tm& time) const {
    if (pattern.empty()) return {};
    // strftime reports 0 both for "too small" and for an empty result; the
    // pattern is not empty, so grow until something is written.
    std::string buffer(64, '\0');
    for (;;) {
        const std::size_t written =
            strftime_l(buffer.data(), buffer.size(), pattern.c_str(), &time, locale);
        if (written > 0) {
            buffer.resize(written);
            return ToUtf8(buffer);
        }
        if (buffer.size() >= 4096) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string UserLocale::Handle::ToUtf8(std::string_view text) const {
    if (utf8) return std::string(text);
    std::string out;
    iconv_t converter = iconv_open("UTF-8", codeset.c_str());
    if (converter == reinterpret_cast<iconv_t>(-1)) {
        // No converter for this codeset: keep ASCII, mark everything else.
        for (char c : text) {
            if (static_cast<unsigned char>(c) < 0x80) {
                out += c;
            } else {
                out += kReplacement;
            }
        }
        return out;
    }
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    std::array<char, 256> chunk{};
    while (inLeft > 0) {
        char* outPtr = chunk.data();
        std::size_t outLeft = chunk.size();
        const std::size_t result = iconv(converter, &in, &inLeft, &outPtr, &outLeft);
        out.append(chunk.data(), chunk.size() - outLeft);
        if (result == static_cast<std::size_t>(-1) && errno != E2BIG) {
            // A byte the codeset does not define: mark it and go on.
            out += kReplacement;
            ++in;
            --inLeft;
        }
    }
    iconv_close(converter);
    return out;
}

}  // namespace ringmark
