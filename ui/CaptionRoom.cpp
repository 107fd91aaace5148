#include "ui/CaptionRoom.h"

#include "ui/CHoverCheck.h"
#include "ui/CPictureButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>

namespace {

constexpr int kGap = 2;         // pixels kept free before the next control
constexpr int kGroupMargin = 4; // and inside a group box's frame
constexpr int kTitleRoom = 16;  // a group box's title starts this far in from its ends, together

QRect TextBox(const QWidget* widget, const QRect& area, Qt::Alignment alignment, const QString& text) {
    const QFontMetrics metrics = widget->fontMetrics();
    return QStyle::alignedRect(Qt::LeftToRight, alignment,
                               QSize(metrics.horizontalAdvance(text), metrics.height()), area);
}

// The widest a control may become: up to the next shown control right of it
// on its line, inside the group box around it and inside the dialog.
int RightLimit(const QWidget& dialog, const QWidget* control) {
    const QRect own = control->geometry();
    int limit = dialog.width() - kGroupMargin;
    for (const QWidget* other : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == control || !other->isVisibleTo(&dialog))
            continue;
        const QRect g = other->geometry();
        if (qobject_cast<const QGroupBox*>(other) && g.contains(own)) {
            limit = std::min(limit, g.right() + 1 - kGroupMargin);
            continue;
        }
        const bool sameLine = g.top() <= own.bottom() && g.bottom() >= own.top();
        if (sameLine && g.left() > own.right())
            limit = std::min(limit, g.left() - kGap);
    }
    return limit;
}

} // namespace

bool CaptionFits(const QWidget* control) {
    if (auto* button = qobject_cast<const CPictureButton*>(control)) {
        const int margin = CPictureButton::kCaptionMargin, edge = CPictureButton::kEdge;
        return button->rect().adjusted(margin, edge, -margin, -edge).contains(button->CaptionRect());
    }
    if (auto* check = qobject_cast<const CHoverCheck*>(control))
        return check->text().isEmpty() ||
               check->rect().adjusted(CHoverCheck::kMargin, 0, -1, 0).contains(check->TextRect());
    if (auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->text().isEmpty() || label->wordWrap() || label->textFormat() == Qt::RichText)
            return true;
        return label->rect().contains(
            TextBox(label, label->contentsRect(), label->alignment(), label->text()));
    }
    if (auto* box = qobject_cast<const QGroupBox*>(control))
        return box->fontMetrics().horizontalAdvance(box->title()) + kTitleRoom <= box->width();
    if (auto* checkBox = qobject_cast<const QCheckBox*>(control)) {
        QStyleOptionButton option;
        option.initFrom(checkBox);
        option.text = checkBox->text();
        const QRect contents =
            checkBox->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, checkBox);
        return checkBox->rect().contains(
            TextBox(checkBox, contents, Qt::AlignLeft | Qt::AlignVCenter, checkBox->text()));
    }
    return true;
}

void GrowCaptionsIntoRoom(QWidget& dialog) {
    for (QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!control->isVisibleTo(&dialog) || CaptionFits(control))
            continue;
        const int widest = RightLimit(dialog, control) - control->x();
        while (!CaptionFits(control) && control->width() < widest)
            control->resize(control->width() + 1, control->height());
    }
}
