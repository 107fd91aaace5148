#include "ui/CCustomMusicDlg.h"

#include "platform/IniFile.h"
#include "platform/MessageBox.h"
#include "platform/Profile.h"
#include "settings/AquariumSettings.h"
#include "ui/CColorSlider.h"
#include "ui/CHoverCheck.h"
#include "ui/CPlaylistList.h"
#include "ui/ColorRef.h"
#include "ui/DialogUnits.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <algorithm>

namespace {

constexpr const char* kSection = "Custom Settings";
constexpr ColorRef kListBackground = 0x82B8CF; // sand
constexpr ColorRef kListText = 0xFF0000;       // blue
constexpr int kButtonPadding = 4;              // pixels between a push button's caption and each side

bool IsOne(const IniFile& ini, const char* key) {
    return ProfileTextToInt(ini.Get(kSection, key)) == 1;
}

std::string ListKey(int row) {
    return "MusicList" + std::to_string(row);
}

} // namespace

CCustomMusicDlg::CCustomMusicDlg(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("Custom Music - Vornarium 1.0"));
    // A popup with caption, system menu and modal frame, above the topmost
    // aquarium; it never keeps the program from ending with the aquarium.
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setAttribute(Qt::WA_QuitOnClose, false);
    setModal(false);
    setFont(DialogFont());
    const DialogUnits du(font());
    setFixedSize(du.Size(317, 151));

    // Template 259, in its order; the group boxes first, so they lie beneath.
    auto group = [&](const char* title, int x, int y, int w, int h) {
        du.Place(new QGroupBox(QString::fromLatin1(title), this), x, y, w, h);
    };
    auto button = [&](QPushButton*& target, const char* text, int x, int y) {
        target = new QPushButton(QString::fromLatin1(text), this);
        target->setAutoDefault(false); // Enter presses nothing
        du.Place(target, x, y, 38, 11);
    };
    auto check = [&](CHoverCheck*& target, const char* text, int x, int y, int w, int h) {
        target = new CHoverCheck(QString::fromLatin1(text), this);
        du.Place(target, x, y, w, h);
    };
    group("Use your own music", 10, 10, 79, 22);
    group("Play Modes", 95, 10, 212, 22);
    volumeBox = new QGroupBox(QStringLiteral("Volume"), this);
    du.Place(volumeBox, 270, 113, 38, 26);
    check(checks.ownList, "On/Off", 17, 19, 54, 12);
    check(checks.repeatOne, "Repeat One", 100, 20, 58, 8);
    check(checks.repeatAll, "Repeat All", 186, 20, 53, 8);
    check(checks.random, "Random ", 262, 20, 41, 8);
    list = new CPlaylistList(this);
    du.Place(list, 15, 44, 250, 95);
    button(addMusic, "Add Music", 270, 44);
    button(remove, "Remove", 270, 57);
    button(removeAll, "Remove All", 270, 70);
    button(play, "Play", 270, 83);
    button(stop, "Stop", 270, 97);
    volumeSlider = new CColorSlider(Qt::Horizontal, this);
    du.Place(volumeSlider, 271, 122, 33, 13);
    WidenButtonColumn();
    trackPosition = new QSlider(Qt::Horizontal, this);
    du.Place(trackPosition, 227, 7, 36, 8);
    trackPosition->hide();
    mediaHost = new QLabel(QStringLiteral("Static"), this);
    du.Place(mediaHost, 196, 7, 24, 8);
    mediaHost->hide();
    volumeSlider->setAccessibleName(QStringLiteral("Volume"));
    list->setAccessibleName(QStringLiteral("Music List"));

    connect(addMusic, &QPushButton::clicked, this, &CCustomMusicDlg::OnAddMusic);
    connect(remove, &QPushButton::clicked, this, &CCustomMusicDlg::OnRemove);
    connect(removeAll, &QPushButton::clicked, this, &CCustomMusicDlg::OnRemoveAll);
    connect(play, &QPushButton::clicked, this, &CCustomMusicDlg::OnPlay);
    connect(stop, &QPushButton::clicked, this, &CCustomMusicDlg::OnStop);
    connect(checks.ownList, &CHoverCheck::clicked, this, &CCustomMusicDlg::OnOnOff);
    checks.ConnectOrders(this, [this](int mode) { OnPlayMode(mode); });
    connect(list, &QTreeWidget::itemClicked, this, &CCustomMusicDlg::OnListClick);
    connect(volumeSlider, &QSlider::valueChanged, this, &CCustomMusicDlg::OnVolumeScroll);
    connect(&timer, &QTimer::timeout, this, &CCustomMusicDlg::OnTimer);

    OnInitDialog();
}

