// What a killed run leaves behind in the storage directory: the temporary
// file of a save cut short, the private folder of an extraction cut short.
#pragma once

#include <string>

// Removes the entries of directory named prefix + six characters (the
// mkstemp/mkdtemp pattern), folders with their contents, when they are more
// than a minute old: a save or an extraction of another process that runs
// right now is left alone. Symbolic links are removed, never followed.
void RemoveStaleLeftovers(const std::string& directory, const std::string& prefix);

// The screen saver's scratch folders (in FindSaverScratchBase(), a folder
// other programs share): "vornarium-saver-" and six
// characters, each holding the lock file ".lock" that its saver keeps locked
// (flock) for as long as it runs. The kernel drops the lock when the process
// ends, however it ends, so an unlocked folder is one a saver left behind.
inline constexpr const char* kSaverFolderPrefix = "vornarium-saver-";

// Locks the scratch folder open as folderFd for this process: returns the
// descriptor that holds the lock (keep it open), or -1. The lock file only
// appears under its name once locked, so no sweep can take it for stale.
int HoldSaverFolderLock(int folderFd);

// Removes the saver folders in directory whose lock nobody holds, and those
// without a lock file that are more than a minute old (a saver that was
// killed before it made one); a running saver's folder is left alone.
void RemoveStaleSaverFolders(const std::string& directory);
