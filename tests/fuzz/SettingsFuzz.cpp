// Fuzz target for the settings file parser: any bytes as "VornaSet.ini".
// Every key of the settings is looked up and converted as start-up does;
// then a key is set and must read back as written, whatever the file held.
#include "platform/IniFile.h"
#include "settings/SettingsTable.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {
std::string path;

void Require(bool condition) {
    if (!condition)
        std::abort();
}
} // namespace

// The file is rewritten for every input: in memory where the machine has a
// memory file system, since truncating a file on disk may wait for the disk.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::string pattern = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    pattern += "/vornarium-settings-fuzz-XXXXXX";
    const int fd = mkstemp(pattern.data());
    Require(fd >= 0);
    close(fd);
    path = pattern;
    std::atexit([] { unlink(path.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    Require(f != nullptr);
    Require(std::fwrite(data, 1, size, f) == size);
    std::fclose(f);

    IniFile ini(path);
    for (const SettingEntry& entry : kAquariumSettingTable)
        ProfileTextToInt(ini.Get(kAquariumSection, entry.key));
    for (int kind = 0; kind < kKindCount; ++kind)
        ProfileTextToInt(ini.Get(kFishSection, FishKey(kind)));

    // A value set in memory reads back exactly, in an existing section or a new one.
    Require(ini.Set(kAquariumSection, "FOGNONGDU", "17"));
    Require(ini.Get(kAquariumSection, "FOGNONGDU") == "17");
    Require(ini.Set(kFishSection, "Fish14", "3"));
    Require(ini.Get(kFishSection, "Fish14") == "3");
    Require(ini.Get(kAquariumSection, "FOGNONGDU") == "17");
    return 0;
}
