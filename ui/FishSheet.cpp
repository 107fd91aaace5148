// The kinds' pictures arrive as a PNG compiled into the program; the rows
// below them take the pictures' own background colour and the legend.
#include "ui/FishSheet.h"

#include <QCoreApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <algorithm>

extern const unsigned char kFishSheetPng[];
extern const unsigned long kFishSheetPng_size;

namespace {

constexpr int kLegendWidth = 440; // the legend's lines start 30 pixels in

const QImage& KindPictures() {
    static const QImage pictures =
        QImage::fromData(kFishSheetPng, static_cast<int>(kFishSheetPng_size), "PNG");
    return pictures;
}

// The 15 pictures, each centred in its cell at the uniform scale.
void DrawKinds(QPainter& painter, SheetScale scale) {
    const QImage& pictures = KindPictures();
    if (scale.across == scale.down) {
        painter.drawImage(QRectF(0, 0, kFishSheetWidth * scale.across, kFishSheetPicturesHeight * scale.down),
                          pictures);
        return;
    }
    constexpr int kColumns = 5, kRows = 3;
    const QSizeF cell(kFishSheetWidth * scale.across / kColumns,
                      kFishSheetPicturesHeight * scale.down / kRows);
    const QSizeF picture =
        QSizeF(kFishSheetWidth / kColumns, kFishSheetPicturesHeight / kRows) * scale.Uniform();
    const QSizeF source(pictures.width() / double(kColumns), pictures.height() / double(kRows));
    for (int kind = 0; kind < kColumns * kRows; ++kind) {
        const int column = kind % kColumns, row = kind / kColumns;
        const QPointF centre((column + 0.5) * cell.width(), (row + 0.5) * cell.height());
        painter.drawImage(QRectF(centre - QPointF(picture.width() / 2, picture.height() / 2), picture),
                          pictures, QRectF(QPointF(column * source.width(), row * source.height()), source));
    }
}

// At scale 1 every coordinate and the font's 9 points are the sheet's own.
void DrawLegend(QPainter& painter, SheetScale scale) {
    const double x = scale.across, y = scale.down, uniform = scale.Uniform();
    QFont font = painter.font();
    if (uniform == 1.0)
        font.setPointSize(9);
    else
        font.setPointSizeF(9 * uniform);
    painter.setFont(font);
    const QColor ink(70, 90, 120);
    painter.setPen(QPen(QColor(200, 210, 222), 1.0 * uniform));
    painter.drawLine(QPointF(20 * x, 296.5 * y), QPointF(480 * x, 296.5 * y));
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
    // A translated line longer than the legend's width makes the font smaller, never cut.
    const int legendWidth = qRound(kLegendWidth * x);
    auto widest = [&lines](const QFont& f) {
        int width = 0;
        for (const QString& line : lines)
            width = std::max(width, QFontMetrics(f).horizontalAdvance(line));
        return width;
    };
    while (widest(font) > legendWidth && font.pointSizeF() > 6 * uniform)
        font.setPointSizeF(font.pointSizeF() - 0.5);
    painter.setFont(font);
    const int lineHeight = painter.fontMetrics().lineSpacing() + qRound(4 * uniform);
    int top = qRound(314 * y);
    for (const QString& line : lines) {
        painter.drawText(QRect(qRound(30 * x), top, legendWidth, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, line);
        top += lineHeight;
    }
}

} // namespace

QColor FishSheetBackground() {
    return KindPictures().isNull() ? QColor(Qt::white) : KindPictures().pixelColor(0, 0);
}

QSize FishSheetSize(SheetScale scale) {
    return {qRound(kFishSheetWidth * scale.across), qRound(kFishSheetHeight * scale.down)};
}

QPixmap LoadFishSheet(qreal devicePixelRatio, SheetScale scale) {
    scale.across = std::max(scale.across, 1.0);
    scale.down = std::max(scale.down, 1.0);
    QImage sheet(FishSheetSize(scale) * devicePixelRatio, QImage::Format_RGB32);
    sheet.setDevicePixelRatio(devicePixelRatio);
    sheet.fill(FishSheetBackground());
    QPainter painter(&sheet);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    DrawKinds(painter, scale);
    DrawLegend(painter, scale);
    painter.end();
    return QPixmap::fromImage(sheet);
}