// The buttons right of the list grow to the right, all alike, where the
// widest caption needs more room than the template gives (the desktop's
// font may be wider than the one the template was drawn for); the volume
// box below them grows with them, and all stay inside the dialog.
void CCustomMusicDlg::WidenButtonColumn() {
    const QList<QPushButton*> column = {addMusic, remove, removeAll, play, stop};
    int needed = 0;
    for (const QPushButton* button : column)
        needed =
            std::max(needed, button->fontMetrics().horizontalAdvance(button->text()) + 2 * kButtonPadding);
    const int grow =
        std::min(needed - addMusic->width(), width() - kButtonPadding - addMusic->geometry().right() - 1);
    if (grow <= 0)
        return;
    for (QPushButton* button : column)
        button->resize(button->width() + grow, button->height());
    for (QWidget* below : {static_cast<QWidget*>(volumeBox), static_cast<QWidget*>(volumeSlider)})
        below->resize(below->width() + grow, below->height());
}

// Stops the music before the player goes: the program is ending.
CCustomMusicDlg::~CCustomMusicDlg() {
    timer.stop();
    player.Close();
}

void CCustomMusicDlg::OnInitDialog() {
    // The list: sand-coloured, blue text, full-row selection, one row at a
    // time, no label editing, one centred column of 500 pixels.
    QPalette colours = list->palette();
    colours.setColor(QPalette::Base, ToQColor(kListBackground));
    colours.setColor(QPalette::AlternateBase, ToQColor(kListBackground));
    colours.setColor(QPalette::Text, ToQColor(kListText));
    list->setPalette(colours);
    list->setSelectionBehavior(QAbstractItemView::SelectRows);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list->setColumnCount(1);
    list->setHeaderLabels({QStringLiteral("Music List")});
    list->headerItem()->setTextAlignment(0, Qt::AlignCenter);
    // The column spans the whole list, and a long path is shortened in the
    // middle, where it differs least from its neighbours.
    list->header()->setStretchLastSection(true);
    list->header()->setSectionsMovable(false);
    list->setTextElideMode(Qt::ElideMiddle);
    list->setStyleSheet(
        QStringLiteral("QTreeView::item { border-bottom: 1px solid #a09070; }")); // grid lines

    // Check buttons: On/Off with its icon pair, the mode buttons green/black.
    checks.SetLook();
    checks.ownList->SetCheck(false);
    checks.ShowOrder(RepeatOne);
    playlist.SetPlayMode(RepeatOne);

    // The player starts empty at the profile's volume.
    const int volume = GetProfileInt("Settings", "Volume", 1000);
    player.SetFileName(std::string());
    player.Open();
    playlist.SetMusicVolume(volume);
    volumeSlider->setRange(0, 1000);
    volumeSlider->blockSignals(true); // the volume is set already
    volumeSlider->setValue(volume);
    volumeSlider->blockSignals(false);

    LoadPlaylist();
    timer.start(kPollMs);
}

void CCustomMusicDlg::LoadPlaylist() {
    const IniFile ini(GetSettingsFilePath());
    list->clear();
    checks.random->SetCheck(IsOne(ini, "RandomMusic"));
    checks.repeatAll->SetCheck(IsOne(ini, "CycMusic"));
    checks.repeatOne->SetCheck(IsOne(ini, "RepeatMusic"));
    checks.ownList->SetCheck(IsOne(ini, "OwnMusic"));
    const int count = ProfileTextToInt(ini.Get(kSection, "MusicSum"));
    for (int row = 0; row < count; ++row)
        AddRow(QString::fromStdString(ini.Get(kSection, ListKey(row))));

    if (!checks.random->GetCheck() && !checks.repeatAll->GetCheck() && !checks.repeatOne->GetCheck())
        checks.repeatOne->SetCheck(true);
    // Random wins over Repeat All, Repeat All over Repeat One.
    if (checks.random->GetCheck())
        OnPlayMode(RandomOrder);
    if (checks.repeatAll->GetCheck())
        OnPlayMode(RepeatAll);
    if (checks.repeatOne->GetCheck())
        OnPlayMode(RepeatOne);

    if (count > 0 && checks.ownList->GetCheck())
        OnPlay();
}

