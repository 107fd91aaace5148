// The program's profile values, kept where the original program kept its
// registry profile: in "VornaProfile.ini" in the storage directory, one INI
// section per profile section. The program only reads them; a user may edit
// the file.
#pragma once

#include <string>
#include <string_view>

// The profile file's path, or "" when there is no storage directory.
std::string ProfileFilePath();

// The number stored under entry in section, or defaultValue when the entry
// is absent or empty (or there is no storage directory).
int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue);
