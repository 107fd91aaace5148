// The catalogues: which language the locale variables ask for; every
// finished catalogue loads, is complete and keeps the %1 markers and the
// menu's blanks, and its menu, core and command-line texts arrive in the
// language; without a catalogue every text is the English one as written.
// (The dialogs' captions in every language: tests/qt/Languages.cmake.)
#include "app/Translations.h"
#include "app/CommandLine.h"
#include "platform/UiText.h"
#include "ui/AquariumPopupMenu.h"
#include "ui/CIconMenu.h"

#include <QCoreApplication>
#include <QFile>
#include <QFontMetrics>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <gtest/gtest.h>
#include <string>

namespace {

// Every shipped language. A catalogue that holds no translation at all yet
// (one whose translator has not started) is skipped; one that has begun
// must be finished.
const char* const kShipped[] = {"de", "fr", "es", "it", "pt_BR", "ru", "zh_CN", "ja"};

// The catalogue's source file, translations/vornarium_LANG.ts.
QString SourceCatalogue(const char* language) {
    return QStringLiteral(VORNARIUM_TRANSLATIONS_SOURCE "/vornarium_%1.ts").arg(QLatin1String(language));
}

// Whether any message of the catalogue is translated.
bool Begun(const char* language) {
    QFile file(SourceCatalogue(language));
    if (!file.open(QIODevice::ReadOnly))
        return true; // a missing file is a failure, not a skip
    QXmlStreamReader xml(&file);
    while (!xml.atEnd())
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("translation") &&
            xml.attributes().value(QStringLiteral("type")).isEmpty())
            return true;
    return false;
}

// Loads no catalogue again when a test ends, whatever it loaded.
class TranslationsTest : public testing::Test {
protected:
    void TearDown() override { LoadTranslations({}); }
};

struct Choice {
    const char *language, *lcAll, *lcMessages, *lang;
    const char* expected;
};

TEST(LanguageChoice, FollowsTheLocaleVariablesAsGettextDoes) {
    const Choice cases[] = {
        {nullptr, nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, nullptr, "C", ""},
        {nullptr, nullptr, nullptr, "POSIX", ""},
        {nullptr, nullptr, nullptr, "C.UTF-8", ""},
        {nullptr, nullptr, nullptr, "de_DE.UTF-8", "de"},
        {nullptr, nullptr, nullptr, "de_AT.ISO-8859-15@euro", "de"},
        {nullptr, nullptr, nullptr, "fr_CA", "fr"},
        {nullptr, nullptr, nullptr, "en_US.UTF-8", ""},
        {nullptr, nullptr, nullptr, "nl_NL.UTF-8", ""}, // no catalogue
        {nullptr, nullptr, nullptr, "pt_BR.UTF-8", "pt_BR"},
        {nullptr, nullptr, nullptr, "pt_PT.UTF-8", ""}, // only Brazil's
        {nullptr, nullptr, nullptr, "pt", "pt_BR"},     // a bare language: its one catalogue
        {nullptr, nullptr, nullptr, "zh_TW.UTF-8", ""},
        {nullptr, nullptr, nullptr, "zh_CN.UTF-8", "zh_CN"},
        {nullptr, "it_IT.UTF-8", "de_DE", "fr_FR", "it"}, // LC_ALL first
        {nullptr, nullptr, "es_ES", "fr_FR", "es"},       // then LC_MESSAGES
        {nullptr, "", "", "ja_JP.UTF-8", "ja"},           // empty counts as unset
        {nullptr, "C", nullptr, "de_DE.UTF-8", ""},
        {"fr:de", nullptr, nullptr, "de_DE.UTF-8", "fr"}, // LANGUAGE before the locale
        {"nl:de:fr", nullptr, nullptr, "it_IT", "de"},    // its first entry with a catalogue
        {"en_GB:de", nullptr, nullptr, "de_DE", ""},      // English named first
        {"nl", nullptr, nullptr, "it_IT.UTF-8", "it"},    // none of it: the locale
        {"::", nullptr, nullptr, "es_MX", "es"},
        {"de", nullptr, nullptr, "C", ""}, // under C, LANGUAGE does not count
        {"de", nullptr, nullptr, nullptr, ""},
    };
    for (const Choice& c : cases)
        EXPECT_EQ(ChooseLanguage(c.language, c.lcAll, c.lcMessages, c.lang).toStdString(), c.expected)
            << (c.language ? c.language : "-") << " " << (c.lcAll ? c.lcAll : "-") << " "
            << (c.lcMessages ? c.lcMessages : "-") << " " << (c.lang ? c.lang : "-");
}

