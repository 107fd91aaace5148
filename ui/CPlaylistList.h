// The playlist: a list in report view (QTreeWidget with flat rows) that draws
// the row now playing in green. The dialog tells it which row that is.
#pragma once

#include <QTreeWidget>

class CPlaylistList : public QTreeWidget {
    Q_OBJECT
public:
    explicit CPlaylistList(QWidget* parent = nullptr);

    // A dark green: 5 : 1 against the list's sand background.
    static inline const QColor kPlayingColour{0, 80, 0};

    // The row drawn green, -1 for none; repaints when it moved.
    void SetPlayingRow(int row);
    int PlayingRow() const { return playingRow; }

private:
    int playingRow = -1;
};
