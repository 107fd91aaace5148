/*
 * Looks texts up through a replaceable translator and fills their numbered markers. The language
 * name is only stored here and does not affect the lookup.
 */
#include "platform/UiText.h"

namespace {
UiTextTranslator currentTranslator = nullptr;
std::string currentLanguage;
} // namespace

void SetUiTextLanguage(const std::string& language) {
    currentLanguage = language;
}

const std::string& UiTextLanguage() {
    return currentLanguage;
}

void SetUiTextTranslator(UiTextTranslator translator) {
    currentTranslator = translator;
}

std::string UiText(const char* context, const char* english) {
    // Without a translator, or when it returns nullptr, the English source is used.
    const char* translated = currentTranslator ? currentTranslator(context, english) : nullptr;
    return translated ? translated : english;
}

std::string FillArguments(std::string text, std::initializer_list<std::string> arguments) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A marker is one digit, 1 to 9: "%12" is argument 1 followed by "2". With two arguments
        // "%3" fails the index test and is copied unchanged.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '9') {
            const std::size_t index = static_cast<std::size_t>(text[i + 1] - '1');
            if (index < arguments.size()) {
                out += *(arguments.begin() + index); // arguments are not scanned again
                ++i;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}
