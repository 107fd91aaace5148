// One QApplication for every Qt test in the binary, made before the first
// test and removed after the last (the tests run with the offscreen
// platform, see tests/CMakeLists.txt), and configuration and runtime
// directories of the process's own. VORNARIUM_TEST_LANGUAGE names a catalogue
// the whole run shows its texts in (tests/CMakeLists.txt runs the dialogs in
// every language).
#include "app/Translations.h"
#include "tests/unit/TestFiles.h"

#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

namespace {

class QtApplicationEnvironment : public testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "vornarium_qt_tests";
        static char* argv[] = {name, nullptr};
        directories = std::make_unique<PrivateXdgDirectories>();
        app = std::make_unique<QApplication>(argc, argv);
        // A desktop whose general font is larger than the default, for the
        // runs that ask for one.
        if (const char* points = std::getenv("VORNARIUM_TEST_DESKTOP_POINTS")) {
            QFont font = QApplication::font();
            font.setPointSizeF(std::atof(points));
            QApplication::setFont(font);
        }
        if (const char* language = std::getenv("VORNARIUM_TEST_LANGUAGE")) {
            ASSERT_TRUE(LoadTranslations(QString::fromLatin1(language))) << language;
        }
    }
    void TearDown() override {
        LoadTranslations({});
        app.reset();
        directories.reset();
    }

private:
    std::unique_ptr<PrivateXdgDirectories> directories;
    std::unique_ptr<QApplication> app;
};

[[maybe_unused]] testing::Environment* const environment =
    testing::AddGlobalTestEnvironment(new QtApplicationEnvironment);

} // namespace
