// The core's texts: the translator behind UiText and the markers filled in.
#include "platform/UiText.h"

#include <cstring>
#include <gtest/gtest.h>

namespace {

TEST(UiText, EnglishWithoutATranslatorAndTheTranslationWithOne) {
    // The translator outlives a single call, so it is cleared first; a translator set earlier
    // would change the English result expected below.
    SetUiTextTranslator(nullptr);
    EXPECT_EQ(UiText("Overlay", "[ESC]: Exit"), "[ESC]: Exit");
    SetUiTextTranslator([](const char* context, const char* english) -> const char* {
        // Contents are compared, because equal string literals need not share an address.
        if (std::strcmp(context, "Overlay") == 0 && std::strcmp(english, "[ESC]: Exit") == 0)
            return "[ESC]: Beenden";
        return nullptr; // not in the catalogue
    });
    EXPECT_EQ(UiText("Overlay", "[ESC]: Exit"), "[ESC]: Beenden");
    // The translator returns null for this text, so UiText falls back to the English.
    EXPECT_EQ(UiText("Overlay", "Vornarium 1.0"), "Vornarium 1.0");
    EXPECT_EQ(UiText("MessageBox", "[ESC]: Exit"), "[ESC]: Exit"); // another context
    SetUiTextTranslator(nullptr);
}

// Inserted text is not scanned again: the %1 inside "/pictures/50%1 off.png" survives, while both
// markers in "%1 and %1" are filled.
TEST(UiText, FillsEachMarkerOnceWithItsArgument) {
    // The lists' backing arrays live as long as this local array, so the loop can still read them.
    const struct {
        const char* text;
        std::initializer_list<std::string> arguments;
        const char* expected;
    } cases[] = {
        {"'%1' is not a window id", {"0x12"}, "'0x12' is not a window id"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"(%1)image loading error.",
         {"/pictures/50%1 off.png"},
         "(/pictures/50%1 off.png)image loading error."},
        {"%1 and %1", {"x"}, "x and x"},
        {"%1 of %2", {"x"}, "x of %2"}, // a marker without an argument stays
        {"100 % sure, %", {}, "100 % sure, %"},
        {"", {"x"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillArguments(c.text, c.arguments), c.expected) << c.text;
}

} // namespace
