#include "model/posix_locale.h"

#include <iconv.h>
#include <langinfo.h>

#include <array>
#include <cerrno>
#include <cstdlib>
#include <initializer_list>

namespace ringmark {
namespace {

// The codeset decides how the locale's words are spelled in bytes, so each
// category is opened together with the LC_CTYPE of the same name.
int MaskOf(PosixLocale::Category category) {
    return (category == PosixLocale::Category::Numeric ? LC_NUMERIC_MASK : LC_TIME_MASK) |
           LC_CTYPE_MASK;
}

const char* VariableOf(PosixLocale::Category category) {
    return category == PosixLocale::Category::Numeric ? "LC_NUMERIC" : "LC_TIME";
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

PosixLocale::PosixLocale(locale_t handle)
    : handle_(handle), codeset_(nl_langinfo_l(CODESET, handle)) {
    utf8_ = IsUtf8Codeset(codeset_);
}

PosixLocale::~PosixLocale() { freelocale(handle_); }

std::shared_ptr<const PosixLocale> PosixLocale::Open(Category category, const std::string& name) {
    locale_t handle = newlocale(MaskOf(category), name.c_str(), static_cast<locale_t>(nullptr));
    if (!handle) return nullptr;
    return std::shared_ptr<const PosixLocale>(new PosixLocale(handle));
}

std::shared_ptr<const PosixLocale> PosixLocale::FromEnvironment(Category category) {
    for (const char* variable : {"LC_ALL", VariableOf(category), "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        if (auto locale = Open(category, value)) return locale;
    }
    return Open(category, "C");
}

std::string PosixLocale::DecimalSeparator() const {
    std::string separator = ToUtf8(nl_langinfo_l(RADIXCHAR, handle_));
    return separator.empty() ? "." : separator;
}

std::string PosixLocale::FormatTime(const char* pattern, const std::tm& time) const {
    if (!*pattern) return {};
    // strftime reports 0 both for "too small" and for an empty result; the
    // pattern is not empty, so grow until something is written.
    std::string buffer(64, '\0');
    for (;;) {
        const std::size_t written =
            strftime_l(buffer.data(), buffer.size(), pattern, &time, handle_);
        if (written > 0) {
            buffer.resize(written);
            return ToUtf8(buffer);
        }
        if (buffer.size() >= 4096) return {};
        buffer.resize(buffer.size() * 2);
    }
}

std::string PosixLocale::TimePatternWithSeconds() const {
    return WithSeconds(nl_langinfo_l(T_FMT, handle_));
}

std::string PosixLocale::WithSeconds(std::string pattern) {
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

std::string PosixLocale::ToUtf8(std::string_view text) const {
    if (utf8_) return std::string(text);
    std::string out;
    iconv_t converter = iconv_open("UTF-8", codeset_.c_str());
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
