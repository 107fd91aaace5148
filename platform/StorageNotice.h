// Where the settings cannot be written (a full disk, a read-only folder) the
// aquarium runs on with what it has, and the user is told once per run why
// changes are not kept. The windowed program turns the box on; the other
// modes, the tools and the tests get the line on standard error only.
#pragma once

#include <string>

void EnableStorageNotice(bool on);

// A save of path failed for reason: the first time in a run (with the box
// on, and unless another box has said that storage fails), one box.
void NoteStorageNotWritable(const std::string& path, const std::string& reason);
// The storage folder's own box ("Error Find TempPath.") has been shown:
// it says enough.
void StorageBoxShownElsewhere();

// A look at the storage folder at start-up: one that is read-only, or whose
// file system is full, brings the box at once.
void CheckStorageWritable(const std::string& storageDirectory);

// The box's text.
std::string StorageNoticeText(const std::string& path, const std::string& reason);
