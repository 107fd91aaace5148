// The kinds' pictures arrive as a PNG compiled into the program; the rows
// below them take the pictures' own background colour and the legend.
#include "ui/FishSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>

extern const unsigned char kFishSheetPng[];
extern const unsigned long kFishSheetPng_size;

namespace {

// Decoded on the first call and kept for the whole run; when the PNG cannot be decoded the image
// is null, and a caller must cope with that.
const QImage& KindPictures() {
    static const QImage pictures =
        QImage::fromData(kFishSheetPng, static_cast<int>(kFishSheetPng_size), "PNG");
    return pictures;
}

void DrawLegend(QPainter& painter) {
    QFont font = painter.font();
    font.setPointSize(9);
    painter.setFont(font);
    const QColor ink(70, 90, 120);
    painter.setPen(QPen(QColor(200, 210, 222), 1.0));
    // Half a pixel down, so that the antialiased line, 1 wide, fills pixel row 296 exactly at
    // ratio 1 instead of blurring over two rows.
    painter.drawLine(QPointF(20, 296.5), QPointF(480, 296.5));
    painter.setPen(ink);
    const QStringList lines = {
        QCoreApplication::translate("FishSheet", "Click a fish to choose its kind, then:"),
        QCoreApplication::translate("FishSheet", "Add:  the Add button, a double click or the key A"),
        QCoreApplication::translate("FishSheet",
                                    "Delete:  the Delete button, a right double click or the key D"),
        QCoreApplication::translate("FishSheet", "Random:  the Random button or the key R"),
        QCoreApplication::translate("FishSheet", "Clear:  the Clear button or the key C"),
        QCoreApplication::translate("FishSheet", "At most 50 fish swim in the aquarium."),
    };
    // The rows follow the font: a line spacing of 15 gives rows of 19, so the six lines end at 314
    // + 6 * 19 = 428, above the sheet's lower edge at 512.
    const int lineHeight = painter.fontMetrics().lineSpacing() + 4;
    int y = 314;
    for (const QString& line : lines) {
        painter.drawText(QRect(30, y, 440, lineHeight), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += lineHeight;
    }
}

} // namespace

QColor FishSheetBackground() {
    // The top left pixel stands for the whole background, so the pictures must leave that corner
    // plain.
    return KindPictures().isNull() ? QColor(Qt::white) : KindPictures().pixelColor(0, 0);
}

QPixmap LoadFishSheet(qreal devicePixelRatio) {
    // The image has ratio times the pixels (1000 x 1024 at 2), and the ratio is set before the
    // painter opens, so the drawing below keeps to 500 x 512 units.
    QImage sheet(QSize(kFishSheetWidth, kFishSheetHeight) * devicePixelRatio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(devicePixelRatio);
    sheet.fill(FishSheetBackground());
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.drawImage(QRect(0, 0, kFishSheetWidth, kFishSheetPicturesHeight), KindPictures());
    DrawLegend(painter);
    painter.end();
    return QPixmap::fromImage(sheet);
}
