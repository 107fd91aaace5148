/*
 * Turns a ChooserKind record, made by MusicChooser or PictureChooser, into the settings of a file
 * dialog. ChooserFilters derives the filter lines and ChooserFolder the start folder, and
 * SetUpChooser puts both on a QFileDialog. The functions keep no state between calls.
 * ChooserFolder asks the file system while it runs, so a folder that answers slowly holds up its
 * caller.
 */
#include "ui/FileChooser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>

ChooserKind MusicChooser() {
    // What the FFmpeg decoder plays: the sound of MPEG videos too.
    return {QCoreApplication::translate("FileChooser", "Choose a music file to add"),
            QCoreApplication::translate("FileChooser", "Music files"),
            {"mp3", "wav", "ogg", "oga", "flac", "mpeg", "mpg"},
            QStandardPaths::MusicLocation};
}

ChooserKind PictureChooser() {
    // What the slideshow's picture decoder reads.
    return {QCoreApplication::translate("FileChooser", "Choose a picture to add"),
            QCoreApplication::translate("FileChooser", "Pictures"),
            {"jpg", "jpeg", "png", "bmp"},
            QStandardPaths::PicturesLocation};
}

QStringList ChooserFilters(const ChooserKind& kind) {
    QStringList patterns;
    for (const QString& extension : kind.extensions)
        patterns << QStringLiteral("*.") + extension << QStringLiteral("*.") + extension.toUpper();
    // The order counts: CFileChooserDlg fills its combo box with these two and takes index 1 to
    // mean all files.
    return {kind.filterName + QStringLiteral(" (") + patterns.join(' ') + ')',
            QCoreApplication::translate("FileChooser", "All files (*)")};
}

QString ChooserFolder(const ChooserKind& kind, const std::string& lastFile) {
    if (!lastFile.empty()) {
        const QFileInfo last(QFile::decodeName(QByteArray::fromStdString(lastFile)));
        // Tests the folder and not the file, so a last file that has since been deleted still
        // leads back to where it was.
        if (last.dir().exists())
            return last.dir().absolutePath();
    }
    // QStandardPaths answers the home folder where the user has no such folder.
    for (const QString& folder : QStandardPaths::standardLocations(kind.firstFolder))
        if (QDir(folder).exists())
            return folder;
    return QDir::homePath();
}

void SetUpChooser(QFileDialog& chooser, const ChooserKind& kind, const std::string& lastFile) {
    chooser.setWindowTitle(kind.title);
    chooser.setAcceptMode(QFileDialog::AcceptOpen);
    chooser.setFileMode(QFileDialog::ExistingFile);
    chooser.setNameFilters(ChooserFilters(kind));
    chooser.setDirectory(ChooserFolder(kind, lastFile));
}
