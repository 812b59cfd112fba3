#pragma once

#include <ctime>
#include <memory>
#include <string>

namespace ringmark {

// One category of a locale (numbers, or dates and times) as the platform
// keeps it, read through its own handle rather than the process-wide C
// locale, which GUI toolkits change at start-up. Every text it gives is
// UTF-8, whatever the platform's own encoding. Each platform implements it in
// a folder of its own (model/posix, model/windows, model/web).
class UserLocale {
  public:
    enum class Category { Numeric, Time };

    // The locale `name` for `category`, in the platform's own spelling
    // ("de_DE.UTF-8" on POSIX, "de-DE" on Windows and in the browser), or
    // nullptr when the platform has no such locale.
    static std::shared_ptr<const UserLocale> Open(Category category, const std::string& name);

    // The locale the user chose for `category`: on POSIX the first
    // installed one of LC_ALL, LC_NUMERIC or LC_TIME, and LANG ("C" when
    // none is set or installed), each category on its own; on Windows the
    // user's regional settings; in the browser the user's languages.
    static std::shared_ptr<const UserLocale> FromEnvironment(Category category);

    // The platform's neutral locale ("C", Windows's invariant one, or the
    // browser's English with a 24-hour clock).
    static const UserLocale& Classic();

    ~UserLocale();
    UserLocale(const UserLocale&) = delete;
    UserLocale& operator=(const UserLocale&) = delete;

    // The decimal separator ("." when the locale names none).
    std::string DecimalSeparator() const;

    // Patterns in the notation FormatDate and FormatTime read: strftime's on
    // POSIX, the picture strings of GetDateFormatEx and GetTimeFormatEx on
    // Windows, the options of Intl.DateTimeFormat as name=value words in
    // the browser ("timeStyle=medium", "year=numeric month=2-digit"). The
    // time-of-day pattern always shows seconds. An empty
    // pattern stands for these, as the platform says at the moment of
    // formatting.
    std::string DatePattern() const;
    std::string TimePattern() const;

    // `time` (a wall-clock time, see LocalTime) through a pattern.
    std::string FormatDate(const std::string& pattern, const std::tm& time) const;
    std::string FormatTime(const std::string& pattern, const std::tm& time) const;

  private:
    struct Handle;  // the platform's own locale object
    explicit UserLocale(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> handle_;
};

}  // namespace ringmark
