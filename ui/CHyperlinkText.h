// A web address shown as an underlined link. Under the pointer it turns to
// the hover colour and shows the pointing hand and a tooltip with the
// address; a click opens the address in the desktop's browser (through
// xdg-open) and marks the link visited. When it cannot be opened the control
// beeps, shows "Unable to open hyperlink:" with the reason in a message box
// (platform/MessageBox.h) and stays unvisited. It takes the keyboard focus
// (a dotted ring shows it), and Space or Enter opens it as a click does.
#pragma once

#include <QLabel>
#include <functional>

class QProcess;

class CHyperlinkText : public QLabel {
    Q_OBJECT
public:
    // Shows the maker's web address unless told otherwise.
    explicit CHyperlinkText(QWidget* parent = nullptr);

    static inline const QColor kNormalColour{0, 0, 238};
    static inline const QColor kVisitedColour{85, 26, 139};
    static inline const QColor kHoverColour{204, 0, 0};

    // The address, which is also the text shown.
    void SetAddress(const QString& address);
    QString Address() const { return text(); }
    // Gives the control the size of its text, placed inside box as the
    // text's alignment says (call after SetAddress and setAlignment).
    void PlaceIn(const QRect& box);

    bool IsVisited() const { return visited; }
    bool IsHovering() const { return hover; }

    // Opens the address now, as a click does.
    void Open();
    // Runs after every address handed to the opener, so that the program
    // can make room for the browser that comes up (null: nothing).
    static void SetOpenedHandler(std::function<void()> handler);

    // The message text for a failure code of the opener: 0 and 2 to 32 as
    // the desktop reports them, anything else "Unknown Error (N) occurred.".
    static QString ReasonText(int code);

protected:
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Fail(const QString& reason);
    void SetVisited(bool on);

    bool visited = false;
    bool hover = false;
};
