// The address is handed to xdg-open as one argument (no shell), always as a
// URL with a scheme, so it can never be taken for an option or a file name.
// xdg-open is looked up first: without it no application can open the link.
// Its exit code arrives later; a failure then takes the visited mark back.
#include "ui/CHyperlinkText.h"

#include "platform/MessageBox.h"
#include "settings/MakerInfo.h"
#include "ui/ControlAccessibility.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QUrl>

namespace {

// Failure codes of the reason table.
constexpr int kAccessDenied = 5;
constexpr int kFileNotFound = 2;
constexpr int kAssociationIncomplete = 27;
constexpr int kNoAssociation = 31;

// The reason for one of xdg-open's exit codes: 1 bad arguments, 2 a file
// did not exist, 3 a required tool is missing, 4 the opening action failed.
QString ReasonOfExit(int exitCode) {
    switch (exitCode) {
    case 1:
        return CHyperlinkText::ReasonText(kAssociationIncomplete);
    case 2:
        return CHyperlinkText::ReasonText(kFileNotFound);
    case 3:
    case 4:
        return CHyperlinkText::ReasonText(kNoAssociation);
    default:
        return CHyperlinkText::tr("Unknown Error (%1) occurred.").arg(exitCode);
    }
}

} // namespace

CHyperlinkText::CHyperlinkText(QWidget* parent) : QLabel(parent) {
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    InstallControlAccessibility();
    SetAddress(QString::fromLatin1(kMakerWebAddress));
}

void CHyperlinkText::SetAddress(const QString& address) {
    setText(address);
    setToolTip(address);
    update();
}

// The text keeps its whole width (and a pixel each side for the focus
// ring) even where the template's box is narrower.
void CHyperlinkText::PlaceIn(const QRect& box) {
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text()) + QSize(2, 0);
    const QRect fitted = QStyle::alignedRect(layoutDirection(), alignment(), textSize, box);
    setGeometry(fitted);
}

QString CHyperlinkText::ReasonText(int code) {
    switch (code) {
    case 0:
        return tr("The operating system is out\nof memory or resources.");
    case 2:
        return tr("The specified file was not found.");
    case 3:
        return tr("The specified path was not found.");
    case 5:
        return tr("The operating system denied\naccess to the specified file.");
    case 8:
        return tr("There was not enough memory to complete the operation.");
    case 11:
        return tr("The .EXE file is invalid\n(non-Win32 .EXE or error in .EXE image).");
    case 26:
        return tr("A sharing violation occurred. ");
    case 27:
        return tr("The filename association is\nincomplete or invalid.");
    case 28:
        return tr("The DDE transaction could not\nbe completed because the request timed out.");
    case 29:
        return tr("The DDE transaction failed.");
    case 30:
        return tr("The DDE transaction could not\nbe completed because other DDE transactions\nwere "
                  "being processed.");
    case 31:
        return tr("There is no application associated\nwith the given filename extension.");
    case 32:
        return tr("The specified dynamic-link library was not found.");
    default:
        return tr("Unknown Error (%1) occurred.").arg(code);
    }
}

namespace {
std::function<void()>& OpenedHandler() {
    static std::function<void()> handler;
    return handler;
}
} // namespace

void CHyperlinkText::SetOpenedHandler(std::function<void()> handler) {
    OpenedHandler() = std::move(handler);
}

void CHyperlinkText::Open() {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) {
        // Say what is missing, and how to get it.
        Fail(tr("The program xdg-open, which opens links in the desktop's "
                "browser,\nwas not found. It comes with the package xdg-utils."));
        return;
    }
    const QUrl url = QUrl::fromUserInput(Address());
    if (!url.isValid() || url.scheme().isEmpty()) {
        Fail(ReasonText(kFileNotFound));
        return;
    }
    // The process belongs to the application, so closing the dialog does
    // not kill a browser start that is still under way.
    auto* process = new QProcess(qApp);
    process->setProgram(opener);
    process->setArguments({url.toString(QUrl::FullyEncoded)});
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    connect(process, &QProcess::finished, this, [this](int exitCode, QProcess::ExitStatus status) {
        if (status == QProcess::NormalExit && exitCode != 0)
            Fail(ReasonOfExit(exitCode));
    });
    process->start();
    if (!process->waitForStarted()) {
        process->deleteLater();
        Fail(ReasonText(kAccessDenied));
        return;
    }
    SetVisited(true);
    if (OpenedHandler())
        OpenedHandler()();
}

void CHyperlinkText::Fail(const QString& reason) {
    SetVisited(false);
    QApplication::beep();
    ShowMessageBox((tr("Unable to open hyperlink:") + "\n\n" + reason).toStdString());
}

void CHyperlinkText::SetVisited(bool on) {
    if (visited != on) {
        QAccessible::State changed;
        changed.traversed = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
    visited = on;
    update();
}

void CHyperlinkText::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(hover ? kHoverColour : visited ? kVisitedColour : kNormalColour);
    painter.drawText(rect(), static_cast<int>(alignment()) | Qt::TextSingleLine, text());
    if (hasFocus()) {
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

// Space, Enter and Return open a focused link, as a click does.
void CHyperlinkText::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        event->accept();
        if (!event->isAutoRepeat())
            Open();
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void CHyperlinkText::enterEvent(QEnterEvent* event) {
    hover = true;
    update();
    QLabel::enterEvent(event);
}

void CHyperlinkText::leaveEvent(QEvent* event) {
    hover = false;
    update();
    QLabel::leaveEvent(event);
}

// The link takes its clicks, so they never reach the dialog below it.
void CHyperlinkText::mousePressEvent(QMouseEvent* event) {
    event->accept();
}

void CHyperlinkText::mouseReleaseEvent(QMouseEvent* event) {
    event->accept();
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Open();
}
