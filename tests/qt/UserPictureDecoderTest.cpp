// The user-picture decoder on real files: common formats that the old
// bundled decoder refused, and damaged files that must fail cleanly.
#include "platform/qt/UserPictureDecoder.h"

#include <QColor>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>

namespace {

QImage TestImage(QImage::Format format) {
    QImage image(5, 3, format);
    image.fill(QColor(10, 20, 30));
    image.setPixelColor(0, 0, QColor(200, 100, 50)); // top left
    return image;
}

TEST(UserPictureDecoder, DecodesPngJpegAndBmpTopRowFirst) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        QImage::Format format;
        int channels;
    } cases[] = {{"plain.png", QImage::Format_RGB32, 3},
                 {"alpha.png", QImage::Format_ARGB32, 4},
                 {"deep.png", QImage::Format_RGBA64, 4},
                 {"plain.bmp", QImage::Format_RGB32, 3}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(TestImage(c.format).save(path));
        DecodedPicture picture;
        ASSERT_TRUE(DecodeUserPicture(path.toStdString(), picture));
        EXPECT_EQ(picture.width, 5);
        EXPECT_EQ(picture.height, 3);
        EXPECT_EQ(picture.channels, c.channels);
        ASSERT_EQ(picture.pixels.size(), std::size_t(5 * 3 * c.channels));
        EXPECT_EQ(picture.pixels[0], 200);
        EXPECT_EQ(picture.pixels[1], 100);
        EXPECT_EQ(picture.pixels[2], 50);
        EXPECT_EQ(picture.pixels[std::size_t(c.channels)], 10); // the next pixel of the top row
    }
    // A progressive JPEG, which the old bundled decoder refused.
    const QString jpeg = dir.filePath("progressive.jpg");
    QImageWriter writer(jpeg, "jpeg");
    writer.setProgressiveScanWrite(true);
    QImage big(64, 48, QImage::Format_RGB32);
    big.fill(QColor(40, 160, 90));
    ASSERT_TRUE(writer.write(big));
    DecodedPicture picture;
    ASSERT_TRUE(DecodeUserPicture(jpeg.toStdString(), picture));
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.height, 48);
    EXPECT_NEAR(picture.pixels[1], 160, 6);
}

TEST(UserPictureDecoder, DamagedAndForeignFilesFail) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto write = [&](const char* name, const std::string& bytes) {
        const std::string path = dir.filePath(name).toStdString();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    };
    // A 154-byte BMP that claims 65536 x 65536 pixels.
    std::string crafted(154, '\0');
    crafted[0] = 'B', crafted[1] = 'M', crafted[10] = 54, crafted[14] = 40;
    crafted[20] = 1, crafted[24] = 1, crafted[26] = 1, crafted[28] = 24; // width, height 65536
    DecodedPicture picture;
    EXPECT_FALSE(DecodeUserPicture(write("crafted.bmp", crafted), picture));
    EXPECT_FALSE(DecodeUserPicture(write("text.png", "not a picture"), picture));
    EXPECT_FALSE(DecodeUserPicture(write("empty.jpg", ""), picture));
    EXPECT_FALSE(DecodeUserPicture(dir.filePath("absent.png").toStdString(), picture));
}

// Memory stays bounded: a picture beyond the largest side comes out reduced
// to it, in its own proportions; the decoder's allocation limit is set (a
// file claiming more is refused before its pixels are read, as the crafted
// BMP above).
TEST(UserPictureDecoder, LargePicturesAreReducedToTheLargestSide) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        const char* name;
        int width, height;
        int expectedWidth, expectedHeight;
    } cases[] = {{"wide.png", 3 * kMaxPictureSide, kMaxPictureSide, kMaxPictureSide, kMaxPictureSide / 3},
                 {"tall.jpg", 200, kMaxPictureSide + 904, 200 * kMaxPictureSide / (kMaxPictureSide + 904),
                  kMaxPictureSide},
                 {"line.png", 5 * kMaxPictureSide, 1, kMaxPictureSide, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QImage image(c.width, c.height, QImage::Format_Mono); // small to make, large to decode
        image.fill(1);
        const QString path = dir.filePath(c.name);
        ASSERT_TRUE(image.save(path));
        DecodedPicture picture;
        ASSERT_TRUE(DecodeUserPicture(path.toStdString(), picture));
        EXPECT_EQ(picture.width, c.expectedWidth);
        EXPECT_EQ(picture.height, c.expectedHeight);
    }
    EXPECT_EQ(QImageReader::allocationLimit(), kDecodeLimitMiB);
}

} // namespace
