// The music playlist: the user's tracks, the On/Off switch of the own music,
// the play mode, which track plays next, when a track has ended, starting,
// stopping and the volume. It owns its rows (each a full path, as the file
// system's bytes) and its state; the custom music dialog
// (ui/CCustomMusicDlg.h) mirrors them in its controls and sends it the
// user's commands, and the player comes through MediaPlayer, so the logic
// runs without windows in tests.
//
// The dialog writes the list's selection into selectedRow before it sends a
// command and redraws its controls from the playlist afterwards (the rows
// only when RowsRevision has moved). The playlist publishes customMusicOn
// (the switch, on every poll) for the frame tick.
#pragma once

#include "settings/PlayOrder.h"

#include "audio/MediaPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

enum MusicStateValue { MusicPlaying = 0, MusicIdle = 1, MusicStopped = 2 };

class MusicPlaylist {
public:
    explicit MusicPlaylist(MediaPlayer& player) : player(player) {}
    MusicPlaylist(const MusicPlaylist&) = delete;
    MusicPlaylist& operator=(const MusicPlaylist&) = delete;

    // The list. AddTrack refuses a name with a line feed, which the
    // settings file could not keep, with a message; false then.
    bool AddTrack(const std::string& path);
    void SetTracks(std::vector<std::string> paths);
    // "Remove": the selected row, then the next choice; without a selected
    // row, the message "Please select an item from the music list!".
    void RemoveSelectedTrack();
    void RemoveAllTracks();

    // Picks the next track by mode and state and opens it, rewound, without
    // starting it. pickedByUser: a click on a list row.
    void ChooseTrack(int fallbackRow, bool pickedByUser);
    // Starts the opened track. An unplayable one stops the music in Repeat
    // One; Repeat All tries the following tracks for one round, Random each
    // remaining track once, in random order, before the music stops. Those
    // tries are the player's search (MediaPlayer::OpenFirstPlayable), which
    // the real player runs off this thread.
    void StartPlayback();
    // Stops and rewinds; no current row, no selection.
    void StopPlayback();
    void SetPlayMode(int mode) { MusicPlayMode = mode; }
    // The 200 ms poll: publishes the switch, follows the position and moves
    // on once the track has ended.
    void OnPlaylistTimer();
    // For the playing track and every later one.
    void SetMusicVolume(int newVolume);

    // The dialog's "Play" command, a click on a list row, and the On/Off
    // switch after it toggled itself.
    void PlayCommand();
    void RowClicked();
    void SwitchOwnMusic(bool on);

    // Section "Custom Settings": the load when the dialog is made (which
    // starts the music when it was on) and the save when it is hidden.
    void LoadMusicSettings();
    void SaveMusicSettings() const;

    const std::vector<std::string>& Rows() const { return rows; }
    int RowCount() const { return static_cast<int>(rows.size()); }
    // Moves on every change of the rows.
    std::uint64_t RowsRevision() const { return rowsRevision; }
    int selectedRow = -1; // the list's selection, -1 for none

    bool OwnMusic() const { return ownMusic; }
    int Position() const { return position; }
    int TrackLength() const { return trackLength; }
    int Volume() const { return volume; }
    int State() const { return MusicState; }
    int CurrentRow() const { return currentRow; }
    // The row shown as playing: set when playback starts, -1 after a stop.
    int PlayingRow() const { return playingRow; }
    int PlayMode() const { return MusicPlayMode; }
    // "Add Music", "Remove", "Remove All" and "Play" are off while playing.
    bool EditingEnabled() const { return MusicState != MusicPlaying; }

private:
    // Closes the previous track and opens row, rewound, at the volume.
    void OpenRow(int row);
    // StartPlayback's search for a playable track, resumed by the poll
    // while an open runs in the background.
    void ContinueStart();
    void RowsChanged() { ++rowsRevision; }

    MediaPlayer& player;
    std::vector<std::string> rows;
    std::uint64_t rowsRevision = 0;
    bool ownMusic = false; // the "On/Off" button
    int position = 0;      // ms, as last polled
    int trackLength = 0;   // ms, of the track opened last
    int volume = 1000;
    int MusicState = MusicIdle;
    int currentRow = -1;
    int playingRow = -1;
    int MusicPlayMode = RepeatOne;
    // The search of StartPlayback: the rows Random has not tried yet, the
    // rows handed to the player's search (searching until it answers), and
    // awaitingOpen while it waits for an open or the search to finish.
    std::vector<int> searchUntried;
    std::vector<int> searchRows;
    bool searching = false;
    bool awaitingOpen = false;
};