// What the English texts look like with no catalogue: exactly the sources.
void ExpectEnglish() {
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
        EXPECT_EQ(CIconMenu::ItemText(&entry.item).toStdString(), entry.item.text);
    EXPECT_EQ(QCoreApplication::translate("CFishSettingsDlg", "Fish Settings - Vornarium 1.0"),
              QStringLiteral("Fish Settings - Vornarium 1.0"));
    EXPECT_EQ(UiText("Overlay", "[Right Click]: Toolbar popup"), "[Right Click]: Toolbar popup");
    const char* argv[] = {"vornarium", "--bogus"};
    EXPECT_EQ(ParseCommandLine(2, argv, nullptr).error, "unknown option '--bogus'");
    EXPECT_EQ(Usage().rfind("Usage: vornarium [OPTION]\nA full-screen animated 3D aquarium.", 0), 0u);
}

TEST_F(TranslationsTest, WithoutACatalogueEveryTextIsTheEnglishOne) {
    for (const char* lang : {"C", "POSIX", "nl_NL.UTF-8", "en_GB.UTF-8"}) {
        SCOPED_TRACE(lang);
        ASSERT_TRUE(LoadTranslations(ChooseLanguage(nullptr, nullptr, nullptr, lang)));
        ExpectEnglish();
    }
    // Back to English after a language: nothing of it stays behind.
    ASSERT_TRUE(LoadTranslations(QStringLiteral("de")));
    ASSERT_TRUE(LoadTranslations({}));
    ExpectEnglish();
    // A catalogue that is not there leaves the texts English.
    EXPECT_FALSE(LoadTranslations(QStringLiteral("xx")));
    ExpectEnglish();
}

TEST(LanguageChoice, TheTestsKnowEveryShippedLanguage) {
    QStringList listed;
    for (const char* language : kShipped)
        listed << QString::fromLatin1(language);
    EXPECT_EQ(listed, ShippedLanguages());
}

class Catalogue : public TranslationsTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        if (!Begun(GetParam()))
            GTEST_SKIP() << GetParam() << ": not translated yet";
    }
};

TEST_P(Catalogue, LoadsAndGivesTheMenuTheCoreAndTheCommandLineTheirLanguage) {
    ASSERT_TRUE(LoadTranslations(QString::fromLatin1(GetParam())));
    // The menu's five items, translated, still beginning with their two
    // blanks, and each fits its item at the menu's fitted font.
    CIconMenu menu;
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries)
        menu.AppendItem(entry.commandId, &entry.item);
    for (const AquariumMenuEntry& entry : kAquariumMenuEntries) {
        const QString text = CIconMenu::ItemText(&entry.item);
        EXPECT_NE(text.toStdString(), entry.item.text);
        EXPECT_TRUE(text.startsWith(QStringLiteral("  ")) && !text.startsWith(QStringLiteral("   ")))
            << text.toStdString();
        EXPECT_LE(QFontMetrics(menu.font()).horizontalAdvance(text), 140 - 33) << text.toStdString();
    }
    // The core's texts and the command line's, with their arguments filled in.
    EXPECT_NE(UiText("Overlay", "[ESC]: Exit"), "[ESC]: Exit");
    const char* argv[] = {"vornarium", "--bogus"};
    const std::string error = ParseCommandLine(2, argv, nullptr).error;
    EXPECT_NE(error, "unknown option '--bogus'");
    EXPECT_NE(error.find("'--bogus'"), std::string::npos) << error;
    EXPECT_EQ(Usage().rfind("Usage: vornarium", 0), std::string::npos) << "--help is still English";
    // Qt's own catalogue for the standard dialogs' buttons.
    EXPECT_NE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

// The markers %1..%9 a text holds, as a set.
QSet<QString> Markers(const QString& text) {
    QSet<QString> found;
    for (const QRegularExpressionMatch& m : QRegularExpression(QStringLiteral("%[1-9]")).globalMatch(text))
        found.insert(m.captured());
    return found;
}

TEST_P(Catalogue, IsFinishedAndKeepsEveryMarker) {
    QFile file(SourceCatalogue(GetParam()));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QXmlStreamReader xml(&file);
    int messages = 0;
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            ++messages;
            const QString type = xml.attributes().value(QStringLiteral("type")).toString();
            const QString translation = xml.readElementText();
            SCOPED_TRACE(source.toStdString());
            EXPECT_TRUE(type.isEmpty()) << "type=\"" << type.toStdString() << "\"";
            EXPECT_FALSE(translation.isEmpty());
            EXPECT_EQ(Markers(translation), Markers(source)) << translation.toStdString();
            EXPECT_EQ(translation.count(QChar('\n')) > 0, source.count(QChar('\n')) > 0)
                << translation.toStdString();
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    EXPECT_GT(messages, 150);
}

INSTANTIATE_TEST_SUITE_P(Languages, Catalogue, testing::ValuesIn(kShipped),
                         [](const testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param);
                         });

} // namespace
