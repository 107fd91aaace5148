// The file choosers' filters, titles and start folders.
#include "ui/FileChooser.h"
#include "tests/unit/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// Every kind the player and the slideshow take shows, in both cases, under
// a readable name; "All files" comes second.
TEST(FileChooser, FiltersNameEveryKindInBothCases) {
    const QStringList music = ChooserFilters(MusicChooser());
    ASSERT_EQ(music.size(), 2);
    EXPECT_TRUE(music[0].startsWith("Music files (*.mp3 *.MP3 "));
    for (const char* pattern : {"*.wav", "*.ogg", "*.OGG", "*.flac", "*.FLAC", "*.mpeg", "*.mpg"})
        EXPECT_TRUE(music[0].contains(QString(pattern) + ' ') || music[0].contains(QString(pattern) + ')'))
            << pattern;
    EXPECT_EQ(music[1], "All files (*)");
    const QStringList pictures = ChooserFilters(PictureChooser());
    EXPECT_TRUE(pictures[0].startsWith("Pictures (*.jpg *.JPG "));
    for (const char* pattern : {"*.jpeg", "*.JPEG", "*.png", "*.bmp"})
        EXPECT_TRUE(pictures[0].contains(pattern)) << pattern;
    EXPECT_EQ(pictures[1], "All files (*)");
}

// The first time the user's own Music or Pictures folder; then the folder of
// the last file in the list while it exists (and Qt can name it); the home
// folder when neither is.
TEST(FileChooser, StartsInTheUsersFolderThenWhereTheLastFileCameFrom) {
    ScratchDirectory root;
    const std::filesystem::path base = root.Path();
    std::filesystem::create_directories(base / "home" / "Musik");
    std::filesystem::create_directories(base / "albums" / "caf\xc3\xa9");
    std::filesystem::create_directories(base / "bytes" / "caf\xe9"); // not UTF-8: Qt cannot name it
    std::filesystem::create_directories(base / "config");
    std::ofstream(base / "config" / "user-dirs.dirs") << "XDG_MUSIC_DIR=\"$HOME/Musik\"\n";
    ScopedEnvironment home("HOME", (base / "home").string());
    ScopedEnvironment config("XDG_CONFIG_HOME", (base / "config").string());
    const QString homeDir = QFile::decodeName((base / "home").c_str());
    const std::string inAlbum = (base / "albums" / "caf\xc3\xa9" / "a.ogg").string();

    EXPECT_EQ(ChooserFolder(MusicChooser(), ""), homeDir + "/Musik");
    EXPECT_EQ(ChooserFolder(MusicChooser(), inAlbum),
              QFile::decodeName((base / "albums" / "caf\xc3\xa9").c_str()));
    EXPECT_EQ(ChooserFolder(MusicChooser(), (base / "gone" / "a.mp3").string()), homeDir + "/Musik");
    EXPECT_EQ(ChooserFolder(MusicChooser(), (base / "bytes" / "caf\xe9" / "a.mp3").string()),
              homeDir + "/Musik");
    EXPECT_EQ(ChooserFolder(PictureChooser(), ""), homeDir); // no Pictures folder here

    QFileDialog chooser;
    SetUpChooser(chooser, PictureChooser(), inAlbum);
    EXPECT_EQ(chooser.windowTitle(), "Choose a picture to add");
    EXPECT_EQ(chooser.nameFilters(), ChooserFilters(PictureChooser()));
    EXPECT_EQ(chooser.fileMode(), QFileDialog::ExistingFile);
    EXPECT_EQ(chooser.directory().absolutePath(),
              QFile::decodeName((base / "albums" / "caf\xc3\xa9").c_str()));
}

} // namespace
