// The aquarium dialog's controls stand where the template's dialog units put
// them; its handlers follow the template's message map.
#include "ui/CAquariumSettingsDlg.h"

#include "audio/AmbientSound.h"
#include "effects/CParticleSystem.h"
#include "platform/IniFile.h"
#include "settings/AquariumSettingsFile.h"
#include "settings/SettingsTable.h"
#include "ui/AquariumDialogArt.h"
#include "ui/CColorSlider.h"
#include "ui/CColorSwatch.h"
#include "ui/CHoverCheck.h"
#include "ui/CHyperlinkText.h"
#include "ui/CPictureButton.h"
#include "ui/DialogIcons.h"
#include "ui/DialogUnits.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QColorDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimerEvent>
#include <algorithm>

namespace {

// The three colour-mode buttons of each group: a command checks its own
// button and unchecks the other two.
constexpr int kFrontModes[3] = {CAquariumSettingsDlg::kFrontFix, CAquariumSettingsDlg::kFrontGradual,
                                CAquariumSettingsDlg::kFrontAuto};
constexpr int kBackModes[3] = {CAquariumSettingsDlg::kBackFix, CAquariumSettingsDlg::kBackGradual,
                               CAquariumSettingsDlg::kBackAuto};
constexpr int kPreviews[4] = {CAquariumSettingsDlg::kPreview0, CAquariumSettingsDlg::kPreview1,
                              CAquariumSettingsDlg::kPreview2, CAquariumSettingsDlg::kPreview3};

// The settings each slider edits: their ranges are the sliders' ranges.
constexpr const SettingEntry& kSoundSetting = FindSetting("YINLIANG");
constexpr const SettingEntry& kBubbleSetting = FindSetting("QIPAONUM");
constexpr const SettingEntry& kFogSetting = FindSetting("FOGNONGDU");
constexpr const SettingEntry& kLightSetting = FindSetting("LIGHTQIANGDU");
constexpr const SettingEntry& kLeftRightSetting = FindSetting("VIEWSLEFTRIGHT");
constexpr const SettingEntry& kNearFarSetting = FindSetting("VIEWSNEARFAR");

// Where the one shown background preview stands, below the views group.
constexpr int kPreviewX = 76, kPreviewY = 184, kPreviewWidth = 88, kPreviewHeight = 36;

// An arrow key moves a slider by a fiftieth of its range, Page Up and Page
// Down by a fifth, so the keys move the wide ranges visibly too.
void SetSteps(QSlider* slider) {
    const int range = slider->maximum() - slider->minimum();
    slider->setSingleStep(std::max(1, range / 50));
    slider->setPageStep(std::max(1, range / 5));
}

void SetSliderPosition(QSlider* slider, int position) {
    const QSignalBlocker quiet(slider); // moved by the dialog, not by the user
    slider->setValue(position);
}

} // namespace

CAquariumSettingsDlg::CAquariumSettingsDlg() : QDialog(nullptr) {
    setWindowTitle(tr("Aquarium Settings - Vornarium 1.0"));
    // Above the aquarium's topmost frame, which keeps animating behind it.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setFont(DialogFont());
    CreateControls();
    OnInitDialog();
}

