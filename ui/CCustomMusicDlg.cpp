#include "ui/CCustomMusicDlg.h"

#include "platform/MessageBox.h"
#include "platform/qt/FileNameText.h"
#include "platform/qt/KeyboardFocus.h"
#include "settings/AquariumSettings.h"
#include "ui/CColorSlider.h"
#include "ui/CHoverCheck.h"
#include "ui/CPlaylistList.h"
#include "ui/CaptionRoom.h"
#include "ui/ColorRef.h"
#include "ui/DialogPlacement.h"
#include "ui/DialogUnits.h"
#include "ui/FileChooserDialog.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <algorithm>
#include <utility>

namespace {

constexpr ColorRef kListBackground = 0x82B8CF; // sand
constexpr ColorRef kListText = 0xFF0000;       // blue
constexpr int kButtonPadding = 4;              // pixels between a push button's caption and each side

std::unique_ptr<MusicSession> StartedSession() {
    auto session = std::make_unique<MusicSession>();
    session->Start();
    return session;
}

} // namespace

CCustomMusicDlg::CCustomMusicDlg(QWidget* parent) : CCustomMusicDlg(StartedSession(), nullptr, parent) {}

CCustomMusicDlg::CCustomMusicDlg(MusicSession& shared, QWidget* parent)
    : CCustomMusicDlg(nullptr, &shared, parent) {}

CCustomMusicDlg::CCustomMusicDlg(std::unique_ptr<MusicSession> own, MusicSession* shared, QWidget* parent)
    : QDialog(parent), ownSession(std::move(own)), session(ownSession ? *ownSession : *shared),
      playlist(session.Playlist()) {
    setWindowTitle(tr("Custom Music - Vornarium 1.0"));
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
        du.Place(new QGroupBox(tr(title), this), x, y, w, h);
    };
    auto button = [&](QPushButton*& target, const char* text, int x, int y) {
        target = new QPushButton(tr(text), this);
        target->setAutoDefault(false); // Enter presses nothing
        du.Place(target, x, y, 38, 11);
    };
    auto check = [&](CHoverCheck*& target, const char* text, int x, int y, int w, int h) {
        target = new CHoverCheck(tr(text), this);
        du.Place(target, x, y, w, h);
    };
    group(QT_TR_NOOP("Use your own music"), 10, 10, 79, 22);
    group(QT_TR_NOOP("Play Modes"), 95, 10, 212, 22);
    volumeBox = new QGroupBox(tr("Volume"), this);
    du.Place(volumeBox, 270, 113, 38, 26);
    check(checks.ownList, QT_TR_NOOP("On/Off"), 17, 19, 54, 12);
    check(checks.repeatOne, QT_TR_NOOP("Repeat One"), 100, 20, 58, 8);
    check(checks.repeatAll, QT_TR_NOOP("Repeat All"), 186, 20, 53, 8);
    check(checks.random, QT_TR_NOOP("Random "), 262, 20, 41, 8);
    list = new CPlaylistList(this);
    du.Place(list, 15, 44, 250, 95);
    button(addMusic, QT_TR_NOOP("Add Music"), 270, 44);
    button(remove, QT_TR_NOOP("Remove"), 270, 57);
    button(removeAll, QT_TR_NOOP("Remove All"), 270, 70);
    button(play, QT_TR_NOOP("Play"), 270, 83);
    button(stop, QT_TR_NOOP("Stop"), 270, 97);
    volumeSlider = new CColorSlider(Qt::Horizontal, this);
    du.Place(volumeSlider, 271, 122, 33, 13);
    WidenButtonColumn();
    GrowCaptionsIntoRoom(*this); // a translated caption may need more than the template gives
    trackPosition = new QSlider(Qt::Horizontal, this);
    du.Place(trackPosition, 227, 7, 36, 8);
    trackPosition->hide();
    mediaHost = new QLabel(QStringLiteral("Static"), this);
    du.Place(mediaHost, 196, 7, 24, 8);
    mediaHost->hide();
    volumeSlider->setAccessibleName(tr("Volume"));
    list->setAccessibleName(tr("Music List"));

    connect(addMusic, &QPushButton::clicked, this, &CCustomMusicDlg::OnAddMusic);
    connect(remove, &QPushButton::clicked, this, &CCustomMusicDlg::OnRemove);
    connect(removeAll, &QPushButton::clicked, this, &CCustomMusicDlg::OnRemoveAll);
    connect(play, &QPushButton::clicked, this, &CCustomMusicDlg::OnPlay);
    connect(stop, &QPushButton::clicked, this, &CCustomMusicDlg::OnStop);
    connect(checks.ownList, &CHoverCheck::clicked, this, &CCustomMusicDlg::OnOnOff);
    checks.ConnectOrders(this, [this](int mode) { OnPlayMode(mode); });
    connect(list, &QTreeWidget::itemClicked, this, &CCustomMusicDlg::OnListClick);
    connect(list, &QTreeWidget::itemSelectionChanged, this, &CCustomMusicDlg::TakeSelection);
    connect(volumeSlider, &QSlider::valueChanged, this, &CCustomMusicDlg::OnVolumeScroll);
    connect(&session, &MusicSession::polled, this, &CCustomMusicDlg::UpdateControls);

    OnInitDialog();
}

