// The file chooser whose file-system work runs off the drawing thread (see
// the header).
#include "ui/FileChooserDialog.h"

#include "platform/dbus/PortalFileChooser.h"
#include "platform/qt/FileNameText.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QStyle>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <atomic>
#include <dirent.h>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>

namespace {

// How long a folder may take before the chooser says that it waits for it.
constexpr int kSlowFolderMs = 1500;

// Works on the text alone: "/music/a.mp3" gives "/music", while "/music" and a name without a
// slash both give "/".
std::string Parent(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos || slash == 0)
        return "/";
    return path.substr(0, slash);
}

// The root already ends in a slash, so "/" and "a.mp3" give "/a.mp3", not "//a.mp3".
std::string Join(const std::string& folder, const std::string& name) {
    return folder.empty() || folder.back() == '/' ? folder + name : folder + '/' + name;
}

// stat follows links, so a link to a folder counts as one. The call can block on a mount that does
// not answer, which is why it belongs on the worker.
bool IsFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

} // namespace

// The dialog's side of the worker's answers: once the dialog is gone, an
// answer that comes late (from a mount that answered again) goes nowhere.
struct ChooserReplyLine {
    // Guards dialog. The worker holds it from its null check until the answer is posted, and the
    // destructor takes it to clear the pointer, so the dialog cannot go away between the two.
    std::mutex lock;
    CFileChooserDlg* dialog = nullptr;
};

// Blocks for as long as the file system does. On false, entries is empty and error says why; on
// true, error is left untouched.
bool ListChooserFolder(const std::string& folder, std::vector<ChooserEntry>& entries, std::string& error) {
    entries.clear();
    const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* dir = fd < 0 ? nullptr : fdopendir(fd);
    if (dir == nullptr) {
        // The message is made before close, which may change errno. fdopendir takes over the
        // descriptor only when it succeeds, so after a failure it is still ours to close;
        // otherwise closedir does it.
        error = std::error_code(errno, std::generic_category()).message();
        if (fd >= 0)
            close(fd);
        return false;
    }
    while (const dirent* entry = readdir(dir)) {
        const std::string name = entry->d_name;
        // Leaves out "." and ".." along with the hidden files.
        if (name.empty() || name[0] == '.')
            continue;
        bool isFolder = entry->d_type == DT_DIR;
        // The directory entry does not settle these two: a link may lead to a folder, and some
        // file systems report no type. Flag 0 makes fstatat follow the link; a broken one fails
        // and is listed as a file.
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info {};
            isFolder = fstatat(dirfd(dir), entry->d_name, &info, 0) == 0 && S_ISDIR(info.st_mode);
        }
        entries.push_back({name, isFolder});
    }
    closedir(dir);
    // Folders come first, then names regardless of case. Names that differ only in case tie there,
    // so their bytes decide: "A.mp3" comes before "a.mp3", and the order is the same at each
    // listing.
    std::sort(entries.begin(), entries.end(), [](const ChooserEntry& a, const ChooserEntry& b) {
        if (a.folder != b.folder)
            return a.folder;
        const int order = FileNameText(a.name).compare(FileNameText(b.name), Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a.name < b.name;
    });
    return true;
}

std::string FirstExistingFolder(const std::vector<std::string>& candidates) {
    for (const std::string& candidate : candidates)
        if (!candidate.empty() && IsFolder(candidate))
            return candidate;
    return "/";
}

// Looks at what follows the last dot, in lower case to match the kinds' lists: "live.set.MP3" is
// tested as "mp3". A name without a dot never matches.
bool HasChooserExtension(const std::string& name, const QStringList& extensions) {
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string::npos)
        return false;
    const QString extension = QString::fromLatin1(name.substr(dot + 1).c_str()).toLower();
    return extensions.contains(extension);
}