// Every control of the template, each a direct child named by its id.
void CAquariumSettingsDlg::CreateControls() {
    const DialogUnits units(font());
    setFixedSize(units.Size(244, 243));
    auto name = [](QWidget* widget, int id) {
        widget->setObjectName(QString::number(id));
        return widget;
    };
    auto label = [&](const char* text, int x, int y) {
        auto* item = new QLabel(tr(text), this);
        item->adjustSize();
        item->move(units.X(x), units.Y(y));
        return item;
    };
    auto group = [&](const char* text, int x, int y, int width, int height) {
        auto* box = new QGroupBox(tr(text), this);
        units.Place(box, x, y, width, height);
        box->lower(); // behind the controls it frames, which are its siblings
    };

    // The four vertical sliders: top is the range's minimum, and Page Down
    // moves the thumb down, as on a vertical trackbar.
    const struct {
        int id, x, y, height;
        const SettingEntry& setting;
    } verticals[] = {{kSoundSlider, 12, 40, 146, kSoundSetting},
                     {kBubbleSlider, 217, 40, 146, kBubbleSetting},
                     {kFogSlider, 37, 62, 101, kFogSetting},
                     {kLightSlider, 191, 62, 101, kLightSetting}};
    for (const auto& v : verticals) {
        auto* slider = new CColorSlider(Qt::Vertical, this);
        name(slider, v.id);
        slider->setInvertedAppearance(true);
        slider->setInvertedControls(true);
        slider->setRange(v.setting.minimum, v.setting.maximum);
        SetSteps(slider);
        units.Place(slider, v.x, v.y, 15, v.height);
        connect(slider, &QSlider::valueChanged, this, &CAquariumSettingsDlg::OnVScroll);
    }
    VerticalSlider(kSoundSlider)->setAccessibleName(tr("Waves Sound"));
    VerticalSlider(kBubbleSlider)->setAccessibleName(tr("Bubble Count"));
    VerticalSlider(kFogSlider)->setAccessibleName(tr("Fog"));
    VerticalSlider(kLightSlider)->setAccessibleName(tr("Light"));
    // Every position counts down from what the user sets: 0 is the loudest
    // sound, the most bubbles, the thickest fog and full light.
    auto percent = [](int full) {
        return [full](int position) {
            return QStringLiteral("%1 %").arg(qRound(100.0 * (full - position) / full));
        };
    };
    VerticalSlider(kSoundSlider)->SetSpokenValue(percent(kSoundSetting.maximum));
    VerticalSlider(kFogSlider)->SetSpokenValue(percent(kFogSetting.maximum));
    VerticalSlider(kLightSlider)->SetSpokenValue(percent(kLightSetting.maximum));
    VerticalSlider(kBubbleSlider)->SetSpokenValue([](int position) {
        const int bubbles = BubbleDrawCount(position);
        return bubbles == 1 ? tr("1 bubble") : tr("%1 bubbles").arg(bubbles);
    });
    label(QT_TR_NOOP("Waves "), 9, 23);
    label(QT_TR_NOOP("Sound"), 9, 32);
    label(QT_TR_NOOP("Bubble "), 213, 23);
    label(QT_TR_NOOP("Count"), 213, 32);
    label(QT_TR_NOOP("Fog"), 37, 54);
    label(QT_TR_NOOP("Light"), 192, 54);

    group(QT_TR_NOOP("Color of light"), 56, 40, 129, 70);
    group(QT_TR_NOOP("views of the tank"), 54, 113, 129, 66);

    // Colour swatches: 1015 is shown, the others carry their colours only.
    for (const int id :
         {kFrontColour, kBackColour, kFrontColour1, kFrontColour2, kBackColour1, kBackColour2}) {
        auto* swatch = new CColorSwatch(this);
        name(swatch, id);
        swatch->setVisible(id == kFrontColour);
        connect(swatch, &QAbstractButton::clicked, this, [this, id] { OnColourSwatch(id); });
    }
    units.Place(Swatch(kFrontColour), 127, 49, 44, 14);
    Swatch(kFrontColour)->setAccessibleName(tr("Color of light"));
    Swatch(kFrontColour)->setToolTip(tr("Choose the color of the light"));

    const struct {
        int id;
        const char* text;
        int x, y, width; // shown buttons only
    } checks[] = {{kFrontFix, QT_TR_NOOP("Fix Color"), 61, 51, 45},
                  {kFrontAuto, QT_TR_NOOP("Auto Gradually Color"), 61, 74, 83},
                  {kLockFore, QT_TR_NOOP("Lock the foreground colors"), 61, 93, 114},
                  {kShowWater, QT_TR_NOOP("Show Water"), 0, 0, 0},
                  {kShowLights, QT_TR_NOOP("Show Lights"), 0, 0, 0},
                  {kShowTerra, QT_TR_NOOP("Show Terra"), 0, 0, 0},
                  {kFrontGradual, QT_TR_NOOP("Gradually Colorqj"), 0, 0, 0},
                  {kBackFix, QT_TR_NOOP("Fix Color"), 0, 0, 0},
                  {kBackGradual, QT_TR_NOOP("Gradually Color"), 0, 0, 0},
                  {kBackAuto, QT_TR_NOOP("Auto Gradually Color"), 0, 0, 0},
                  {kLockBack, QT_TR_NOOP("Lock the background colors"), 0, 0, 0}};
    for (const auto& c : checks) {
        auto* check = new CHoverCheck(tr(c.text), this);
        name(check, c.id);
        if (c.width > 0)
            units.Place(check, c.x, c.y, c.width, 10);
        else
            check->hide();
    }
    for (const int id : {kFrontFix, kFrontGradual, kFrontAuto, kBackFix, kBackGradual, kBackAuto})
        Check(id)->SetRadio(true); // exactly one mode of a group is checked
    for (const int id : {kFrontFix, kFrontGradual, kFrontAuto, kBackFix, kBackGradual, kBackAuto})
        connect(Check(id), &QAbstractButton::clicked, this, [this, id] { OnModeCommand(id); });
    // 1012 and 1026..1029 have empty handlers: each button toggles itself.

    auto* autoViews = new QCheckBox(tr("Auto change views of the tank"), this);
    name(autoViews, kAutoViews);
    units.Place(autoViews, 61, 125, 112, 10);

    const struct {
        int id, y;
        const SettingEntry& setting;
        const char *low, *high;
    } horizontals[] = {{kViewsLeftRight, 143, kLeftRightSetting, QT_TR_NOOP("Left"), QT_TR_NOOP("Right")},
                       {kViewsNearFar, 164, kNearFarSetting, QT_TR_NOOP("Far"), QT_TR_NOOP("Near")}};
    for (const auto& h : horizontals) {
        auto* slider = new QSlider(Qt::Horizontal, this);
        name(slider, h.id);
        slider->setRange(h.setting.minimum, h.setting.maximum);
        SetSteps(slider);
        units.Place(slider, 74, h.y, 74, 11);
        connect(slider, &QSlider::valueChanged, this, &CAquariumSettingsDlg::OnHScroll);
        // While the views change by themselves the slider only shows them:
        // a drag would be undone by the next step of the sweep.
        connect(autoViews, &QCheckBox::toggled, slider, [slider](bool on) { slider->setEnabled(!on); });
        slider->setAccessibleName(tr("%1 to %2").arg(tr(h.low), tr(h.high)));
        // The end labels stand on the slider's middle line.
        for (QLabel* end : {label(h.low, 60, h.y), label(h.high, 150, h.y)})
            end->move(end->x(), slider->geometry().center().y() - (end->height() - 1) / 2);
    }

    auto* link = new CHyperlinkText(this);
    name(link, kHyperlink);
    link->PlaceIn(units.Rect(9, 226, 92, 8));

    // Tab walks the shown controls column by column, left to right: the
    // left sliders, the colour group, the views group, the right sliders,
    // then the link below them.
    const int tabOrder[] = {kSoundSlider,  kFogSlider,   kFrontFix,     kFrontColour,
                            kFrontAuto,    kLockFore,    kAutoViews,    kViewsLeftRight,
                            kViewsNearFar, kLightSlider, kBubbleSlider, kHyperlink};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(GetDlgItem(tabOrder[i - 1]), GetDlgItem(tabOrder[i]));

    for (int background = 0; background < 4; ++background) {
        auto* picture = new QLabel(this);
        name(picture, kPreviews[background]);
        units.Place(picture, kPreviewX, kPreviewY, kPreviewWidth, kPreviewHeight);
        picture->setFrameShape(QFrame::Box);
        picture->hide(); // its picture is made when it is first shown
        picture->setAccessibleName(tr("Background picture %1").arg(background + 1));
    }

    // The background picker's arrows, the about buttons and the plain push
    // buttons exist but are never shown.
    for (const auto& [id, text] : {std::pair{kPreviousBackground, "<<"}, std::pair{kNextBackground, ">>"}}) {
        auto* arrow = new CPictureButton(QString::fromLatin1(text), this);
        name(arrow, id)->hide();
    }
    for (const int id : {kAbout1, kAbout2}) {
        auto* about = new CPictureButton(QString(), this);
        about->setIcon(LoadAquariumDialogIcon(138, devicePixelRatioF()));
        name(about, id)->hide();
    }
    const struct {
        int id;
        const char* text;
        void (CAquariumSettingsDlg::*command)();
    } pushes[] = {{kReload, "R", &CAquariumSettingsDlg::LoadFromFile},
                  {kWrite, "W", &CAquariumSettingsDlg::SaveToFile},
                  {kOk, QT_TR_NOOP("OK"), &QDialog::accept},
                  {kCancel, QT_TR_NOOP("Cancel"), &QDialog::reject},
                  {kPlay, QT_TR_NOOP("Play"), nullptr}};
    for (const auto& p : pushes) {
        auto* button = new QPushButton(tr(p.text), this);
        button->setAutoDefault(false);
        name(button, p.id)->hide();
        if (p.command != nullptr)
            connect(button, &QPushButton::clicked, this, p.command);
    }
}

