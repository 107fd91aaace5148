// The file choosers' filters, titles and start folders.
#include "ui/FileChooser.h"
#include "platform/dbus/PortalFileChooser.h"
#include "tests/unit/TestFiles.h"
#include "ui/FileChooserDialog.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QListWidget>
#include <QTest>
#include <QTimer>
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

// The chooser lists what the worker read, folders first, the kind's files
// (any case of the extension) and, under "All files", the rest; a name that
// is not UTF-8 is listed and chosen with its own bytes.
TEST(FileChooserDialog, ListsEveryNameAndHandsBackItsBytes) {
    ScratchDirectory root;
    const std::filesystem::path base = root.Path();
    std::filesystem::create_directories(base / "pictures" / "sub");
    for (const char* name : {"caf\xe9.png", "b.JPG", "notes.txt", ".hidden.png"})
        std::ofstream(base / "pictures" / name) << "x";
    const std::string last = (base / "pictures" / "b.JPG").string();

    std::vector<ChooserEntry> entries;
    std::string error;
    ASSERT_TRUE(ListChooserFolder((base / "pictures").string(), entries, error));
    std::vector<std::string> names;
    for (const ChooserEntry& entry : entries)
        names.push_back(entry.name + (entry.folder ? "/" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"sub/", "b.JPG", "caf\xe9.png", "notes.txt"}));
    EXPECT_FALSE(ListChooserFolder((base / "gone").string(), entries, error));
    EXPECT_EQ(FirstExistingFolder({(base / "gone").string(), (base / "pictures").string()}),
              (base / "pictures").string());

    CFileChooserDlg chooser(PictureChooser(), last);
    const auto listed = [&] { return !chooser.Waiting() && chooser.List()->count() > 0; };
    ASSERT_TRUE(QTest::qWaitFor(listed, 10000));
    EXPECT_EQ(chooser.Folder(), (base / "pictures").string());
    QStringList shown;
    for (int i = 0; i < chooser.List()->count(); ++i)
        shown << chooser.List()->item(i)->text();
    EXPECT_EQ(shown, (QStringList{"sub/", "b.JPG", QString::fromUtf8("caf\uFFFD.png")}));
    chooser.List()->setCurrentRow(2);
    chooser.accept();
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_EQ(chooser.Chosen(), (base / "pictures" / "caf\xe9.png").string());
}

// The portal answers with file:// URIs; the path's bytes come back whole.
TEST(PortalFileChooser, FileUrisGiveTheirPathsBytes) {
    const std::pair<const char*, std::string> cases[] = {
        {"file:///home/ana/a%20b.png", "/home/ana/a b.png"},
        {"file:///home/caf%E9.png", "/home/caf\xe9.png"},        // Latin-1, not UTF-8
        {"file:///home/caf%C3%A9.png", "/home/caf\xc3\xa9.png"}, // UTF-8
        {"file://localhost/tmp/x%2", "/tmp/x%2"},                // a host; a broken escape stays
        {"https://example.org/a.png", ""},
        {"file:", ""},
    };
    for (const auto& [uri, path] : cases)
        EXPECT_EQ(PathOfFileUri(uri), path) << uri;
}

} // namespace
