/*
 * Implements UserLocale on Windows through GetLocaleInfoEx, GetDateFormatEx and GetTimeFormatEx,
 * each given the handle's locale name or LOCALE_NAME_USER_DEFAULT. Text calls each of them twice,
 * first for the size and then to fill a buffer, and turns the UTF-16 result into UTF-8. Formatting
 * converts the wall-clock std::tm into a SYSTEMTIME. An empty pattern is replaced by the locale's
 * short date, or by its time format with seconds added by WithSeconds.
 */
#include "model/user_locale.h"

#include <windows.h>

#include <optional>
#include <string_view>

#include "model/windows/time_picture.h"
#include "model/windows/wide_text.h"

namespace ringmark {

// A locale name, or none for the user's own settings: Windows reads those
// (with the user's changes to them) afresh at each call.
struct UserLocale::Handle {
    std::optional<std::wstring> name;

    const wchar_t* Name() const { return name ? name->c_str() : LOCALE_NAME_USER_DEFAULT; }
    std::string Info(LCTYPE type) const;
};

namespace {

using windows::ToUtf8;
using windows::ToWide;

// The NLS functions' convention: asked with no buffer they give the size,
// counting the closing zero.
template <typename Call>
std::string Text(Call call) {
    const int size = call(nullptr, 0);
    if (size <= 0) return {};
    std::wstring buffer(static_cast<std::size_t>(size), L'\0');
    const int written = call(buffer.data(), size);
    if (written <= 0) return {};
    // written counts the closing zero, which is dropped here: for "12.05", written is 6 and 5
    // characters are kept.
    buffer.resize(static_cast<std::size_t>(written - 1));
    return ToUtf8(buffer);
}

// tm counts years from 1900 and months from 0, while SYSTEMTIME uses the plain numbers: tm_year
// 124 and tm_mon 2 become wYear 2024 and wMonth 3. Milliseconds stay zero.
SYSTEMTIME ToSystemTime(const std::tm& time) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(time.tm_year + 1900);
    st.wMonth = static_cast<WORD>(time.tm_mon + 1);
    st.wDayOfWeek = static_cast<WORD>(time.tm_wday);
    st.wDay = static_cast<WORD>(time.tm_mday);
    st.wHour = static_cast<WORD>(time.tm_hour);
    st.wMinute = static_cast<WORD>(time.tm_min);
    st.wSecond = static_cast<WORD>(time.tm_sec);
    return st;
}

// Where the minutes of a picture start and how many 'm's they have, or
// npos; the seconds, when `letter` is 's'. Quoted text is skipped.
std::size_t Find(std::string_view picture, char letter, std::size_t* length) {
    bool quoted = false;
    for (std::size_t i = 0; i < picture.size(); ++i) {
        if (picture[i] == '\'') {
            // Each quote toggles, so a letter between quotes, as in 'm', is not taken as a field.
            quoted = !quoted;
        } else if (!quoted && picture[i] == letter) {
            std::size_t end = i;
            while (end < picture.size() && picture[end] == letter) ++end;
            *length = end - i;
            // For "HH.mm" this returns 3, with *length set to 2.
            return i;
        }
    }
    return std::string::npos;
}

}  // namespace

namespace windows {

std::string WithSeconds(std::string picture) {
    std::size_t length = 0;
    if (Find(picture, 's', &length) != std::string::npos) return picture;
    const std::size_t minutes = Find(picture, 'm', &length);
    // A picture with no minutes is replaced by a 24-hour picture with seconds.
    if (minutes == std::string::npos) return "HH:mm:ss";
    // The seconds reuse the character before the minutes when it is '.', ':', '-' or ' ', and
    // otherwise ':'. Minutes at the very start also get ':'.
    const char before = minutes > 0 ? picture[minutes - 1] : ':';
    const char separator =
        std::string_view(".:- ").find(before) != std::string_view::npos ? before : ':';
    // The seconds go right after the run of 'm's, so trailing text stays last: "h:mm tt" becomes
    // "h:mm:ss tt".
    picture.insert(minutes + length, std::string(1, separator) + "ss");
    return picture;
}

}  // namespace windows

UserLocale::UserLocale(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

UserLocale::~UserLocale() = default;

std::shared_ptr<const UserLocale> UserLocale::Open(Category, const std::string& name) {
    std::wstring wide = ToWide(name);
    // An empty name skips the check and is kept as an empty name, which Classic relies on.
    if (!name.empty() && !IsValidLocaleName(wide.c_str())) return nullptr;
    return std::shared_ptr<const UserLocale>(
        new UserLocale(std::unique_ptr<Handle>(new Handle{std::move(wide)})));
}

std::shared_ptr<const UserLocale> UserLocale::FromEnvironment(Category) {
    return std::shared_ptr<const UserLocale>(
        new UserLocale(std::unique_ptr<Handle>(new Handle{std::nullopt})));
}

const UserLocale& UserLocale::Classic() {
    static const auto invariant = Open(Category::Time, "");  // LOCALE_NAME_INVARIANT
    return *invariant;
}

std::string UserLocale::Handle::Info(LCTYPE type) const {
    return Text(
        [&](wchar_t* buffer, int size) { return GetLocaleInfoEx(Name(), type, buffer, size); });
}

std::string UserLocale::DecimalSeparator() const {
    const std::string separator = handle_->Info(LOCALE_SDECIMAL);
    return separator.empty() ? "." : separator;
}

std::string UserLocale::DatePattern() const { return handle_->Info(LOCALE_SSHORTDATE); }

std::string UserLocale::TimePattern() const {
    // LOCALE_STIMEFORMAT may leave out seconds; WithSeconds adds them so the clock line shows
    // them.
    return windows::WithSeconds(handle_->Info(LOCALE_STIMEFORMAT));
}

std::string UserLocale::FormatDate(const std::string& pattern, const std::tm& time) const {
    const SYSTEMTIME st = ToSystemTime(time);
    const std::wstring picture = ToWide(pattern.empty() ? DatePattern() : pattern);
    return Text([&](wchar_t* buffer, int size) {
        return GetDateFormatEx(handle_->Name(), 0, &st, picture.c_str(), buffer, size, nullptr);
    });
}

std::string UserLocale::FormatTime(const std::string& pattern, const std::tm& time) const {
    const SYSTEMTIME st = ToSystemTime(time);
    const std::wstring picture = ToWide(pattern.empty() ? TimePattern() : pattern);
    return Text([&](wchar_t* buffer, int size) {
        return GetTimeFormatEx(handle_->Name(), 0, &st, picture.c_str(), buffer, size);
    });
}

}  // namespace ringmark
