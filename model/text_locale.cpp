#include "model/text_locale.h"

namespace ringmark {

TextLocale TextLocale::FromEnvironment() {
    TextLocale result;
    if (const auto numeric = PosixLocale::FromEnvironment(PosixLocale::Category::Numeric)) {
        result.decimalSeparator = numeric->DecimalSeparator();
    }
    result.timeLocale = PosixLocale::FromEnvironment(PosixLocale::Category::Time);
    if (result.timeLocale) result.timePattern = result.timeLocale->TimePatternWithSeconds();
    return result;
}

}  // namespace ringmark
