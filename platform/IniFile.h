// INI text files read and written with the semantics of the Windows
// private-profile calls, so that the settings file behaves as it always did:
// - section and key names match without regard to case; blanks around names
//   and values are trimmed, and one pair of quotes around a value is dropped;
// - of duplicate sections or keys the first one counts; lines before the
//   first section, lines starting with ";" and lines of other sections are
//   never matched; LF and CRLF line breaks both read;
// - a write replaces the value in place, or appends the key after the last
//   key of its section, or appends the section at the end of the file, using
//   the file's own line break; every other byte stays as it was.
// Values of any length are read whole. Saving replaces the whole file
// atomically, so a kill during a save leaves the old or the new file.
// Only a regular file of at most 16 MiB is read; a leading UTF-8 byte-order
// mark is skipped when reading and kept when writing.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IniFile {
public:
    // Reads the file at path; a missing file is an empty document. Anything
    // else that cannot be read (not a regular file, too big, no access) is
    // reported once on standard error and is never overwritten.
    explicit IniFile(std::string path);

    const std::string& Path() const { return path_; }
    const std::string& Text() const { return text_; }

    // The value of key in section; "" when absent (as is an empty value).
    std::string Get(std::string_view section, std::string_view key) const;

    // Sets key in section to value in memory. False, and nothing changes,
    // when the names or the value cannot be stored on one line: a line
    // break anywhere (a value may hold a carriage return, but not as its
    // last byte), an empty key, a key holding "=" or starting with "["
    // or ";", a section holding "]".
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    // Every key of section with its value as Get reads it, in file order (of
    // duplicate keys the first); one pass over the text, for long sections.
    std::vector<std::pair<std::string, std::string>> Section(std::string_view section) const;
    // Sets many keys of one section as Set would, one after the other, but
    // in one pass over the text. False, and nothing changes, when any of
    // them could not be stored.
    bool SetMany(std::string_view section, const std::vector<std::pair<std::string, std::string>>& values);

    // Writes the document when a Set changed it. On failure writes one line
    // on standard error and returns false; the document in memory stays.
    // A file that exists but could not be read is never overwritten (its
    // read has said so already).
    bool Save();

private:
    void ReadFailed(const std::string& reason);

    std::string path_;
    std::string text_; // without the byte-order mark
    bool byteOrderMark_ = false;
    bool readFailed_ = false;
    bool changed_ = false;
};

// The one-call forms of the Windows interface: each reads the file afresh.
std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key);
// Sets one key and saves at once; false when it was not stored.
bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value);

// Text to number by the C runtime's atoi rule: leading white space, an
// optional sign, then the leading decimal digits; 0 without digits; the
// rest is ignored. Numbers beyond the int range give INT_MAX or INT_MIN.
int ProfileTextToInt(std::string_view text);
