// Decoding of user pictures with QImageReader (see the header).
#include "platform/qt/UserPictureDecoder.h"

#include "platform/ListedFile.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <cstring>

bool DecodeUserPicture(const std::string& path, DecodedPicture& picture) {
    // The file is read by its bytes, and only when it is a regular file:
    // a FIFO or a device in the list must not block or feed the reader.
    std::vector<std::uint8_t> bytes;
    if (!ReadListedFile(path, std::size_t{kMaxPictureFileMiB} << 20, bytes))
        return false;
    QByteArray data = QByteArray::fromRawData(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    QImageReader::setAllocationLimit(kDecodeLimitMiB);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true); // honour the camera's orientation tag
    const QSize bound(kMaxPictureSide, kMaxPictureSide);
    auto tooLarge = [](QSize size) {
        return size.width() > kMaxPictureSide || size.height() > kMaxPictureSide;
    };
    const QSize stored = reader.size();
    if (stored.isValid() && tooLarge(stored))
        reader.setScaledSize(stored.scaled(bound, Qt::KeepAspectRatio).expandedTo(QSize(1, 1)));
    QImage image = reader.read();
    if (image.isNull())
        return false;
    if (tooLarge(image.size())) // the header did not tell
        image = image.scaled(bound, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    const bool alpha = image.hasAlphaChannel();
    image = image.convertToFormat(alpha ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
    if (image.isNull())
        return false;
    picture.width = image.width();
    picture.height = image.height();
    picture.channels = alpha ? 4 : 3;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * picture.channels;
    picture.pixels.resize(rowBytes * static_cast<std::size_t>(picture.height));
    for (int y = 0; y < picture.height; ++y) // QImage rows are padded to 4 bytes
        std::memcpy(picture.pixels.data() + y * rowBytes, image.constScanLine(y), rowBytes);
    return true;
}