void CAquariumSettingsDlg::OnInitDialog() {
    // Ranges are set with the sliders; first positions here.
    SetSliderPosition(VerticalSlider(kBubbleSlider), bubbleCount);
    SetSliderPosition(VerticalSlider(kSoundSlider), soundLevel);
    SetSliderPosition(VerticalSlider(kFogSlider), fogLevel);
    SetSliderPosition(VerticalSlider(kLightSlider), lightLevel);
    SetSliderPosition(HorizontalSlider(kViewsLeftRight), 3500);
    SetSliderPosition(HorizontalSlider(kViewsNearFar), 1000);

    // Centred on the screen the aquarium fills.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->geometry().center() - rect().center());

    Swatch(kFrontColour)->SetColor(0);
    Swatch(kBackColour)->SetColor(0xFFFFFF);
    for (const int id : {kFrontColour1, kFrontColour2, kBackColour1, kBackColour2})
        Swatch(id)->SetColor(0);
    for (const int id : {kFrontGradual, kFrontFix, kLockFore, kBackFix, kBackGradual, kLockBack})
        Check(id)->SetCheck(false);
    for (const int id : {kFrontAuto, kBackAuto, kShowWater, kShowLights, kShowTerra})
        Check(id)->SetCheck(true);
    for (const int id : kFrontModes)
        Check(id)->SetColors(65280, 0);
    for (const int id : kBackModes)
        Check(id)->SetColors(65280, 0);
    for (const int id : {kLockFore, kLockBack, kShowWater, kShowLights, kShowTerra})
        Check(id)->SetIcons(kCheckedBoxIcon, kUncheckedBoxIcon);

    LoadFromFile();
    ShowBackgroundPreview();
    saveTimer.start(kSavePeriodMs, Qt::PreciseTimer, this);
}

