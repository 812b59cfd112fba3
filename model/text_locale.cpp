/*
 * Builds a TextLocale from the environment; when no numeric locale is found, the separator stays
 * ".".
 */
#include "model/text_locale.h"

namespace ringmark {

TextLocale TextLocale::FromEnvironment() {
    TextLocale result;
    if (const auto numeric = UserLocale::FromEnvironment(UserLocale::Category::Numeric)) {
        result.decimalSeparator = numeric->DecimalSeparator();
    }
    result.timeLocale = UserLocale::FromEnvironment(UserLocale::Category::Time);
    return result;
}

}  // namespace ringmark