CFileChooserDlg::CFileChooserDlg(const ChooserKind& chooserKind, const std::string& lastFile, QWidget* parent)
    : QDialog(parent), kind(chooserKind), line(std::make_shared<ChooserReplyLine>()) {
    line->dialog = this;
    // Above the topmost aquarium, as the dialog that opens it.
    setWindowFlags(Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowTitle(kind.title);
    resize(560, 420);

    // The list first: it has the keyboard when the chooser opens.
    list = new QListWidget(this);
    list->setAccessibleName(tr("Files"));
    pathBox = new QLineEdit(this);
    pathBox->setAccessibleName(tr("Folder"));
    upButton = new QPushButton(tr("Up"), this);
    // Keeps Enter from pressing Up in place of Open.
    upButton->setAutoDefault(false);
    filter = new QComboBox(this);
    filter->addItems(ChooserFilters(kind));
    filter->setAccessibleName(tr("Kinds of file"));
    status = new QLabel(this);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    openButton = buttons->button(QDialogButtonBox::Open);

    auto* top = new QHBoxLayout;
    top->addWidget(pathBox, 1);
    top->addWidget(upButton);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(filter, 1);
    bottom->addWidget(buttons);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(list, 1);
    layout->addWidget(status);
    layout->addLayout(bottom);

    slowTimer = new QTimer(this);
    slowTimer->setSingleShot(true);
    // The test matters when no worker could be started: the timer is still running then, and its
    // text would replace the error message.
    connect(slowTimer, &QTimer::timeout, this, [this] {
        if (waiting)
            status->setText(tr("Waiting for the folder to answer..."));
    });
    connect(buttons, &QDialogButtonBox::accepted, this, &CFileChooserDlg::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CFileChooserDlg::reject);
    connect(list, &QListWidget::itemActivated, this, &CFileChooserDlg::OnActivated);
    connect(list, &QListWidget::currentItemChanged, this, [this] { UpdateButtons(); });
    connect(pathBox, &QLineEdit::returnPressed, this, &CFileChooserDlg::OnPathEntered);
    connect(upButton, &QPushButton::clicked, this, &CFileChooserDlg::OnUp);
    // A new filter only shows the stored entries again; the folder is not read a second time.
    connect(filter, &QComboBox::currentIndexChanged, this, [this] { ShowEntries(); });

    // Where the last file came from, else the user's own folder of the
    // kind, else home: the worker finds the first that exists.
    std::vector<std::string> candidates;
    if (!lastFile.empty())
        candidates.push_back(Parent(lastFile));
    for (const QString& location : QStandardPaths::standardLocations(kind.firstFolder))
        candidates.push_back(QFile::encodeName(location).toStdString());
    candidates.push_back(QFile::encodeName(QDir::homePath()).toStdString());
    list->installEventFilter(this);
    list->setFocus();
    UpdateButtons();
    OpenStart(candidates);
}

// Waits for a worker that is just posting its answer; later ones find null. Answers already posted
// but not yet delivered are dropped by Qt along with their receiver.
CFileChooserDlg::~CFileChooserDlg() {
    const std::lock_guard guard(line->lock);
    line->dialog = nullptr;
}

// Several candidates mean a start folder, of which the first existing one is taken. A single
// candidate is a path the user asked for, which may also turn out to be a file or nothing at all.
void CFileChooserDlg::OpenStart(const std::vector<std::string>& candidates) {
    // Each request gets a new number, by which Listed tells the current answer from one that was
    // overtaken.
    const unsigned long id = ++request;
    waiting = true;
    status->setText(QString());
    slowTimer->start(kSlowFolderMs);
    try {
        // Captures copies and the shared reply line but not this: the detached thread may be stuck
        // in a dead mount long after the dialog is gone.
        std::thread([line = line, id, candidates] {
            const std::string start = FirstExistingFolder(candidates);
            std::vector<ChooserEntry> found;
            std::string error;
            bool ok = false, file = false;
            if (candidates.size() == 1 && !IsFolder(candidates[0])) {
                struct stat info {};
                file = stat(candidates[0].c_str(), &info) == 0; // a typed file's name
                error = std::error_code(file ? ENOTDIR : ENOENT, std::generic_category()).message();
            } else {
                ok = ListChooserFolder(start, found, error);
            }
            // For a typed path that does not exist, start has fallen back to "/", but the message
            // must name what was typed, so "/no/such" is reported as itself.
            const std::string listed = file || !ok ? candidates[0] : start;
            const std::lock_guard guard(line->lock);
            // Queued, so that Listed runs on the dialog's own thread, where widgets may be
            // touched, and after this lock has been released.
            if (line->dialog != nullptr)
                QMetaObject::invokeMethod(
                    line->dialog,
                    [dialog = line->dialog, id, listed, ok, file, found, error] {
                        dialog->Listed(id, listed, ok, file, found, error);
                    },
                    Qt::QueuedConnection);
        }).detach();
    } catch (const std::system_error&) {
        waiting = false;
        status->setText(tr("The folder cannot be read now."));
    }
}

void CFileChooserDlg::Open(const std::string& path) {
    OpenStart({path});
}

void CFileChooserDlg::Listed(unsigned long answered, const std::string& listedFolder, bool ok, bool file,
                             const std::vector<ChooserEntry>& found, const std::string& error) {
    // If request 2 is still out when request 3 is made, the answer to 2 stops here and leaves
    // waiting and the timer to request 3.
    if (answered != request)
        return; // the user has gone on to another folder meanwhile
    waiting = false;
    slowTimer->stop();
    if (file) { // a file's name typed into the path box
        chosen = listedFolder;
        // The base class's accept, since our own would activate the list's current item instead of
        // taking the typed file. The kind's extensions are not checked for a typed name.
        QDialog::accept();
        return;
    }
    // A failure leaves folder, entries and the list as they were, so the user can go on from the
    // last folder that opened.
    if (!ok) {
        status->setText(
            tr("Cannot open %1: %2").arg(FileNameText(listedFolder), QString::fromStdString(error)));
        if (folder.empty()) { // the start folder itself: show the root
            // Set before the root is asked for, so that a root that fails too does not ask for
            // itself again and again.
            folder = "/";
            Open("/");
        }
        return;
    }
    status->setText(QString());
    folder = listedFolder;
    entries = found;
    pathBox->setText(FileNameText(folder));
    ShowEntries();
}

// Rebuilds the list from entries. Folders pass either filter, or the user could not reach files
// further down.
void CFileChooserDlg::ShowEntries() {
    list->clear();
    const bool everything = filter->currentIndex() == 1;
    for (const ChooserEntry& entry : entries) {
        if (!entry.folder && !everything && !HasChooserExtension(entry.name, kind.extensions))
            continue;
        auto* item = new QListWidgetItem(FileNameText(entry.name) + (entry.folder ? "/" : ""), list);
        // Keeps the name's own bytes for opening the file, since the text on show is converted and
        // has a slash added for folders.
        item->setData(Qt::UserRole, QByteArray::fromStdString(entry.name));
        item->setData(Qt::UserRole + 1, entry.folder);
        item->setIcon(style()->standardIcon(entry.folder ? QStyle::SP_DirIcon : QStyle::SP_FileIcon));
    }
    // With a first row chosen, Open and Enter work at once. An empty folder has no current row and
    // leaves Open disabled.
    if (list->count() > 0)
        list->setCurrentRow(0);
    UpdateButtons();
}

// A folder is opened in the dialog, which stays up; a file becomes the choice and closes it.
void CFileChooserDlg::OnActivated(QListWidgetItem* item) {
    if (item == nullptr)
        return;
    const std::string name = item->data(Qt::UserRole).toByteArray().toStdString();
    if (item->data(Qt::UserRole + 1).toBool()) {
        Open(Join(folder, name));
        return;
    }
    chosen = Join(folder, name);
    QDialog::accept();
}

// Typing a name or a path in the list starts it in the path box, as in
// other choosers; the keys that move in the list stay with it.
bool CFileChooserDlg::eventFilter(QObject* watched, QEvent* event) {
    if (watched == list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Enter and Escape carry text as well, but control characters, so isPrint leaves them to
        // the list. Shift is not excluded, so capitals pass.
        const bool printable = !text.isEmpty() && text.at(0).isPrint() &&
                               !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (printable) {
            pathBox->clear();
            pathBox->setFocus();
            pathBox->insert(text);
            // Taken here, so the list does not also use the key for its own search by first
            // letters.
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void CFileChooserDlg::OnPathEntered() {
    // Typed text names bytes as the file system spells them in UTF-8; the
    // worker says whether it is a folder, and a file is taken as chosen.
    const std::string typed = QFile::encodeName(pathBox->text()).toStdString();
    if (typed.empty())
        return;
    // A relative entry counts from the folder on show: "live/a.mp3" typed in "/music" becomes
    // "/music/live/a.mp3".
    const std::string path = typed[0] == '/' ? typed : Join(folder, typed);
    Open(path);
}

void CFileChooserDlg::OnUp() {
    // folder is empty until the first listing arrives, and there is nothing above the root.
    if (!folder.empty() && folder != "/")
        Open(Parent(folder));
}

void CFileChooserDlg::accept() {
    QListWidgetItem* item = list->currentItem();
    // Enter in the path box or the list also presses the default button, Open, after its own
    // handler. That handler may just have asked for a folder, and without the test on waiting the
    // old list's current item would be activated on top of it.
    if (item != nullptr && !waiting)
        OnActivated(item);
}

void CFileChooserDlg::UpdateButtons() {
    openButton->setEnabled(list->currentItem() != nullptr);
}

namespace {

// The desktop's chooser through the portal, asked on a worker; the window's
// thread runs its events meanwhile, so the tanks draw on. The dialog that
// asked takes no input until the answer is in.
PortalAnswer ChooseThroughPortal(QWidget* parent, const ChooserKind& kind, const std::string& lastFile,
                                 std::string& chosen) {
    // Shared by this function and the worker, whichever ends last, because the worker may still be
    // waiting for the portal when the function has returned.
    struct Ask {
        PortalChoice choice;
        std::atomic<bool> done{false};
        std::atomic<bool> abandon{false};
        PortalAnswer answer = PortalAnswer::Unavailable;
        std::string chosen;
    };
    if (!SessionBusNamed())
        return PortalAnswer::Unavailable;
    auto ask = std::make_shared<Ask>();
    // The portal takes an X11 parent as "x11:" and the window id in hexadecimal: id 41943047 is
    // passed as "x11:2800007".
    if (parent != nullptr && QGuiApplication::platformName() == QStringLiteral("xcb"))
        ask->choice.parentWindow = "x11:" + QString::number(parent->window()->winId(), 16).toStdString();
    ask->choice.title = kind.title.toStdString();
    ask->choice.filterName = kind.filterName.toStdString();
    for (const QString& extension : kind.extensions)
        for (const QString& spelling : {extension, extension.toUpper()})
            ask->choice.patterns.push_back("*." + spelling.toStdString());
    if (!lastFile.empty())
        ask->choice.currentFolder = Parent(lastFile);
    try {
        std::thread([ask] {
            ask->answer = ChooseWithPortal(ask->choice, ask->chosen, ask->abandon);
            // Set last: once the window's thread reads done as true, answer and chosen are
            // complete and no longer written to.
            ask->done = true;
        }).detach();
    } catch (const std::system_error&) {
        return PortalAnswer::Unavailable;
    }
    // A parent that was disabled beforehand is neither touched here nor enabled by mistake
    // afterwards.
    const bool wasEnabled = parent != nullptr && parent->isEnabled();
    if (wasEnabled)
        parent->setEnabled(false);
    QEventLoop wait;
    QTimer poll;
    // Polling keeps the worker away from the loop and timer, which live on this stack and may be
    // gone before it finishes. An answer is picked up about 50 ms late at worst.
    QObject::connect(&poll, &QTimer::timeout, &wait, [&] {
        if (ask->done)
            wait.quit();
    });
    poll.start(50);
    wait.exec();
    if (wasEnabled)
        parent->setEnabled(true);
    // The loop can also end because the application quits. The answer fields may still be in use
    // by the worker then and are not read; Cancelled keeps ChooseFile from opening a second dialog
    // on the way out.
    if (!ask->done) { // the program is ending
        ask->abandon = true;
        return PortalAnswer::Cancelled;
    }
    chosen = ask->chosen;
    return ask->answer;
}

} // namespace

// Asks the desktop's chooser first and falls back on CFileChooserDlg only when that is
// unavailable; a cancelled portal is the user's answer and ends it. Runs a nested event loop
// either way, so other events are handled before it returns. chosen counts only when the result is
// true.
bool ChooseFile(QWidget* parent, const ChooserKind& kind, const std::string& lastFile, std::string& chosen) {
    switch (ChooseThroughPortal(parent, kind, lastFile, chosen)) {
    case PortalAnswer::Chosen:
        return true;
    case PortalAnswer::Cancelled:
        return false;
    case PortalAnswer::Unavailable:
        break;
    }
    CFileChooserDlg chooser(kind, lastFile, parent);
    if (chooser.exec() != QDialog::Accepted || chooser.Chosen().empty())
        return false;
    chosen = chooser.Chosen();
    return true;
}