void CAquariumSettingsDlg::LoadFromFile() {
    const AquariumSettingsBlock v = ReadAquariumSection(IniFile(GetSettingsFilePath()));

    const std::pair<int, std::int32_t> switches[] = {{kShowWater, v.Show_Water},
                                                     {kShowLights, v.Show_Light},
                                                     {kShowTerra, v.Show_Terra},
                                                     {kLockFore, v.CHECK_LOCKFORE},
                                                     {kLockBack, v.CHECK_LOCKBACK}};
    for (const auto& [id, value] : switches)
        Check(id)->SetCheck(value == 1);
    // Each mode key that holds 1 selects its mode, so the later one wins;
    // with none at 1 the group keeps what it had.
    const std::pair<int, std::int32_t> modes[] = {
        {kFrontFix, v.FRONT_GUDING}, {kFrontGradual, v.FRONT_MANJIANBIAN}, {kFrontAuto, v.FRONT_AUTOJIANBIAN},
        {kBackFix, v.BACK_GUDING},   {kBackGradual, v.BACK_MANJIANBIAN},   {kBackAuto, v.BACK_AUTOJIANBIAN}};
    for (const auto& [id, value] : modes)
        if (value == 1)
            OnModeCommand(id);

    const std::pair<ColorRef*, std::pair<int, std::int32_t>> colours[] = {
        {&frontColour, {kFrontColour, v.FRONTCOLOR}},     {&frontColour1, {kFrontColour1, v.FRONT_COLOR1}},
        {&frontColour2, {kFrontColour2, v.FRONT_COLOR2}}, {&backColour, {kBackColour, v.BACKCOLOR}},
        {&backColour1, {kBackColour1, v.BACK_COLOR1}},    {&backColour2, {kBackColour2, v.BACK_COLOR2}}};
    for (const auto& [field, control] : colours) {
        *field = static_cast<ColorRef>(control.second);
        Swatch(control.first)->SetColor(*field);
    }

    LightCyclePhase = v.LOCKFORE_ROT;
    BackCyclePhase = v.LOCKBACK_ROT;

    soundLevel = v.YINLIANG;
    bubbleCount = v.QIPAONUM;
    fogLevel = v.FOGNONGDU;
    lightLevel = v.LIGHTQIANGDU;
    viewsLeftRight = v.VIEWSLEFTRIGHT;
    viewsNearFar = v.VIEWSNEARFAR;
    SetSliderPosition(VerticalSlider(kSoundSlider), soundLevel);
    SetSliderPosition(VerticalSlider(kBubbleSlider), bubbleCount);
    SetSliderPosition(VerticalSlider(kFogSlider), fogLevel);
    SetSliderPosition(VerticalSlider(kLightSlider), lightLevel);
    SetSliderPosition(HorizontalSlider(kViewsLeftRight), viewsLeftRight);
    SetSliderPosition(HorizontalSlider(kViewsNearFar), viewsNearFar);

    background = v.BACKGROUND;
    ShowBackgroundPreview();

    autoView = v.CHECK_VIEWS;
    static_cast<QCheckBox*>(GetDlgItem(kAutoViews))->setChecked(autoView == 1);
}