// The buttons right of the list grow to the right, all alike, where the
// widest caption needs more room than the template gives (the desktop's
// font may be wider than the one the template was drawn for); the volume
// box below them grows with them, and all stay inside the dialog, which
// widens with the column where a translated caption needs more than the room
// on its right.
void CCustomMusicDlg::WidenButtonColumn() {
    const QList<QPushButton*> column = {addMusic, remove, removeAll, play, stop};
    int needed = 0;
    for (const QPushButton* button : column)
        needed =
            std::max(needed, button->fontMetrics().horizontalAdvance(button->text()) + 2 * kButtonPadding);
    const int grow = needed - addMusic->width();
    if (grow <= 0)
        return;
    const int room = width() - kButtonPadding - addMusic->geometry().right() - 1;
    if (grow > room)
        setFixedSize(width() + grow - room, height());
    for (QPushButton* button : column)
        button->resize(button->width() + grow, button->height());
    for (QWidget* below : {static_cast<QWidget*>(volumeBox), static_cast<QWidget*>(volumeSlider)})
        below->resize(below->width() + grow, below->height());
}

// A session of its own stops its music as it goes.
CCustomMusicDlg::~CCustomMusicDlg() = default;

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
    list->setHeaderLabels({tr("Music List")});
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

    // The slider shows the volume the session plays at.
    const int volume = playlist.Volume();
    volumeSlider->setRange(0, 1000);
    // The keys move it as they move the aquarium dialog's sliders: an arrow
    // a fiftieth of the range, Page Up or Down a fifth.
    volumeSlider->setSingleStep(1000 / 50);
    volumeSlider->SetSpokenValue(
        [](int position) { return QStringLiteral("%1 %").arg(qRound(position / 10.0)); });
    volumeSlider->setPageStep(1000 / 5);
    volumeSlider->blockSignals(true); // the volume is set already
    volumeSlider->setValue(volume);
    volumeSlider->blockSignals(false);

    UpdateControls();
}

void CCustomMusicDlg::LoadPlaylist() {
    playlist.LoadMusicSettings();
    UpdateControls();
}

void CCustomMusicDlg::SavePlaylist() {
    playlist.SaveMusicSettings();
}

void CCustomMusicDlg::ShowCentred(const QScreen* on) {
    PlaceDialog(*this, on); // where it was left, else centred
    show();
    TakeKeyboard(*this);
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
    const std::vector<std::string>& rows = playlist.Rows();
    std::string chosen;
    if (ChooseFile(this, MusicChooser(), rows.empty() ? std::string() : rows.back(), chosen))
        playlist.AddTrack(chosen);
    UpdateControls();
}

void CCustomMusicDlg::OnRemove() {
    TakeSelection();
    playlist.RemoveSelectedTrack();
    UpdateControls();
}

void CCustomMusicDlg::OnRemoveAll() {
    playlist.RemoveAllTracks();
    UpdateControls();
}

void CCustomMusicDlg::OnPlay() {
    TakeSelection();
    playlist.PlayCommand();
    UpdateControls();
}

void CCustomMusicDlg::OnStop() {
    playlist.StopPlayback();
    UpdateControls();
}

// The button has toggled itself.
void CCustomMusicDlg::OnOnOff() {
    TakeSelection();
    playlist.SwitchOwnMusic(checks.ownList->GetCheck());
    UpdateControls();
}

// Exactly one mode button stays checked: the one clicked.
void CCustomMusicDlg::OnPlayMode(int mode) {
    playlist.SetPlayMode(mode);
    UpdateControls();
}

void CCustomMusicDlg::OnListClick() {
    TakeSelection();
    playlist.RowClicked();
    UpdateControls();
}

void CCustomMusicDlg::OnVolumeScroll(int position) {
    playlist.SetMusicVolume(position);
}

void CCustomMusicDlg::TakeSelection() {
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    playlist.selectedRow = selected.isEmpty() ? -1 : selected.first().row();
}

void CCustomMusicDlg::UpdateControls() {
    const QSignalBlocker mirroring(list); // the selection shown is the playlist's already
    UpdateRows();
    const QModelIndexList selected = list->selectionModel()->selectedRows();
    const int shownSelection = selected.isEmpty() ? -1 : selected.first().row();
    if (shownSelection != playlist.selectedRow) {
        list->clearSelection();
        if (QTreeWidgetItem* item = list->topLevelItem(playlist.selectedRow))
            item->setSelected(true);
    }
    list->SetPlayingRow(playlist.PlayingRow());
    for (QPushButton* button : {addMusic, remove, removeAll, play})
        button->setEnabled(playlist.EditingEnabled());
    if (checks.ownList->GetCheck() != playlist.OwnMusic())
        checks.ownList->SetCheck(playlist.OwnMusic());
    checks.ShowOrder(playlist.PlayMode());
    if (trackPosition->maximum() != playlist.TrackLength())
        trackPosition->setRange(0, playlist.TrackLength());
    trackPosition->setValue(playlist.Position());
}

// A row shows the track's name as text; the playlist keeps its bytes.
void CCustomMusicDlg::UpdateRows() {
    if (shownRowsRevision == playlist.RowsRevision())
        return;
    shownRowsRevision = playlist.RowsRevision();
    list->clear();
    QList<QTreeWidgetItem*> items;
    items.reserve(playlist.RowCount());
    for (const std::string& track : playlist.Rows()) {
        const QString text = FileNameText(track);
        auto* item = new QTreeWidgetItem({text});
        item->setToolTip(0, text);
        items.append(item);
    }
    list->addTopLevelItems(items); // at once: one layout for a long list
}
