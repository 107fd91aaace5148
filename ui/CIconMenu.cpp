// The owner-drawn popup menu. Qt lays a menu out through its style, so a
// small proxy style hands the item size to MeasureItem and removes the
// style's margins; paintEvent then draws the frame and every item itself.
#include "ui/CIconMenu.h"

#include "ui/DialogUnits.h"
#include "ui/MenuIcons.h"

#include <QAction>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>

namespace {

constexpr int kItemWidth = 140, kItemHeight = 48;
constexpr int kIconColumn = 25; // the shaded column that holds the icon
constexpr int kIconInset = 3;
constexpr int kIconSize = 24;
constexpr int kTextGap = 8; // text starts kIconColumn + kTextGap pixels in
constexpr int kPanelFrame = 1;
constexpr int kTextRoom = kItemWidth - kIconColumn - kTextGap - 3; // keep a little air on the right
constexpr int kSmallestTextPixels = 9;

const QColor kIconColumnColour(219, 216, 209);
const QColor kTextColour(249, 248, 247);
const QColor kSelectedColour(177, 185, 207);
const QColor kPanelFrameColour(128, 128, 128);

class IconMenuStyle : public QProxyStyle {
public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (type == CT_MenuItem)
            if (const auto* menu = qobject_cast<const CIconMenu*>(widget))
                return menu->ItemSize();
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        if (qobject_cast<const CIconMenu*>(widget)) {
            switch (metric) {
            case PM_MenuPanelWidth:
                return kPanelFrame;
            case PM_MenuHMargin:
            case PM_MenuVMargin:
            case PM_MenuTearoffHeight:
            case PM_MenuScrollerHeight:
                return 0;
            default:
                break;
            }
        }
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle* SharedMenuStyle() {
    static QPointer<IconMenuStyle> style;
    if (!style) {
        style = new IconMenuStyle;
        style->setParent(qApp); // lives as long as the application
    }
    return style;
}

} // namespace

CIconMenu::CIconMenu(QWidget* parent) : QMenu(parent) {
    setStyle(SharedMenuStyle());
}

CIconMenu::~CIconMenu() = default;

QAction* CIconMenu::AppendItem(int commandId, const IconMenuItem* item) {
    // The action's text is what screen readers say: without the blanks the
    // drawn text begins with.
    QAction* action = addAction(item ? ItemText(item).trimmed() : QString());
    action->setData(commandId);
    action->setProperty("iconMenuItem", QVariant::fromValue(reinterpret_cast<quintptr>(item)));
    FitTextFont();
    return action;
}

// The items keep their width (grown with the desktop's font, as the dialogs
// are), so the desktop's menu font is narrowed, then made smaller, until the
// widest text fits beside the icon column; it is never made smaller than the
// desktop's default font would be made, so large text stays large.
void CIconMenu::FitTextFont() {
    const double growth = DesktopFontGrowth();
    itemSize = QSize(qRound(kItemWidth * growth), qRound(kItemHeight * growth));
    const int room = itemSize.width() - (kItemWidth - kTextRoom);
    const int smallest = qRound(kSmallestTextPixels * growth);
    auto widest = [this](const QFont& font) {
        const QFontMetrics metrics(font);
        int width = 0;
        for (const QAction* action : actions())
            if (const IconMenuItem* item = ItemOf(action))
                width = std::max(width, metrics.horizontalAdvance(ItemText(item)));
        return width;
    };
    QFont font = QApplication::font(this);
    if (widest(font) > room) {
        font.setStretch(QFont::SemiCondensed);
        int pixels = QFontInfo(font).pixelSize();
        while (widest(font) > room && pixels > smallest)
            font.setPixelSize(--pixels);
    }
    setFont(font);
}

const IconMenuItem* CIconMenu::ItemOf(const QAction* action) {
    return action ? reinterpret_cast<const IconMenuItem*>(action->property("iconMenuItem").value<quintptr>())
                  : nullptr;
}

int CIconMenu::Track(const QPoint& globalPos) {
    // The menu is kept inside the screen it is on: the one clicked, not the
    // primary screen Qt would put a new window on.
    if (QScreen* clicked = QGuiApplication::screenAt(globalPos))
        setScreen(clicked);
    const QAction* chosen = exec(globalPos);
    return chosen ? chosen->data().toInt() : 0;
}

QSize CIconMenu::MeasureItem() {
    return {kItemWidth, kItemHeight};
}

void CIconMenu::DrawItem(QPainter& painter, const QRect& rect, const IconMenuItem* item, bool selected) {
    if (!item)
        return;
    const QRect iconCell(rect.left(), rect.top(), kIconColumn, rect.height());
    const QRect textCell(rect.left() + kIconColumn, rect.top(), rect.width() - kIconColumn, rect.height());

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (selected) {
        painter.setPen(QPen(Qt::black, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect.adjusted(0, 0, -1, -1)); // one-pixel frame on the item's edge
        painter.fillRect(rect.adjusted(1, 1, -1, -1), kSelectedColour);
    } else {
        painter.fillRect(iconCell, kIconColumnColour);
        painter.fillRect(textCell, kTextColour);
    }

    // Level with the text, which is centred in the item's height.
    QPoint iconAt(iconCell.left() + kIconInset, iconCell.top() + (iconCell.height() - kIconSize) / 2);
    if (selected)
        iconAt -= QPoint(1, 1);
    const qreal ratio = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
    const QPixmap icon = LoadMenuIcon(selected ? item->selectedIcon : item->normalIcon, ratio);
    if (!icon.isNull())
        painter.drawPixmap(QRect(iconAt, QSize(kIconSize, kIconSize)), icon);

    // The light backgrounds are fixed, so the text stays black whatever the desktop theme.
    painter.setPen(Qt::black);
    painter.drawText(textCell.adjusted(kTextGap, 0, 0, 0),
                     Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, ItemText(item));
    painter.restore();
}

void CIconMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(kPanelFrameColour, 0));
    painter.setBrush(kTextColour);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    for (QAction* action : actions())
        DrawItem(painter, actionGeometry(action), ItemOf(action), action == activeAction());
}

QString CIconMenu::ItemText(const IconMenuItem* item) {
    return item ? QCoreApplication::translate("AquariumMenu", item->text) : QString();
}
