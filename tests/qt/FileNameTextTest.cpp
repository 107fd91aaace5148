// File names are bytes. What Qt makes of bytes that are not UTF-8, and how
// the lists get the bytes back from the file dialog's text; and the picture
// decoder opening such a name, refusing a FIFO without blocking.
#include "platform/qt/FileNameText.h"
#include "platform/qt/UserPictureDecoder.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/stat.h>

namespace {

const std::string kLatin1 = "caf\xE9.png"; // "café" in Latin-1

TEST(FileNameText, QtTextLosesBytesThatAreNotUtf8) {
    // The facts the lists are built around: the text shows U+FFFD for the
    // byte, and encoding that text gives another name.
    const QString text = FileNameText(kLatin1);
    EXPECT_EQ(text, QString::fromUtf8("caf\xEF\xBF\xBD.png"));
    EXPECT_NE(QFile::encodeName(text).toStdString(), kLatin1);
    EXPECT_EQ(FileNameText("caf\xC3\xA9.png"), QString::fromUtf8("caf\xC3\xA9.png"));
}

TEST(FileNameText, TheChosenTextLeadsBackToTheBytesOfTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    const std::string subfolder = folder + "/d\xE8p\xF4t"; // a Latin-1 folder as well
    ASSERT_EQ(mkdir(subfolder.c_str(), 0700), 0);
    for (const std::string& name : {folder + "/" + kLatin1, subfolder + "/" + kLatin1, folder + "/plain.png",
                                    folder + "/caf\xC3\xA9.png"})
        std::fclose(std::fopen(name.c_str(), "w")); // made by their bytes

    for (const std::string& file : {folder + "/" + kLatin1, subfolder + "/" + kLatin1, folder + "/plain.png",
                                    folder + "/caf\xC3\xA9.png"})
        EXPECT_EQ(FileNameFromChosenText(FileNameText(file)), file);

    // Two names that show alike: no guess, the plain encoding (no file).
    std::fclose(std::fopen((folder + "/caf\xE8.png").c_str(), "w"));
    EXPECT_EQ(FileNameFromChosenText(FileNameText(folder + "/" + kLatin1)), folder + "/caf\xEF\xBF\xBD.png");
}

TEST(FileNameText, ThePictureDecoderOpensByBytesAndRefusesAFifo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string folder = QFile::encodeName(dir.path()).toStdString();
    QImage image(4, 4, QImage::Format_RGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath("plain.png")));
    const std::string latin1 = folder + "/" + kLatin1;
    ASSERT_EQ(rename((folder + "/plain.png").c_str(), latin1.c_str()), 0);
    DecodedPicture picture;
    EXPECT_TRUE(DecodeUserPicture(latin1, picture));
    EXPECT_EQ(picture.width, 4);

    const std::string fifo = folder + "/x.png";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    EXPECT_FALSE(DecodeUserPicture(fifo, picture)); // returns at once: nobody writes to it
    EXPECT_FALSE(DecodeUserPicture("/dev/zero", picture));
    EXPECT_FALSE(DecodeUserPicture(folder, picture));
}

} // namespace
