// The aquarium dialog: sound level, bubble amount, fog, light, the light's
// colour and colour mode, and the camera. It edits live: every 100 ms it
// writes all of section "Aquarium Settings" (one save of the document, none
// when nothing changed) and copies the values into the settings block, so
// the aquarium behind the modal dialog shows each change within a tenth of
// a second. There is no apply or cancel.
//
// Controls carry their template ids as object names. Hidden controls (the
// background-colour group, the "Show" switches, the spare swatches) are
// never shown but carry their values through every load and save.
#pragma once

#include "ui/ColorRef.h"

#include <QBasicTimer>
#include <QDialog>

class CColorSlider;
class CColorSwatch;
class CHoverCheck;
class QCheckBox;
class QLabel;
class QSlider;

class CAquariumSettingsDlg : public QDialog {
    Q_OBJECT
public:
    // Control ids of the dialog template.
    enum Id {
        kBubbleSlider = 1009,
        kSoundSlider = 1010,
        kFogSlider = 1011,
        kLightSlider = 1030,
        kShowLights = 1012,
        kFrontFix = 1013,
        kPlay = 1014,
        kFrontColour = 1015,
        kBackColour = 1016,
        kFrontColour1 = 1017,
        kFrontColour2 = 1018,
        kBackColour1 = 1019,
        kBackColour2 = 1020,
        kFrontGradual = 1021,
        kFrontAuto = 1022,
        kBackFix = 1023,
        kBackGradual = 1024,
        kBackAuto = 1025,
        kShowWater = 1026,
        kShowTerra = 1027,
        kLockFore = 1028,
        kLockBack = 1029,
        kReload = 1031,
        kWrite = 1032,
        kPreview0 = 1033,
        kPreview2 = 1034,
        kPreviousBackground = 1035,
        kNextBackground = 1036,
        kHyperlink = 1037,
        kPreview1 = 1038,
        kPreview3 = 1039,
        kAutoViews = 1040,
        kViewsLeftRight = 1041,
        kViewsNearFar = 1042,
        kOk = 1,
        kCancel = 2,
        kAbout1 = 1004,
        kAbout2 = 1005,
    };
    static constexpr int kSaveTimerId = 1;
    static constexpr int kSavePeriodMs = 100;

    // Parentless, as the aquarium window runs it; the fields take their
    // first values (sound 32767, bubbles 100, fog 12, light 50).
    CAquariumSettingsDlg();

    // Fills controls and fields from section "Aquarium Settings"; a missing
    // key reads as 0. Nothing is written.
    void LoadFromFile();
    // Writes all 27 keys from the controls and fields, then puts the same
    // values into the settings block.
    void SaveToFile();

    // The control with a template id, or null.
    QWidget* GetDlgItem(int id) const;

protected:
    void timerEvent(QTimerEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateControls();
    void OnInitDialog();

    // The message map.
    void OnTimer();
    void OnVScroll();
    void OnHScroll();
    void OnClose();
    void OnModeCommand(int id);
    void OnColourSwatch(int id);

    void ShowBackgroundPreview();
    CHoverCheck* Check(int id) const;
    CColorSwatch* Swatch(int id) const;
    CColorSlider* VerticalSlider(int id) const;
    QSlider* HorizontalSlider(int id) const;

    // The dialog's fields.
    int soundLevel = 32767; // "YINLIANG"
    int bubbleCount = 100;  // "QIPAONUM"
    int fogLevel = 12;      // "FOGNONGDU"
    int lightLevel = 50;    // "LIGHTQIANGDU"
    int autoView = 0;       // 1 when "Auto change views of the tank" was checked at the last look
    int viewsLeftRight = 0; // "VIEWSLEFTRIGHT"
    int viewsNearFar = 0;   // "VIEWSNEARFAR"
    ColorRef frontColour = 0, frontColour1 = 0, frontColour2 = 0;
    ColorRef backColour = 0, backColour1 = 0, backColour2 = 0;
    int background = 0; // "BACKGROUND"

    QBasicTimer saveTimer;
    bool saving = false; // a save is on the stack (its error box runs a nested loop)
};
