// The playlist logic of the custom music dialog: which track plays next in
// each play mode, when a track has ended, starting, stopping and the volume.
// The tracks are the rows of the dialog's list (each row's text is a full
// path); the dialog lends its list and buttons through PlaylistView and the
// player through MediaPlayer, so the logic runs without windows in tests.
//
// Publishes customMusicOn (the On/Off button, every poll) and PlayingRow
// (the row playing now, -1 after a stop) for the frame tick and the list.
#pragma once

#include "settings/PlayOrder.h"

#include "audio/MediaPlayer.h"

#include <string>

// The dialog's side: its list of tracks and the controls the logic sets.
class PlaylistView {
public:
    virtual ~PlaylistView() = default;
    virtual int RowCount() const = 0;
    virtual std::string RowText(int row) const = 0;
    // The first selected row, or -1.
    virtual int SelectedRow() const = 0;
    virtual void ClearSelection() = 0;
    // PlayingRow has changed: repaint the rows.
    virtual void RedrawPlayingRow() = 0;
    // "Add Music", "Remove", "Remove All" and "Play".
    virtual void EnableEditing(bool enable) = 0;
    virtual bool OnOffChecked() const = 0;
    virtual void SetOnOffChecked(bool checked) = 0;
    // The hidden track-position slider.
    virtual void SetTrackRange(int lengthMs) = 0;
    virtual void SetTrackPosition(int ms) = 0;
};

enum MusicStateValue { MusicPlaying = 0, MusicIdle = 1, MusicStopped = 2 };

class MusicPlaylist {
public:
    MusicPlaylist(MediaPlayer& player, PlaylistView& view) : player(player), view(view) {}

    // Picks the next track by mode and state and opens it, rewound, without
    // starting it. pickedByUser: a click on a list row.
    void ChooseTrack(int fallbackRow, bool pickedByUser);
    // Starts the opened track. An unplayable one stops the music in Repeat
    // One; in the other modes the next tracks are tried, for one round.
    void StartPlayback();
    // Stops and rewinds; no current row.
    void StopPlayback();
    void SetPlayMode(int mode) { MusicPlayMode = mode; }
    // The 200 ms poll: publishes the switch, follows the position and moves
    // on once the track has ended.
    void OnPlaylistTimer();
    // For the playing track and every later one.
    void SetMusicVolume(int newVolume);

    // The dialog's "Play" command, and a click on a list row.
    void PlayCommand();
    void RowClicked();

    int Position() const { return position; }
    int Volume() const { return volume; }
    int State() const { return MusicState; }
    int CurrentRow() const { return currentRow; }
    int PlayMode() const { return MusicPlayMode; }

private:
    MediaPlayer& player;
    PlaylistView& view;
    int position = 0; // ms, as last polled
    int volume = 1000;
    int MusicState = MusicIdle;
    int currentRow = -1;
    int MusicPlayMode = RepeatOne;
};
