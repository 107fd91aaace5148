// The program's language: which catalogue the user's locale asks for, and
// loading it (with Qt's own catalogue for the standard dialogs) before any
// text is shown.
//
// The catalogues are vornarium_LANG.qm in a "translations" folder next to
// the program (the build tree) or in ../share/vornarium/translations seen
// from it (the installed program).
#pragma once

#include <QString>
#include <QStringList>
#include <string>

// The languages a catalogue ships for, as the catalogues' file names spell them.
const QStringList& ShippedLanguages();

// The shipped language the environment asks for, "" for English. As gettext
// reads them: the first of LC_ALL, LC_MESSAGES and LANG that is set names the
// locale; "C", "POSIX" or none of them means English, and LANGUAGE is then
// ignored. Otherwise LANGUAGE, a colon list, is tried first, entry by entry,
// then the locale. A value such as "de_DE.UTF-8@euro" matches "de_DE", then
// "de"; a bare "pt" or "zh" matches the one catalogue of that language.
QString ChooseLanguage(const char* language, const char* lcAll, const char* lcMessages, const char* lang);

// The folders searched for the catalogues, in order.
QStringList TranslationFolders();

// Loads the catalogue of language ("" unloads) and Qt's own one, and makes
// them the program's: installed into the application now and into every
// application made later, and behind the core's UiText. Returns false when
// the program's catalogue for a non-empty language was not found (the texts
// stay English).
bool LoadTranslations(const QString& language);

// LoadTranslations for the language the process's environment asks for.
void LoadTranslationsFromEnvironment();
