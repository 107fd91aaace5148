// Whole-file replacement that survives a crash or a kill at any moment: the
// new contents go to a temporary file beside the old one, are flushed to
// disk, and the temporary file is then renamed over the old one. Anyone who
// opens the file, before, during or after, sees the old or the new contents,
// never a mixture or a truncated file.
#pragma once

#include <string>
#include <string_view>

// Replaces the file at path (or creates it, mode 0600) with contents, keeping
// the old file's mode, and its owner and group where the process may set
// them. A symbolic link is followed, so the file it points to is replaced.
// Only a regular file is replaced: anything else at the path (or a link
// that leads nowhere) fails. False on failure, with the reason in error; the
// old file is then untouched.
bool ReplaceFileAtomically(const std::string& path, std::string_view contents, std::string& error);
