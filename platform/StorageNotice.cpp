// The one notice of a run that the settings cannot be written (see the header).
#include "platform/StorageNotice.h"

#include "platform/MessageBox.h"
#include "platform/UiText.h"

#include <cerrno>
#include <cstring>
#include <sys/statvfs.h>
#include <unistd.h>

namespace {
// While this is off a failure returns before shown is set, so it does not use up the run's one
// notice.
bool enabled = false;
bool shown = false;
} // namespace

void StorageBoxShownElsewhere() {
    shown = true;
}

void EnableStorageNotice(bool on) {
    enabled = on;
}

std::string StorageNoticeText(const std::string& path, const std::string& reason) {
    return FillArguments(UiText("StorageNotice",
                                "Vornarium cannot save its settings in %1 (%2).\nThe aquarium goes "
                                "on with the settings it has; changes made now last until it ends."),
                         {path, reason});
}

void NoteStorageNotWritable(const std::string& path, const std::string& reason) {
    if (!enabled || shown)
        return;
    // Set before the box opens: a save that fails while the box is still up finds it set and adds
    // no second one.
    shown = true;
    ShowMessageBox(StorageNoticeText(path, reason));
}

void CheckStorageWritable(const std::string& storageDirectory) {
    if (storageDirectory.empty())
        return;
    // Creating a file in a folder needs search permission as well as write permission, so both are
    // asked for.
    if (access(storageDirectory.c_str(), W_OK | X_OK) != 0) {
        NoteStorageNotWritable(storageDirectory, std::strerror(errno));
        return;
    }
    struct statvfs info {};
    // f_bavail counts the blocks open to unprivileged users, so it can be 0 while blocks reserved
    // for root remain. If statvfs itself fails, nothing is reported.
    if (statvfs(storageDirectory.c_str(), &info) == 0 && info.f_bavail == 0)
        NoteStorageNotWritable(storageDirectory, std::strerror(ENOSPC));
}
