#pragma once

#include <locale.h>

#include <ctime>
#include <memory>
#include <string>
#include <string_view>

namespace ringmark {

// One category of an installed POSIX locale (numbers or dates and times),
// read through its own locale object rather than the process-wide one, with
// everything it spells out converted to UTF-8 whatever the locale's codeset.
class PosixLocale {
  public:
    enum class Category { Numeric, Time };

    // The locale `name` for `category`, or nullptr when it is not installed.
    static std::shared_ptr<const PosixLocale> Open(Category category, const std::string& name);

    // The locale the user chose for `category`, following POSIX: the first
    // installed one of LC_ALL, LC_NUMERIC or LC_TIME, and LANG; "C" when
    // none of them is set or installed. Each category is resolved on its
    // own, so a broken LC_TIME leaves the numbers alone and the other way
    // round.
    static std::shared_ptr<const PosixLocale> FromEnvironment(Category category);

    ~PosixLocale();
    PosixLocale(const PosixLocale&) = delete;
    PosixLocale& operator=(const PosixLocale&) = delete;

    // The decimal separator, as UTF-8 ("." when the locale names none).
    std::string DecimalSeparator() const;
    // strftime of `pattern`, as UTF-8.
    std::string FormatTime(const char* pattern, const std::tm& time) const;
    // The locale's own time-of-day pattern, through WithSeconds.
    std::string TimePatternWithSeconds() const;

    // A strftime time-of-day pattern that shows seconds: unchanged when it
    // does, otherwise with seconds after its minutes ("kl. %H.%M %z" becomes
    // "kl. %H.%M.%S %z", "%R" becomes "%H:%M:%S").
    static std::string WithSeconds(std::string pattern);

  private:
    explicit PosixLocale(locale_t handle);
    std::string ToUtf8(std::string_view text) const;

    locale_t handle_;
    bool utf8_;  // the codeset is UTF-8 (or plain ASCII)
    std::string codeset_;
};

}  // namespace ringmark
