// Texts a user reads, in the user's language, for code that has no Qt in it.
// The windowed program installs a translator that looks a text up in its
// catalogues; without one (the headless programs, the tests of the core) every
// text is the English source as written.
#pragma once

#include <initializer_list>
#include <string>

// Returns the translation of english (UTF-8) in context, or nullptr when the
// catalogue has none.
using UiTextTranslator = const char* (*)(const char* context, const char* english);

// Replaces the translator (nullptr: English).
void SetUiTextTranslator(UiTextTranslator translator);

// The language of the catalogue behind the translator, as its file is named
// ("ja", "pt_BR"); "" for English. Fonts choose their glyphs by it.
void SetUiTextLanguage(const std::string& language);
const std::string& UiTextLanguage();

// english as the catalogue has it in context, UTF-8.
std::string UiText(const char* context, const char* english);

// text with %1, %2, ... replaced by the arguments in order; a marker without
// an argument stays as it is.
std::string FillArguments(std::string text, std::initializer_list<std::string> arguments);
