// The file chooser of "Add Image" and "Add Music". Every look at the file
// system (the start folder, each folder's entries, their kinds) happens on
// a worker thread of its own, never on the thread that draws the tanks: a
// folder on a mount that stops answering leaves the chooser saying that it
// waits, and the fish swim on. A worker stuck in such a mount is left to
// itself; its answer, should it come, is thrown away.
//
// Names are the file system's bytes: each entry keeps its bytes and shows
// as text, so a name that is not UTF-8 is listed and chosen like any other.
#pragma once

#include "ui/FileChooser.h"

#include <QDialog>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
struct ChooserReplyLine;

// One entry of a folder as the worker found it.
struct ChooserEntry {
    std::string name; // bytes
    bool folder = false;
};

// What the worker reads: the entries of folder (hidden ones left out),
// folders first, each group sorted by name as shown; false with the reason
// when the folder cannot be read.
bool ListChooserFolder(const std::string& folder, std::vector<ChooserEntry>& entries, std::string& error);
// The first of candidates that is a folder ("/" when none is).
std::string FirstExistingFolder(const std::vector<std::string>& candidates);
// Whether name ends in ".ext" for one of extensions (without regard to case).
bool HasChooserExtension(const std::string& name, const QStringList& extensions);

class CFileChooserDlg : public QDialog {
    Q_OBJECT

public:
    CFileChooserDlg(const ChooserKind& kind, const std::string& lastFile, QWidget* parent = nullptr);
    ~CFileChooserDlg() override;

    // The chosen file's bytes, once accepted.
    const std::string& Chosen() const { return chosen; }
    // The folder shown (bytes), "" until the start folder is known.
    const std::string& Folder() const { return folder; }
    // True while the worker has not answered for the folder asked for.
    bool Waiting() const { return waiting; }
    QListWidget* List() const { return list; }
    QLineEdit* PathBox() const { return pathBox; }

    void accept() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Asks the worker for folder's entries (or, with start, for the first
    // existing of the start candidates and its entries).
    void Open(const std::string& folder);
    void OpenStart(const std::vector<std::string>& candidates);
    void Listed(unsigned long request, const std::string& folder, bool ok, bool file,
                const std::vector<ChooserEntry>& entries, const std::string& error);
    void ShowEntries();
    void OnActivated(QListWidgetItem* item);
    void OnPathEntered();
    void OnUp();
    void UpdateButtons();

    ChooserKind kind;
    std::string folder;
    std::string chosen;
    std::vector<ChooserEntry> entries;
    unsigned long request = 0; // the answer that counts
    bool waiting = false;
    QLineEdit* pathBox = nullptr;
    QPushButton* upButton = nullptr;
    QListWidget* list = nullptr;
    QComboBox* filter = nullptr;
    QLabel* status = nullptr;
    QPushButton* openButton = nullptr;
    class QTimer* slowTimer = nullptr;
    std::shared_ptr<ChooserReplyLine> line; // shared with the workers
};

// The desktop's own chooser through the XDG desktop portal where the
// session has one (platform/dbus/PortalFileChooser.h), else this one, modal
// over parent; true with the chosen file's bytes.
bool ChooseFile(QWidget* parent, const ChooserKind& kind, const std::string& lastFile, std::string& chosen);
