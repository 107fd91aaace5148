// The numbered list sections of the settings file: the music playlist in
// "Custom Settings" (MusicSum, MusicList0, MusicList1, ...) and the pictures
// in "Custom Images" (ImageSum, ImageList0, ...). One reader and one writer
// serve both, so the two lists keep the same rules:
// - an entry is a file name, kept as the bytes the file system uses; it is
//   never converted to or from text on its way through the file;
// - an entry that the file would change (blanks or a carriage return at
//   either end, or a pair of quotes around it) is stored inside a pair of
//   double quotes, which the read takes off again, so it comes back byte for
//   byte; a carriage return inside a name is kept as it is;
// - an entry with a line feed cannot be stored: the list refuses it when it
//   is added (EntryFitsOnOneLine);
// - the read takes the count key at its word, but never reads more entries
//   than the section has keys (a damaged count of two thousand million
//   costs nothing), a negative count reads none, a missing entry key reads
//   as an empty entry, and keys beyond the count are ignored;
// - the write sets the count and the entries in one pass over the file and
//   leaves the keys of a longer earlier list where they are.
#pragma once

#include <string>
#include <vector>

class IniFile;

struct ListSectionKeys {
    const char* section;
    const char* countKey;
    const char* entryPrefix; // followed by the index in decimal
};

inline constexpr ListSectionKeys kMusicListKeys{"Custom Settings", "MusicSum", "MusicList"};
inline constexpr ListSectionKeys kPictureListKeys{"Custom Images", "ImageSum", "ImageList"};

// False for a name with a line feed, which no settings line can hold.
bool EntryFitsOnOneLine(const std::string& entry);

std::vector<std::string> ReadListSection(const IniFile& file, const ListSectionKeys& keys);

// Sets the count and the entries; entries with a line feed must have been
// refused before (they are left out here, and the count says so).
void WriteListSection(IniFile& file, const ListSectionKeys& keys, const std::vector<std::string>& entries);

// What WriteListSection stores for one entry.
std::string StoredListEntry(const std::string& entry);
