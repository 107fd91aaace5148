// The user's own music as the application holds it for the whole run: the
// player, the playlist over it (audio/MusicPlaylist.h) and the 200 ms poll
// that moves the playlist on (the next track, a track that cannot play, the
// On/Off switch published to the sound step) whether or not the music
// dialog exists. The dialog, made when it is first shown, mirrors the
// playlist and sends it the user's commands.
#pragma once

#include "audio/CMusicPlayer.h"
#include "audio/MusicPlaylist.h"

#include <QObject>
#include <QTimer>

class MusicSession : public QObject {
    Q_OBJECT

public:
    static constexpr int kPollMs = 200;

    MusicSession();
    ~MusicSession() override; // the music stops before the player goes
    MusicSession(const MusicSession&) = delete;
    MusicSession& operator=(const MusicSession&) = delete;

    // Repeat One, the player open without a track at the profile's
    // "Volume", then the saved playlist, started when the own music was on;
    // the poll runs from here on.
    void Start();

    CMusicPlayer& Player() { return player; }
    MusicPlaylist& Playlist() { return playlist; }

signals:
    // After every poll, for the dialog to show what changed.
    void polled();

private:
    CMusicPlayer player;
    MusicPlaylist playlist{player};
    QTimer timer;
};
