/*
 * Picks one shipped language from locale variables, loads its catalogue and serves it to two
 * consumers: Qt, through installed translators, and the core, through a callback returning C
 * strings. LoadTranslationsFromEnvironment feeds ChooseLanguage's answer to LoadTranslations,
 * which replaces the shared catalogues and empties the text cache. Loading may come before or
 * after the application object is made: a startup function installs whatever is loaded by then. An
 * empty language means English throughout and needs no catalogue.
 */
#include "app/Translations.h"

#include "platform/UiText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

namespace {

// Loaded once before the first text is shown and kept for the whole run.
std::unique_ptr<QTranslator> programCatalogue;
// May stay null while programCatalogue is set, since Qt's own texts are optional.
std::unique_ptr<QTranslator> qtCatalogue;
// The core's texts as UTF-8, for as long as the catalogue is loaded.
std::map<std::pair<std::string, std::string>, std::string> coreTexts;

// A variable set to the empty string counts as unset, so LC_ALL="" lets LC_MESSAGES decide.
bool IsSet(const char* value) {
    return value != nullptr && *value != '\0';
}

// Runs on the uncut name, hence the separate tests for a following territory, codeset or modifier.
bool MeansEnglish(const QString& entry) {
    return entry == QLatin1String("C") || entry == QLatin1String("POSIX") ||
           entry.startsWith(QLatin1String("C.")) || entry == QLatin1String("en") ||
           entry.startsWith(QLatin1String("en_")) || entry.startsWith(QLatin1String("en.")) ||
           entry.startsWith(QLatin1String("en@"));
}

// The shipped language of one locale name, "" when none; english is set when
// the name asks for English.
QString MatchLocale(QString name, bool& english) {
    // An empty result alone is ambiguous: the flag tells "English wanted" from "nothing shipped",
    // and ChooseLanguage stops its search only for the former.
    english = false;
    if (name.isEmpty())
        return {};
    if (MeansEnglish(name)) {
        english = true;
        return {};
    }
    for (const QChar cut : {QChar('@'), QChar('.')}) {
        const qsizetype at = name.indexOf(cut);
        if (at >= 0)
            name.truncate(at);
    }
    name.replace(QChar('-'), QChar('_')); // "pt-BR" as some desktops write it
    const QStringList& shipped = ShippedLanguages();
    if (shipped.contains(name))
        return name;
    // "de_AT" ends here as "de". "pt_PT" gives "pt", which is not shipped, and since base differs
    // from name it gets nothing rather than "pt_BR".
    const QString base = name.section(QChar('_'), 0, 0);
    if (shipped.contains(base))
        return base;
    if (base == name) { // a bare language: the one catalogue it has, if just one
        QString only;
        int found = 0;
        for (const QString& language : shipped) {
            if (language.section(QChar('_'), 0, 0) == base) {
                only = language;
                ++found;
            }
        }
        if (found == 1)
            return only;
    }
    return {};
}

// The translation behind UiText: the program's catalogue, kept as UTF-8 for
// as long as the process runs (UiText hands out pointers into it).
const char* TranslateForCore(const char* context, const char* english) {
    if (!programCatalogue)
        return nullptr;
    auto key = std::make_pair(std::string(context), std::string(english));
    // Each text is translated once. Map nodes do not move when others are added, so returned
    // pointers hold until LoadTranslations clears the map.
    auto found = coreTexts.find(key);
    if (found == coreTexts.end()) {
        const QString text = programCatalogue->translate(context, english);
        // A text the catalogue lacks is stored as its English original, so it is not looked up
        // again.
        found = coreTexts.emplace(std::move(key), text.isEmpty() ? std::string(english) : text.toStdString())
                    .first;
    }
    return found->second.c_str();
}

// Qt searches the translator installed last first, so Qt's catalogue is asked before the
// program's.
void InstallIntoApplication() {
    if (programCatalogue)
        QCoreApplication::installTranslator(programCatalogue.get());
    if (qtCatalogue)
        QCoreApplication::installTranslator(qtCatalogue.get());
}

} // namespace

// Every application the program makes takes the catalogues as it starts.
Q_COREAPP_STARTUP_FUNCTION(InstallIntoApplication)

const QStringList& ShippedLanguages() {
    static const QStringList languages = {
        QStringLiteral("de"),    QStringLiteral("fr"), QStringLiteral("es"),    QStringLiteral("it"),
        QStringLiteral("pt_BR"), QStringLiteral("ru"), QStringLiteral("zh_CN"), QStringLiteral("ja")};
    return languages;
}

QString ChooseLanguage(const char* language, const char* lcAll, const char* lcMessages, const char* lang) {
    const char* locale = IsSet(lcAll) ? lcAll : IsSet(lcMessages) ? lcMessages : IsSet(lang) ? lang : nullptr;
    const QString localeName = locale ? QString::fromLocal8Bit(locale) : QString();
    // Tested before LANGUAGE is read, so LANG=C with LANGUAGE=de stays English, while LANG=en_US
    // with LANGUAGE=de gives "de".
    if (localeName.isEmpty() || localeName == QLatin1String("C") || localeName == QLatin1String("POSIX") ||
        localeName.startsWith(QLatin1String("C.")))
        return {};
    bool english = false;
    if (IsSet(language)) {
        for (const QString& entry : QString::fromLocal8Bit(language).split(QChar(':'), Qt::SkipEmptyParts)) {
            const QString match = MatchLocale(entry, english);
            // Unshipped entries are passed over, but an English one ends the search: "nl:de" gives
            // "de", "nl:en:de" gives "".
            if (!match.isEmpty() || english)
                return match;
        }
    }
    return MatchLocale(localeName, english);
}

QStringList TranslationFolders() {
    // Read from /proc because this can run before an application object exists; symbolic links are
    // resolved, so the folders lie beside the real program.
    const QString program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const QDir folder = QFileInfo(program).dir();
    return {folder.filePath(QStringLiteral("translations")),
            QDir::cleanPath(folder.filePath(QStringLiteral("../share/vornarium/translations")))};
}

bool LoadTranslations(const QString& language) {
    if (programCatalogue)
        QCoreApplication::removeTranslator(programCatalogue.get());
    if (qtCatalogue)
        QCoreApplication::removeTranslator(qtCatalogue.get());
    // The old state goes before the new catalogue is sought, so a failed load leaves English, not
    // the previous language.
    programCatalogue.reset();
    qtCatalogue.reset();
    SetUiTextTranslator(nullptr);
    SetUiTextLanguage({});
    coreTexts.clear();
    if (language.isEmpty())
        return true;

    auto program = std::make_unique<QTranslator>();
    bool found = false;
    for (const QString& folder : TranslationFolders()) {
        if (program->load(QStringLiteral("vornarium_") + language, folder)) {
            found = true;
            break;
        }
    }
    if (!found)
        return false;
    programCatalogue = std::move(program);
    auto qt = std::make_unique<QTranslator>();
    // Failure here does not change the result; only Qt's own texts then stay untranslated.
    if (qt->load(QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        qtCatalogue = std::move(qt);
    SetUiTextTranslator(TranslateForCore);
    SetUiTextLanguage(language.toStdString());
    // Without an application yet, the startup function installs them later.
    if (QCoreApplication::instance() != nullptr)
        InstallIntoApplication();
    return true;
}

void LoadTranslationsFromEnvironment() {
    const QString language = ChooseLanguage(std::getenv("LANGUAGE"), std::getenv("LC_ALL"),
                                            std::getenv("LC_MESSAGES"), std::getenv("LANG"));
    LoadTranslations(language);
}
