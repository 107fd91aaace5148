// A push button that draws its own face: a black rounded outline around a
// vertical gradient of 64 bands, light grey-blue at the top and darker
// below (more blue while it has the focus, is pressed or is the default
// button, brighter in tone while the pointer is over it), an amber border
// while hovering or a light-blue one while focused, and its text 15 pixels
// right of the centre, or centred where the offset would push it against the
// edge (moved one pixel down and right while pressed).
// SetTooltipText gives it a tooltip (at most 400 pixels wide). A double
// click counts as two clicks.
#pragma once

#include <QColor>
#include <QPushButton>

class CPictureButton : public QPushButton {
    Q_OBJECT
public:
    explicit CPictureButton(const QString& text = QString(), QWidget* parent = nullptr);

    // Sets the tooltip's text and switches the tooltip on or off.
    void SetTooltipText(const QString& text, bool activate = true);
    QString TooltipText() const { return tooltipText; }
    bool IsTooltipActive() const { return tooltipActive; }
    bool IsHovering() const { return hover; }

    struct BorderPen {
        int width;
        QColor colour;
    };
    // Left, right, top and bottom edge pens while hovering and while focused.
    static const BorderPen kHoverPens[4];
    static const BorderPen kFocusPens[4];
    static constexpr int kEdge = 2;        // the face lies this far inside the outline
    static constexpr int kTextOffset = 15; // the text stands this far right of the centre
    // Least room between an offset caption and the face's edge; a centred
    // caption keeps at least this much from the outline.
    static constexpr int kCaptionMargin = 2;
    static constexpr int kTooltipWidth = 400;

    // Where the caption is drawn while the button is not pressed.
    QRect CaptionRect() const;

    // The colour of gradient band 0..63.
    static QColor BandColour(int band, bool hovering, bool emphasis);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool hover = false;
    bool tooltipActive = false;
    QString tooltipText;
};
