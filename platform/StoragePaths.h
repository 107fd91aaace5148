// Where the program keeps its files for the current user. The storage
// directory takes the place of the Windows directory of the original
// program: it holds the settings file, the profile file and, for a moment,
// the extracted asset files. The lock directory holds the single-instance
// lock files.
#pragma once

#include <string>

// $XDG_CONFIG_HOME/vornarium/, or $HOME/.config/vornarium/ when
// XDG_CONFIG_HOME is unset, empty or relative; missing directories are
// created with mode 0700. The path ends in "/"; "" when it cannot be found
// or created.
std::string FindStorageDirectory();

// $XDG_CACHE_HOME/vornarium/, or $HOME/.cache/vornarium/, made as the
// storage directory is: for files the program can always make again.
std::string FindCacheDirectory();

// $XDG_RUNTIME_DIR/vornarium/ (created 0700), or the storage directory when
// that variable is unset or unusable. Ends in "/"; "" when neither works.
std::string FindLockDirectory();

// Where the screen saver makes its private scratch folder for the moment of
// start-up: $XDG_RUNTIME_DIR itself, else $TMPDIR, else /tmp (ends in "/").
// Nothing is created: the folders named come from the system.
std::string FindSaverScratchBase();

// In a read-only run (platform/ReadOnlyRun.h) the three directories above
// are named but never created: a program that writes nothing makes no
// folders either. Reading from a folder that is not there finds nothing.
