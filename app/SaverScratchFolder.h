// The private folder a saver run extracts the built-in assets into, so that
// it never meets the files of a running aquarium or of another saver: a
// folder named kSaverFolderPrefix and six characters (platform/Leftovers.h)
// in a base folder, locked while this process holds it, so that a later run
// sweeps it only once this one is gone, however it ended. One per process:
// its state is static, so that a signal handler can remove it.
#pragma once

#include <string>

// Sweeps base of the folders that dead savers left, makes this process's
// folder there and points the asset extraction at it
// (SetAssetExtractionBase). False when the folder cannot be made: the
// extraction then goes where it goes without one.
bool MakeSaverScratchFolder(const std::string& base);

// Removes the folder with what an extraction cut short left in it; the lock
// stays held. Async-signal-safe (system calls only), for a handler that
// ends the process; does nothing when there is no folder.
void RemoveSaverScratchFolder();

// The end of the folder: the extraction goes back to its usual place, the
// folder goes and so does its lock. Not for a signal handler: block the
// signals whose handler calls RemoveSaverScratchFolder around it.
void DropSaverScratchFolder();

// The folder made, ending in "/"; empty when there is none.
std::string SaverScratchFolder();
