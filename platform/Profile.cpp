/*
 * Looks up numbers in the profile file, which is read afresh on each call. Text without digits,
 * such as "abc", gives 0, not the default.
 */
#include "platform/Profile.h"

#include "platform/IniFile.h"
#include "platform/StoragePaths.h"

std::string ProfileFilePath() {
    const std::string directory = FindStorageDirectory();
    return directory.empty() ? std::string() : directory + "VornaProfile.ini";
}

int GetProfileInt(std::string_view section, std::string_view entry, int defaultValue) {
    const std::string path = ProfileFilePath();
    if (path.empty())
        return defaultValue;
    const std::string text = ReadProfileString(path, section, entry);
    return text.empty() ? defaultValue : ProfileTextToInt(text);
}
