// The file choosers of "Add Music" and "Add Image": a title that says what
// is chosen, a filter that shows every kind the player or the slideshow
// takes under a readable name (then "All files"), and a start folder: where
// the last file in the list came from, or the first time the user's own
// Music or Pictures folder (XDG user directories), else the home folder.
#pragma once

#include <QStandardPaths>
#include <QStringList>
#include <string>

class QFileDialog;

struct ChooserKind {
    QString title;
    QString filterName;     // "Music files", "Pictures"
    QStringList extensions; // without the dot, lower case
    QStandardPaths::StandardLocation firstFolder;
};

// The music player's kinds and the slideshow's.
ChooserKind MusicChooser();
ChooserKind PictureChooser();

// "Music files (*.mp3 *.MP3 ...)" and "All files (*)": both cases, since a
// file name's case counts on Linux.
QStringList ChooserFilters(const ChooserKind& kind);
// The folder the chooser opens in; lastFile is a path as the list keeps it
// (bytes), empty when the list is.
QString ChooserFolder(const ChooserKind& kind, const std::string& lastFile);

// Applies all of the above to an open-one-file chooser.
void SetUpChooser(QFileDialog& chooser, const ChooserKind& kind, const std::string& lastFile);
