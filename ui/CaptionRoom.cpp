#include "ui/CaptionRoom.h"

#include "ui/CHoverCheck.h"
#include "ui/CPictureButton.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSlider>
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

// The text of a label sized to it, in the dialog's coordinates.
QRect LabelTextIn(const QLabel* label) {
    return TextBox(label, label->contentsRect(), label->alignment(), label->text()).translated(label->pos());
}

bool Beside(const QRect& a, const QRect& b) {
    return a.top() <= b.bottom() && a.bottom() >= b.top();
}

// A label whose text runs into a control beside it: it moves into the free
// room on its other side (inside its group box and the dialog); what is
// still missing, a horizontal slider next to it gives up from its end.
void ClearLabel(QWidget& dialog, QLabel* label) {
    const QList<QWidget*> children = dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    QRect frame = dialog.rect().adjusted(kGroupMargin, 0, -kGroupMargin, 0);
    for (const QWidget* other : children)
        if (other->isVisibleTo(&dialog) && qobject_cast<const QGroupBox*>(other) &&
            other->geometry().contains(label->geometry()))
            frame = frame.intersected(other->geometry().adjusted(kGroupMargin, 0, -kGroupMargin, 0));
    const QRect text = LabelTextIn(label);
    // How far the text may move left and right, and how far it has to.
    int leftRoom = text.left() - frame.left(), rightRoom = frame.right() - text.right();
    int shift = rightRoom < 0 ? rightRoom : 0; // out of its frame on the right: left
    QWidget* rightSlider = nullptr;
    QWidget* leftSlider = nullptr;
    for (QWidget* other : children) {
        if (other == label || !other->isVisibleTo(&dialog) || qobject_cast<const QGroupBox*>(other))
            continue;
        const QRect g = other->geometry();
        if (!Beside(g, text))
            continue;
        const bool slider = qobject_cast<QSlider*>(other) != nullptr;
        if (g.left() <= text.left() && g.right() >= text.left())
            continue;                 // the control the label stands on (a check's own text)
        if (g.left() > text.left()) { // on the right
            if (slider)
                rightSlider = other;
            if (g.left() <= text.right())
                shift = std::min(shift, g.left() - kGap - 1 - text.right());
            else
                rightRoom = std::min(rightRoom, g.left() - kGap - 1 - text.right());
        } else {
            if (slider)
                leftSlider = other;
            if (g.right() >= text.left())
                shift = std::max(shift, g.right() + kGap + 1 - text.left());
            else
                leftRoom = std::min(leftRoom, text.left() - g.right() - kGap - 1);
        }
    }
    if (shift == 0)
        return;
    const int moved =
        shift < 0 ? std::max(shift, -std::max(leftRoom, 0)) : std::min(shift, std::max(rightRoom, 0));
    label->move(label->x() + moved, label->y());
    const QRect now = LabelTextIn(label);
    if (rightSlider && rightSlider->geometry().left() <= now.right()) {
        QRect g = rightSlider->geometry();
        g.setLeft(now.right() + kGap + 1);
        rightSlider->setGeometry(g);
    }
    if (leftSlider && leftSlider->geometry().right() >= now.left()) {
        QRect g = leftSlider->geometry();
        g.setRight(now.left() - kGap - 1);
        leftSlider->setGeometry(g);
    }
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
        auto* label = qobject_cast<QLabel*>(control);
        if (label && label->isVisibleTo(&dialog) && !label->text().isEmpty() && !label->wordWrap())
            ClearLabel(dialog, label);
        if (!control->isVisibleTo(&dialog) || CaptionFits(control))
            continue;
        const int widest = RightLimit(dialog, control) - control->x();
        while (!CaptionFits(control) && control->width() < widest)
            control->resize(control->width() + 1, control->height());
        // A little more: the measured width is the rounded advance, and the
        // last glyph drawn may reach a pixel or two past it.
        const int slack = std::max(2, control->fontMetrics().averageCharWidth() / 2);
        control->resize(std::min(control->width() + slack, std::max(widest, control->width())),
                        control->height());
    }
}