void CCustomMusicDlg::SavePlaylist() {
    IniFile ini(GetSettingsFilePath());
    ini.Set(kSection, "RandomMusic", checks.random->GetCheck() ? "1" : "0");
    ini.Set(kSection, "CycMusic", checks.repeatAll->GetCheck() ? "1" : "0");
    ini.Set(kSection, "RepeatMusic", checks.repeatOne->GetCheck() ? "1" : "0");
    ini.Set(kSection, "OwnMusic", checks.ownList->GetCheck() ? "1" : "0");
    const int count = RowCount();
    ini.Set(kSection, "MusicSum", std::to_string(count));
    for (int row = 0; row < count; ++row)
        ini.Set(kSection, ListKey(row), RowText(row)); // whole, in UTF-8
    ini.Save();
}

void CCustomMusicDlg::ShowCentred() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    move(screen.center() - rect().center());
    show();
    raise();
    activateWindow();
}

QWidget* CCustomMusicDlg::Control(int id) const {
    switch (id) {
    case IDC_ONOFF:
        return checks.ownList;
    case IDC_MUSICLIST:
        return list;
    case IDC_ADDMUSIC:
        return addMusic;
    case IDC_REMOVE:
        return remove;
    case IDC_REMOVEALL:
        return removeAll;
    case IDC_PLAY:
        return play;
    case IDC_STOP:
        return stop;
    case IDC_VOLUME:
        return volumeSlider;
    case IDC_TRACKPOS:
        return trackPosition;
    case IDC_MEDIAHOST:
        return mediaHost;
    default:
        return checks.Order(id);
    }
}

void CCustomMusicDlg::reject() {
    hide();
    SavePlaylist();
}

void CCustomMusicDlg::closeEvent(QCloseEvent* event) {
    event->ignore(); // the dialog lives on, hidden
    reject();
}

void CCustomMusicDlg::OnAddMusic() {
    const QString path = QFileDialog::getOpenFileName(
        this, QString(), QString(), QStringLiteral("(*.mp3;*.wav;*.mpeg;*.mpg) (*.mp3 *.wav *.mpeg *.mpg)"));
    if (!path.isEmpty())
        AddRow(path);
}

void CCustomMusicDlg::OnRemove() {
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessageBox("Please select an item from the music list!", "VornaFishScr");
        return;
    }
    delete list->takeTopLevelItem(row);
    list->clearSelection();
    playlist.ChooseTrack(0, false);
}

void CCustomMusicDlg::OnRemoveAll() {
    list->clear();
}

void CCustomMusicDlg::OnPlay() {
    playlist.PlayCommand();
}

void CCustomMusicDlg::OnStop() {
    playlist.StopPlayback();
}

void CCustomMusicDlg::OnOnOff() {
    if (checks.ownList->GetCheck())
        OnPlay();
    else if (playlist.State() == MusicPlaying)
        playlist.StopPlayback();
}

// Exactly one mode button stays checked: the one clicked.
void CCustomMusicDlg::OnPlayMode(int mode) {
    checks.ShowOrder(mode);
    playlist.SetPlayMode(mode);
}

void CCustomMusicDlg::OnListClick() {
    playlist.RowClicked();
}

void CCustomMusicDlg::OnVolumeScroll(int position) {
    playlist.SetMusicVolume(position);
}

void CCustomMusicDlg::OnTimer() {
    playlist.OnPlaylistTimer();
}

int CCustomMusicDlg::RowCount() const {
    return list->topLevelItemCount();
}

std::string CCustomMusicDlg::RowText(int row) const {
    const QTreeWidgetItem* item = list->topLevelItem(row);
    return item ? item->text(0).toStdString() : std::string();
}

int CCustomMusicDlg::SelectedRow() const {
    for (int row = 0; row < list->topLevelItemCount(); ++row)
        if (list->topLevelItem(row)->isSelected())
            return row;
    return -1;
}

void CCustomMusicDlg::ClearSelection() {
    list->clearSelection();
}

void CCustomMusicDlg::RedrawPlayingRow() {
    list->viewport()->update();
}

void CCustomMusicDlg::EnableEditing(bool enable) {
    for (QPushButton* button : {addMusic, remove, removeAll, play})
        button->setEnabled(enable);
}

bool CCustomMusicDlg::OnOffChecked() const {
    return checks.ownList->GetCheck();
}

void CCustomMusicDlg::SetOnOffChecked(bool checked) {
    checks.ownList->SetCheck(checked);
}

void CCustomMusicDlg::SetTrackRange(int lengthMs) {
    trackPosition->setRange(0, lengthMs);
    trackPosition->setValue(0);
}

void CCustomMusicDlg::SetTrackPosition(int ms) {
    trackPosition->setValue(ms);
}

void CCustomMusicDlg::AddRow(const QString& path) {
    auto* item = new QTreeWidgetItem(list, {path});
    item->setToolTip(0, path);
}
