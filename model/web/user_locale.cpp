#include "model/user_locale.h"

#include <emscripten.h>

namespace ringmark {

// A language tag ("de-DE"), or none for the browser's own languages
// (navigator.languages), which the browser's Intl reads at each call: a
// change of the user's languages shows at the next one.
struct UserLocale::Handle {
    std::string tag;
};

namespace {

// What the browser is asked.
enum class Ask {
    Supported = 0,         // "1" where the browser's Intl has the tag's locale
    DecimalSeparator = 1,  // what Intl.NumberFormat writes between 1 and 5 in 1.5
    Format = 2,            // the wall-clock time through Intl.DateTimeFormat and the options
};

// Writes the answer as UTF-8 into `out` when it fits `size` bytes with its
// closing zero, and returns its length in bytes; -1 where the browser
// refuses the question (a malformed tag or option). The formats are kept
// per languages and options, and all dropped when the browser says its
// languages changed ("languagechange"). Dates are written in UTC: the time
// given is a wall-clock time already.
// clang-format off
EM_JS(int, ringmark_ask_intl, (int ask, const char* tagText, const char* optionText, int year,
                               int month, int day, int hour, int minute, int second, char* out,
                               int size), {
    var intl = Module.ringmarkIntl;
    if (!intl) {
        intl = Module.ringmarkIntl = { formats: new Map() };
        if (typeof addEventListener === "function") {
            addEventListener("languagechange", function() { intl.formats.clear(); });
        }
    }
    var tag = UTF8ToString(tagText);
    var options = UTF8ToString(optionText);
    var languages = tag;
    if (!tag) {
        languages = typeof navigator !== "undefined" && navigator.languages &&
                    navigator.languages.length ? Array.from(navigator.languages) : undefined;
    }
    var text;
    try {
        if (ask === 0) {
            text = Intl.DateTimeFormat.supportedLocalesOf(tag).length &&
                   Intl.NumberFormat.supportedLocalesOf(tag).length ? "1" : "0";
        } else if (ask === 1) {
            var parts = new Intl.NumberFormat(languages).formatToParts(1.5);
            var decimal = parts.find(function(part) { return part.type === "decimal"; });
            text = decimal ? decimal.value : "";
        } else {
            var key = String(languages) + "|" + options;
            var format = intl.formats.get(key);
            if (!format) {
                var settings = { timeZone: "UTC" };
                options.split(" ").forEach(function(pair) {
                    var at = pair.indexOf("=");
                    if (at > 0) settings[pair.slice(0, at)] = pair.slice(at + 1);
                });
                format = new Intl.DateTimeFormat(languages, settings);
                intl.formats.set(key, format);
            }
            text = format.format(Date.UTC(year, month, day, hour, minute, second));
        }
    } catch (error) {
        return -1;
    }
    var length = lengthBytesUTF8(text);
    if (length < size) stringToUTF8(text, out, size);
    return length;
});
// clang-format on

std::string AskIntl(Ask ask, const std::string& tag, const std::string& options = {},
                    const std::tm& time = {}) {
    std::string text(64, '\0');
    for (;;) {
        const int length =
            ringmark_ask_intl(static_cast<int>(ask), tag.c_str(), options.c_str(),
                              time.tm_year + 1900, time.tm_mon, time.tm_mday, time.tm_hour,
                              time.tm_min, time.tm_sec, text.data(), static_cast<int>(text.size()));
        if (length < 0) return {};
        if (static_cast<std::size_t>(length) < text.size()) {
            text.resize(static_cast<std::size_t>(length));
            return text;
        }
        text.resize(static_cast<std::size_t>(length) + 1);
    }
}

}  // namespace

UserLocale::UserLocale(std::unique_ptr<Handle> handle) : handle_(std::move(handle)) {}

UserLocale::~UserLocale() = default;

std::shared_ptr<const UserLocale> UserLocale::Open(Category, const std::string& name) {
    if (name.empty() || AskIntl(Ask::Supported, name) != "1") return nullptr;
    return std::shared_ptr<const UserLocale>(
        new UserLocale(std::unique_ptr<Handle>(new Handle{name})));
}

std::shared_ptr<const UserLocale> UserLocale::FromEnvironment(Category) {
    return std::shared_ptr<const UserLocale>(new UserLocale(std::unique_ptr<Handle>(new Handle{})));
}

const UserLocale& UserLocale::Classic() {
    // English words, Latin digits and the Gregorian calendar with a 24-hour
    // clock, as C's neutral locale has them.
    static const auto classic = Open(Category::Time, "en-US-u-ca-gregory-hc-h23-nu-latn");
    return *classic;
}

std::string UserLocale::DecimalSeparator() const {
    const std::string separator = AskIntl(Ask::DecimalSeparator, handle_->tag);
    return separator.empty() ? "." : separator;
}

// The browser's own short date (day, month and year in numbers, in the
// order and with the separators of the locale) and its time of day with
// seconds ("medium": with AM/PM where the locale uses a 12-hour clock).
std::string UserLocale::DatePattern() const { return "year=numeric month=numeric day=numeric"; }

std::string UserLocale::TimePattern() const { return "timeStyle=medium"; }

std::string UserLocale::FormatDate(const std::string& pattern, const std::tm& time) const {
    return AskIntl(Ask::Format, handle_->tag, pattern.empty() ? DatePattern() : pattern, time);
}

std::string UserLocale::FormatTime(const std::string& pattern, const std::tm& time) const {
    return AskIntl(Ask::Format, handle_->tag, pattern.empty() ? TimePattern() : pattern, time);
}

}  // namespace ringmark
