#include "audio/MusicPlaylist.h"

#include "platform/Random.h"
#include "settings/AquariumSettings.h"

void MusicPlaylist::ChooseTrack(int fallbackRow, bool pickedByUser) {
    const int rows = view.RowCount();
    if (rows == 0)
        return;
    const int selected = view.SelectedRow();
    if (selected >= 0 && (pickedByUser || MusicState != MusicPlaying))
        currentRow = selected;
    else if (MusicState == MusicPlaying && MusicPlayMode == RepeatOne && currentRow >= 0) {
        // the same track again
    } else if (MusicPlayMode == RandomOrder)
        currentRow = Rand() % rows; // may be the track that just played
    else if (MusicState == MusicPlaying && MusicPlayMode == RepeatAll && currentRow >= 0)
        currentRow = (currentRow + 1) % rows;
    else
        currentRow = fallbackRow;
    if (currentRow >= rows)
        currentRow = rows - 1; // rows were removed since

    player.Stop();
    player.Close();
    player.SetFileName(view.RowText(currentRow));
    player.Open();
    player.Seek(0);
    player.SetVolume(volume);
    view.SetTrackRange(player.GetLength());
    view.SetTrackPosition(0);
}

void MusicPlaylist::StartPlayback() {
    const int rows = view.RowCount();
    if (rows == 0)
        return;
    // An unplayable track is passed over where the mode moves on by itself;
    // after a whole round of them, or in Repeat One, the music stops.
    for (int tried = 1; !player.CanPlay(); ++tried) {
        if (MusicPlayMode == RepeatOne || tried >= rows) {
            StopPlayback();
            return;
        }
        MusicState = MusicPlaying; // so that the choice goes on from this row
        ChooseTrack(0, false);
    }
    MusicState = MusicPlaying;
    player.Play();
    PlayingRow = currentRow;
    view.RedrawPlayingRow();
    view.EnableEditing(false);
    view.SetOnOffChecked(true);
}

void MusicPlaylist::StopPlayback() {
    MusicState = MusicStopped;
    player.Stop();
    player.Seek(0);
    currentRow = -1;
    PlayingRow = -1;
    view.RedrawPlayingRow();
    view.ClearSelection();
    view.EnableEditing(true);
}

void MusicPlaylist::OnPlaylistTimer() {
    customMusicOn = view.OnOffChecked();
    if (MusicState != MusicPlaying)
        return;
    position = player.GetPosition();
    view.SetTrackPosition(position);
    // The player's own end signal: polled positions rarely equal the length
    // exactly, and a file may hold less sound than its header says.
    if (player.CanPlay() && player.Ended()) {
        ChooseTrack(0, false);
        StartPlayback();
    }
}

void MusicPlaylist::SetMusicVolume(int newVolume) {
    player.SetVolume(newVolume);
    volume = newVolume;
}

void MusicPlaylist::PlayCommand() {
    ChooseTrack(0, false);
    StartPlayback();
}

void MusicPlaylist::RowClicked() {
    if (view.SelectedRow() < 0)
        return;
    ChooseTrack(0, true);
    if (MusicState == MusicPlaying)
        StartPlayback();
}
