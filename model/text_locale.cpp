#include "model/text_locale.h"

#include <stdexcept>

namespace ringmark {

TextLocale TextLocale::FromEnvironment() {
    TextLocale result;
    try {
        const std::locale user("");
        result.decimalSeparator =
            std::string(1, std::use_facet<std::numpunct<char>>(user).decimal_point());
        result.timeLocale = user;
    } catch (const std::runtime_error&) {
        // Unknown locale name: keep the classic defaults.
    }
    return result;
}

}  // namespace ringmark