void CAquariumSettingsDlg::SaveToFile() {
    if (saving)
        return; // the storage-directory error box of the running save is still open
    saving = true;
    const std::string path = GetSettingsFilePath();

    AquariumSettingsBlock v{};
    const std::pair<std::int32_t AquariumSettingsBlock::*, int> checks[] = {
        {&AquariumSettingsBlock::Show_Water, kShowWater},
        {&AquariumSettingsBlock::Show_Light, kShowLights},
        {&AquariumSettingsBlock::Show_Terra, kShowTerra},
        {&AquariumSettingsBlock::FRONT_GUDING, kFrontFix},
        {&AquariumSettingsBlock::FRONT_MANJIANBIAN, kFrontGradual},
        {&AquariumSettingsBlock::FRONT_AUTOJIANBIAN, kFrontAuto},
        {&AquariumSettingsBlock::CHECK_LOCKFORE, kLockFore},
        {&AquariumSettingsBlock::BACK_GUDING, kBackFix},
        {&AquariumSettingsBlock::BACK_MANJIANBIAN, kBackGradual},
        {&AquariumSettingsBlock::BACK_AUTOJIANBIAN, kBackAuto},
        {&AquariumSettingsBlock::CHECK_LOCKBACK, kLockBack}};
    for (const auto& [field, id] : checks)
        v.*field = Check(id)->GetCheck() ? 1 : 0;
    v.FRONTCOLOR = static_cast<std::int32_t>(frontColour);
    v.FRONT_COLOR1 = static_cast<std::int32_t>(frontColour1);
    v.FRONT_COLOR2 = static_cast<std::int32_t>(frontColour2);
    v.BACKCOLOR = static_cast<std::int32_t>(backColour);
    v.BACK_COLOR1 = static_cast<std::int32_t>(backColour1);
    v.BACK_COLOR2 = static_cast<std::int32_t>(backColour2);
    v.LOCKFORE_ROT = LightCyclePhase;
    v.LOCKBACK_ROT = BackCyclePhase;
    v.YINLIANG = soundLevel;
    v.QIPAONUM = bubbleCount;
    v.BACKGROUND = background;
    v.FOGNONGDU = fogLevel;
    v.LIGHTQIANGDU = lightLevel;
    v.CHECK_VIEWS = static_cast<QCheckBox*>(GetDlgItem(kAutoViews))->isChecked() ? 1 : 0;
    v.VIEWSLEFTRIGHT = viewsLeftRight;
    v.VIEWSNEARFAR = viewsNearFar;

    // All 27 keys go into the document at once: one atomic replace of the
    // file, and no write at all when no value changed.
    IniFile file(path);
    WriteAquariumSection(file, v);
    file.Save();

    v.LOCKFORE_ROT = 0.0f; // the running cycle does not read them again
    v.LOCKBACK_ROT = 0.0f;
    ApplyAquariumSettings(v);
    saving = false;
}

QWidget* CAquariumSettingsDlg::GetDlgItem(int id) const {
    return findChild<QWidget*>(QString::number(id), Qt::FindDirectChildrenOnly);
}

CHoverCheck* CAquariumSettingsDlg::Check(int id) const {
    return static_cast<CHoverCheck*>(GetDlgItem(id));
}
CColorSwatch* CAquariumSettingsDlg::Swatch(int id) const {
    return static_cast<CColorSwatch*>(GetDlgItem(id));
}
CColorSlider* CAquariumSettingsDlg::VerticalSlider(int id) const {
    return static_cast<CColorSlider*>(GetDlgItem(id));
}
QSlider* CAquariumSettingsDlg::HorizontalSlider(int id) const {
    return static_cast<QSlider*>(GetDlgItem(id));
}

