// The playlist: a list in report view (QTreeWidget with flat rows) that draws
// the row now playing in green. The playing row is the process-wide
// PlayingRow (settings/AquariumSettings.h, -1 for none), read whenever the
// list paints; the list looks at it every 200 ms and repaints when it moved,
// so the player only has to set the value.
#pragma once

#include <QTreeWidget>

class CPlaylistList : public QTreeWidget {
    Q_OBJECT
public:
    explicit CPlaylistList(QWidget* parent = nullptr);

    static inline const QColor kPlayingColour{0, 160, 0};

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    int paintedPlayingRow = -1;
    int pollTimer = 0;
};
