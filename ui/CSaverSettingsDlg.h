// The screen saver's settings window ("Vornarium Screen Saver"): how many
// minutes of idle time start the tanks (1 to 120), whether the watcher
// starts with the session (the XDG autostart entry), a Preview button and a
// line naming the session's idle source. Every change is saved at once: the
// minutes into section "Screen Saver" of the settings file (within
// kSavePeriodMs of the last change, and on closing), the autostart switch by
// writing or removing the entry, which a running watcher and the next log-in
// both follow.
#pragma once

#include <QDialog>
#include <functional>

class CColorSlider;
class CHoverCheck;
class CPictureButton;
class QLabel;
class QSpinBox;

class CSaverSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // Shows the tanks until the next input and then calls the function it
    // is given; false when no preview can be shown.
    using PreviewStarter = std::function<bool(std::function<void()> finished)>;

    static constexpr int kSavePeriodMs = 300;

    CSaverSettingsDlg(QString idleSourceLine, PreviewStarter preview, QWidget* parent = nullptr);

    QSpinBox* MinutesBox() const { return minutesBox; }
    CColorSlider* MinutesSlider() const { return minutesSlider; }
    CHoverCheck* SessionStartCheck() const { return sessionStart; }
    CPictureButton* PreviewButton() const { return previewButton; }
    QString IdleSourceLine() const;
    QString StatusLine() const;

    // Writes the minutes now when they changed since the last save.
    void SaveMinutes();

    // Closing by any means saves what is pending.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void OnMinutesChanged(int minutes);
    void OnSessionStart(bool checked);
    void OnPreview();
    void ShowStatus(const QString& text);

    QSpinBox* minutesBox = nullptr;
    CColorSlider* minutesSlider = nullptr;
    CHoverCheck* sessionStart = nullptr;
    CPictureButton* previewButton = nullptr;
    CPictureButton* closeButton = nullptr;
    QLabel* idleSource = nullptr;
    QLabel* status = nullptr;
    PreviewStarter preview;
    int savedMinutes = 0;
    int saveTimer = 0;
};
