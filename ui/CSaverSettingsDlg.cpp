// The screen saver's settings window, laid out in dialog units as the
// aquarium's dialogs are.
#include "ui/CSaverSettingsDlg.h"

#include "platform/AutostartEntry.h"
#include "settings/SaverSettings.h"
#include "ui/CColorSlider.h"
#include "ui/CHoverCheck.h"
#include "ui/CPictureButton.h"
#include "ui/DialogUnits.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QPointer>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTimerEvent>

CSaverSettingsDlg::CSaverSettingsDlg(QString idleSourceLine, PreviewStarter starter, QWidget* parent)
    : QDialog(parent), preview(std::move(starter)) {
    setWindowTitle(tr("Vornarium Screen Saver"));
    setFont(DialogFont());
    const DialogUnits units(font());
    setFixedSize(units.Size(200, 134));

    auto* group = new QGroupBox(tr("Start the aquarium"), this);
    units.Place(group, 7, 5, 186, 62);
    // The controls are siblings of the group box, not its children, so it goes to the bottom of
    // the stack, where it cannot cover them.
    group->lower();
    auto* after = new QLabel(tr("After the session has been idle for"), this);
    units.Place(after, 14, 18, 120, 10);
    minutesBox = new QSpinBox(this);
    minutesBox->setRange(kSaverMinMinutes, kSaverMaxMinutes);
    minutesBox->setSuffix(tr(" min"));
    minutesBox->setAccessibleName(tr("Minutes of idle time"));
    units.Place(minutesBox, 138, 16, 48, 13);
    after->setBuddy(minutesBox);
    minutesSlider = new CColorSlider(Qt::Horizontal, this);
    minutesSlider->setRange(kSaverMinMinutes, kSaverMaxMinutes);
    minutesSlider->setPageStep(10);
    minutesSlider->setAccessibleName(tr("Minutes of idle time"));
    units.Place(minutesSlider, 12, 32, 176, 14);
    sessionStart = new CHoverCheck(tr("Start with my session"), this);
    sessionStart->setAccessibleName(sessionStart->text());
    units.Place(sessionStart, 13, 50, 120, 12);

    idleSource = new QLabel(idleSourceLine, this);
    idleSource->setWordWrap(true);
    units.Place(idleSource, 9, 71, 184, 30);
    status = new QLabel(this);
    status->setWordWrap(true);
    units.Place(status, 9, 101, 184, 10);

    previewButton = new CPictureButton(tr("Preview"), this);
    units.Place(previewButton, 46, 114, 70, 15);
    closeButton = new CPictureButton(tr("Close"), this);
    units.Place(closeButton, 123, 114, 70, 15);
    closeButton->setDefault(true);

    // What is saved now, shown as it stands.
    savedMinutes = LoadSaverStartAfterMinutes();
    minutesBox->setValue(savedMinutes);
    minutesSlider->setValue(savedMinutes);
    sessionStart->SetCheck(AutostartEntryExists(), false);

    // Connected only after the loaded values are set, so opening the window does not run
    // OnMinutesChanged and start a save.
    connect(minutesBox, &QSpinBox::valueChanged, this, &CSaverSettingsDlg::OnMinutesChanged);
    connect(minutesSlider, &QSlider::valueChanged, this, &CSaverSettingsDlg::OnMinutesChanged);
    connect(sessionStart, &CHoverCheck::clicked, this, &CSaverSettingsDlg::OnSessionStart);
    connect(previewButton, &QPushButton::clicked, this, &CSaverSettingsDlg::OnPreview);
    connect(closeButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString CSaverSettingsDlg::IdleSourceLine() const {
    return idleSource->text();
}

QString CSaverSettingsDlg::StatusLine() const {
    return status->text();
}

// Takes the changes of both the box and the slider and puts off the write. Each change restarts
// the wait: with changes at 0, 100 and 200 ms, a single write follows 300 ms after the last, at
// about 500 ms.
void CSaverSettingsDlg::OnMinutesChanged(int minutes) {
    {
        // Unblocked, setting the other control would emit valueChanged and run this slot again
        // from within itself.
        const QSignalBlocker quietBox(minutesBox), quietSlider(minutesSlider); // each follows the other
        minutesBox->setValue(minutes);
        minutesSlider->setValue(minutes);
    }
    // A drag moves through many values: the last one is written, shortly.
    if (saveTimer != 0)
        killTimer(saveTimer);
    saveTimer = startTimer(kSavePeriodMs);
}

// Called by the timer, before a preview and on closing, so it has to bear repeated calls: a value
// moved from 10 to 12 and back within the wait writes nothing.
void CSaverSettingsDlg::SaveMinutes() {
    // Qt's timers repeat until killed, so this one ends here even when there is nothing to write.
    if (saveTimer != 0) {
        killTimer(saveTimer);
        saveTimer = 0;
    }
    const int minutes = minutesBox->value();
    if (minutes == savedMinutes)
        return;
    // savedMinutes moves only after a successful write. After a failure the two values still
    // differ, so the next call, at the latest the one on closing, tries again.
    if (SaveSaverStartAfterMinutes(minutes)) {
        savedMinutes = minutes;
        ShowStatus({});
    } else {
        ShowStatus(tr("The time could not be saved (see the messages on standard error)."));
    }
}

void CSaverSettingsDlg::OnSessionStart(bool checked) {
    std::string error;
    const bool done = checked ? WriteAutostartEntry(error) : RemoveAutostartEntry(error);
    if (done) {
        ShowStatus({});
        return;
    }
    // After a failed removal the entry is still there, for example, and the box is ticked again.
    sessionStart->SetCheck(AutostartEntryExists()); // shows what really holds
    ShowStatus(
        (checked ? tr("Cannot write the autostart entry: ") : tr("Cannot remove the autostart entry: ")) +
        QString::fromLocal8Bit(error.c_str()));
}

// The window steps aside while the tanks are shown and comes back after.
void CSaverSettingsDlg::OnPreview() {
    SaveMinutes();
    // An empty std::function throws when called, so this case is answered while the window still
    // shows.
    if (!preview) {
        ShowStatus(tr("No preview is available here."));
        return;
    }
    // Hidden before the starter runs: should the finished function be called from inside it, the
    // window still ends up shown.
    hide();
    // The QPointer turns null if the dialog is destroyed during the preview, where a bare this
    // would dangle.
    const bool started = preview([self = QPointer<CSaverSettingsDlg>(this)] {
        if (self) {
            self->show();
            self->raise();
            self->activateWindow();
        }
    });
    if (!started) {
        show();
        ShowStatus(tr("The preview could not be shown."));
    }
}

void CSaverSettingsDlg::ShowStatus(const QString& text) {
    status->setText(text);
}

void CSaverSettingsDlg::timerEvent(QTimerEvent* event) {
    // saveTimer is 0 while no write is pending, an id no running timer has; other timers are left
    // to QDialog.
    if (event->timerId() == saveTimer) {
        SaveMinutes();
        return;
    }
    QDialog::timerEvent(event);
}

void CSaverSettingsDlg::closeEvent(QCloseEvent* event) {
    SaveMinutes();
    QDialog::closeEvent(event);
}

// accept() and reject() both end here, so the Close button and Escape save too. After a successful
// save in closeEvent this one finds nothing changed.
void CSaverSettingsDlg::done(int result) {
    SaveMinutes();
    QDialog::done(result);
}
