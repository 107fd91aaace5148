// The custom music dialog: the user's playlist, the play mode, the On/Off
// switch of the own music and its volume. Modeless; the application makes it
// when it is first shown and keeps it, hidden in between.
//
// The playlist (audio/MusicPlaylist.h) owns the tracks and the state, and
// the music session (ui/MusicSession.h) that holds it runs the player and
// the 200 ms poll whether the dialog exists or not; the dialog mirrors the
// playlist in its controls after every poll and sends it the user's
// commands. Made without a session, the dialog makes and starts one of its
// own. The state is saved in section "Custom Settings" whenever the dialog
// is hidden (Escape, the close box). The volume starts at the profile's
// "Volume" and is never saved.
#pragma once

#include "audio/CMusicPlayer.h"
#include "audio/MusicPlaylist.h"
#include "ui/MusicSession.h"
#include "ui/PlayOrderChecks.h"

#include <QDialog>
#include <QTimer>
#include <memory>

class CColorSlider;
class CPlaylistList;
class QLabel;
class QGroupBox;
class QPushButton;
class QScreen;
class QSlider;

class CCustomMusicDlg : public QDialog {
    Q_OBJECT

public:
    // Control ids of template 259.
    enum : int {
        IDC_ONOFF = 1011,
        IDC_MUSICLIST = 1016,
        IDC_ADDMUSIC = 1017,
        IDC_REMOVE = 1018,
        IDC_REMOVEALL = 1019,
        IDC_PLAY = 1021,
        IDC_STOP = 1022,
        IDC_REPEATONE = PlayOrderChecks::kRepeatOneId,
        IDC_REPEATALL = PlayOrderChecks::kRepeatAllId,
        IDC_RANDOM = PlayOrderChecks::kRandomId,
        IDC_VOLUME = 1007,
        IDC_TRACKPOS = 1006,
        IDC_MEDIAHOST = 1034,
    };
    static constexpr int kPollMs = MusicSession::kPollMs;

    // Creates the dialog hidden over the application's music session.
    explicit CCustomMusicDlg(MusicSession& session, QWidget* parent = nullptr);
    // The same over a session of its own, started here.
    explicit CCustomMusicDlg(QWidget* parent = nullptr);
    ~CCustomMusicDlg() override;

    // Command 1050: centred on the screen (null: the primary one), shown.
    void ShowCentred(const QScreen* screen = nullptr);

    void LoadPlaylist();
    void SavePlaylist();

    MusicPlaylist& Playlist() { return playlist; }
    // The control with the given template id (tests and the look of the dialog).
    QWidget* Control(int id) const;

protected:
    void accept() override {} // Enter does nothing
    void reject() override;   // Escape: hide, then save
    void closeEvent(QCloseEvent* event) override;

private:
    CCustomMusicDlg(std::unique_ptr<MusicSession> own, MusicSession* shared, QWidget* parent);
    void OnInitDialog();
    void WidenButtonColumn();
    // The message map.
    void OnAddMusic();
    void OnRemove();
    void OnRemoveAll();
    void OnPlay();
    void OnStop();
    void OnOnOff();
    void OnPlayMode(int mode);
    void OnListClick();
    void OnVolumeScroll(int position);

    // Redraws the controls from the playlist: the rows only when they
    // changed, the rest when it differs from what they show.
    void UpdateControls();
    void UpdateRows();
    // The list's selection into the playlist.
    void TakeSelection();

    std::unique_ptr<MusicSession> ownSession; // made without the application's
    MusicSession& session;
    MusicPlaylist& playlist;
    std::uint64_t shownRowsRevision = ~std::uint64_t{0};

    // Children, owned by Qt parentage.
    QLabel* mediaHost = nullptr; // 1034, hidden
    PlayOrderChecks checks;      // On/Off (1011) and the three play modes
    CPlaylistList* list = nullptr;
    QSlider* trackPosition = nullptr; // 1006, hidden
    CColorSlider* volumeSlider = nullptr;
    QGroupBox* volumeBox = nullptr;
    QPushButton* addMusic = nullptr;
    QPushButton* remove = nullptr;
    QPushButton* removeAll = nullptr;
    QPushButton* play = nullptr;
    QPushButton* stop = nullptr;
};