void CAquariumSettingsDlg::timerEvent(QTimerEvent* event) {
    if (event->timerId() == saveTimer.timerId())
        OnTimer();
    else
        QDialog::timerEvent(event);
}

// Every 100 ms: the view sliders follow the automatic sweep while it is on,
// then everything is saved.
void CAquariumSettingsDlg::OnTimer() {
    autoView = static_cast<QCheckBox*>(GetDlgItem(kAutoViews))->isChecked() ? 1 : 0;
    if (autoView == 1) {
        SetSliderPosition(HorizontalSlider(kViewsLeftRight), CurrentViewLeftRight);
        SetSliderPosition(HorizontalSlider(kViewsNearFar), CurrentViewNearFar);
    }
    SaveToFile();
}

// Any vertical slider: all four positions; the sound level applies at once,
// the others with the next save.
void CAquariumSettingsDlg::OnVScroll() {
    soundLevel = VerticalSlider(kSoundSlider)->value();
    bubbleCount = VerticalSlider(kBubbleSlider)->value();
    fogLevel = VerticalSlider(kFogSlider)->value();
    lightLevel = VerticalSlider(kLightSlider)->value();
    SetAmbientVolume(soundLevel);
}

// Either view slider: the stored views, and the camera itself while the
// automatic sweep is off.
void CAquariumSettingsDlg::OnHScroll() {
    viewsLeftRight = HorizontalSlider(kViewsLeftRight)->value();
    viewsNearFar = HorizontalSlider(kViewsNearFar)->value();
    if (autoView == 0) {
        CurrentViewNearFar = viewsNearFar;
        CurrentViewLeftRight = viewsLeftRight;
    }
}

// The close box saves once more; Escape (reject) ends the dialog without it.
void CAquariumSettingsDlg::closeEvent(QCloseEvent* event) {
    OnClose();
    QDialog::closeEvent(event);
}

void CAquariumSettingsDlg::OnClose() {
    SaveToFile();
}

void CAquariumSettingsDlg::OnModeCommand(int id) {
    const int* group = (id == kBackFix || id == kBackGradual || id == kBackAuto) ? kBackModes : kFrontModes;
    for (int i = 0; i < 3; ++i)
        Check(group[i])->SetCheck(group[i] == id);
}

// The colour chooser starts at the swatch's colour; a confirmed colour goes
// into the swatch and may select a colour mode.
void CAquariumSettingsDlg::OnColourSwatch(int id) {
    QColorDialog chooser(this);
    chooser.setWindowFlag(Qt::WindowStaysOnTopHint);
    chooser.setCurrentColor(ToQColor(Swatch(id)->Color()));
    if (chooser.exec() != QDialog::Accepted)
        return;
    const ColorRef colour = ToColorRef(chooser.selectedColor());
    ColorRef* fields[] = {&frontColour,  &backColour,  &frontColour1,
                          &frontColour2, &backColour1, &backColour2};
    *fields[id - kFrontColour] = colour;
    Swatch(id)->SetColor(colour);
    if (id == kFrontColour)
        OnModeCommand(kFrontFix);
    else if (id == kBackColour)
        OnModeCommand(kBackFix);
    else if (id == kBackColour1 || id == kBackColour2)
        OnModeCommand(kBackGradual);
}

// The preview for "BACKGROUND" 0..3, its picture made the first time it
// shows, and the arrows' states; any other value leaves the pictures as
// they are.
void CAquariumSettingsDlg::ShowBackgroundPreview() {
    if (background < 0 || background > 3)
        return;
    for (const int id : kPreviews)
        GetDlgItem(id)->hide();
    auto* shown = static_cast<QLabel*>(GetDlgItem(kPreviews[background]));
    if (shown->pixmap().isNull())
        shown->setPixmap(LoadBackgroundPreview(BackgroundPreviewBitmap(background),
                                               shown->contentsRect().size(), devicePixelRatioF()));
    shown->show();
    GetDlgItem(kNextBackground)->setEnabled(background < 3);
    GetDlgItem(kPreviousBackground)->setEnabled(background > 0);
}
