/*
 * Prepares the player before the playlist loads, then lets a timer drive the playlist.
 */
#include "ui/MusicSession.h"

#include "platform/Profile.h"
#include "settings/PlayOrder.h"

MusicSession::MusicSession() {
    connect(&timer, &QTimer::timeout, this, [this] {
        playlist.OnPlaylistTimer();
        emit polled();
    });
}

MusicSession::~MusicSession() {
    // The timer stops first, so that no poll reaches the closed player.
    timer.stop();
    player.Close();
}

void MusicSession::Start() {
    playlist.SetPlayMode(RepeatOne);
    player.SetFileName(std::string());
    player.Open();
    playlist.SetMusicVolume(GetProfileInt("Settings", "Volume", 1000));
    playlist.LoadMusicSettings();
    timer.start(kPollMs);
}
