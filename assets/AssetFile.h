// The one way the program uses a built-in asset: extract it into a private
// folder, hand the usable file to the caller, delete it again.
#pragma once

#include <functional>
#include <string>

// Extracts entry id as name + ".ad" and its unscrambled file (name + ".bmp",
// or "Music.wav") into a fresh folder of this process, mode 0700, inside the
// storage directory (the current folder when there is none), calls use with
// the unscrambled file's path, then deletes both files and the folder. The
// folder keeps concurrent runs and planted links away from the files. An id
// that the store does not hold calls use with a path where no file is.
//
// When the files cannot be made (a full disk, a read-only folder), the
// asset is unscrambled into an anonymous file in memory instead and use
// gets its /proc/self/fd path. The ambient sound ("Music") is unscrambled
// into memory once and kept there for the run. Only when that fails too is
// use not called: the file and the reason go to standard error, the
// failure handler runs and the result is false.
bool UseAsset(int id, const std::string& name, const std::function<void(const std::string& path)>& use);

// The same in the given storage directory ("" for the current folder),
// without reporting and without the kept sound: on failure (on disk and in
// memory) the reason goes to *error and nothing else happens. Safe on any
// thread; use runs on the calling one.
bool UseAssetIn(const std::string& storage, int id, const std::string& name,
                const std::function<void(const std::string& path)>& use, std::string* error);

// Where the private folders go: a lookup asked on every use, which answers a
// folder ending in "/" ("" for the current folder). The program hands it the
// storage directory (which also says when that cannot be made), the
// screen-saver modes a scratch folder of their own while their scenes
// start, a tool that must not touch the user's files (the fish-kind sheet
// made at build time) a folder of its own. Without one (nullptr, the
// default) the folders go into the storage directory as FindStorageDirectory
// (platform/StoragePaths.h) finds it.
using AssetFolderLookup = std::function<std::string()>;
void SetAssetExtractionBase(AssetFolderLookup lookup);

// What happens after an asset failure, beside the line on standard error.
// The windowed program asks its event loop to end with a failure code;
// headless programs keep the default, which does nothing more, and look at
// AssetFailures().
using AssetFailureHandler = void (*)(const std::string& message);
void SetAssetFailureHandler(AssetFailureHandler handler);

// How many asset uses of this process have failed so far.
int AssetFailures();

// The prefix of the private folders, so that start-up can remove the ones a
// killed run left behind.
inline constexpr const char* kAssetFolderPrefix = ".assets-";
