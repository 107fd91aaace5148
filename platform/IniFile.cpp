#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/ReadOnlyRun.h"
#include "platform/StorageNotice.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

namespace {

constexpr std::string_view kBlanks = " \t\r\v\f";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
// No settings file comes near this; a bigger "file" is something else.
constexpr std::size_t kMaxFileSize = 16u << 20;

// The same failure comes back on every read and save of a file, several
// times a second while a dialog is open: each line is written once per run.
void ReportOnce(const std::string& line) {
    static std::set<std::string> reported;
    if (reported.insert(line).second)
        std::fprintf(stderr, "vornarium: %s\n", line.c_str());
}
constexpr std::size_t npos = std::string_view::npos;

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsBlank(char c) {
    return kBlanks.find(c) != npos;
}

char LowerAscii(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (LowerAscii(a[i]) != LowerAscii(b[i]))
            return false;
    }
    return true;
}

enum class LineKind { Blank, Comment, Section, Key };

// One line of the text, classified. Offsets index the whole text.
struct Line {
    std::size_t begin = 0, end = 0; // the line without its line break
    std::size_t next = 0;           // where the following line starts
    bool hasBreak = false;          // false only for a last line without a line break
    LineKind kind = LineKind::Blank;
    std::string_view name;         // section or key name, trimmed
    std::size_t valueBegin = npos; // first byte after "=" on a key line that has one
};

Line ReadLine(std::string_view text, std::size_t begin) {
    Line line;
    line.begin = begin;
    const std::size_t newline = text.find('\n', begin);
    line.next = newline == npos ? text.size() : newline + 1;
    line.hasBreak = newline != npos;
    line.end = newline == npos ? text.size() : newline;
    if (line.end > begin && text[line.end - 1] == '\r')
        --line.end;

    const std::string_view content = text.substr(begin, line.end - begin);
    const std::size_t lead = content.find_first_not_of(kBlanks);
    if (lead == npos)
        return line;
    if (content[lead] == '[') {
        const std::string_view inside = content.substr(lead + 1);
        line.kind = LineKind::Section;
        line.name = Trim(inside.substr(0, inside.find(']')));
    } else if (content[lead] == ';') {
        line.kind = LineKind::Comment;
    } else {
        const std::size_t equals = content.find('=', lead);
        line.kind = LineKind::Key;
        line.name = Trim(content.substr(lead, equals == npos ? npos : equals - lead));
        if (equals != npos)
            line.valueBegin = begin + equals + 1;
    }
    return line;
}

// Where a key stands, or where it would go.
struct Location {
    bool sectionFound = false;
    bool keyFound = false;
    Line key;                     // the key's line when found
    std::size_t appendAt = 0;     // after the section's last key line, or after its header
    bool appendAtLineEnd = false; // that line ends the text without a line break
};

// Calls visit(line) for the header of the first section named `section` and
// then for each key line in it, in order, until visit returns false; returns
// whether that section was found. Comments and blank lines are passed over.
template <class Visit> bool VisitSection(std::string_view text, std::string_view section, Visit&& visit) {
    bool found = false;
    for (std::size_t at = 0; at < text.size();) {
        const Line line = ReadLine(text, at);
        at = line.next;
        if (line.kind == LineKind::Section) {
            if (found)
                break; // the end of the first matching section
            if (!SameName(line.name, section))
                continue;
            found = true;
        } else if (!found || line.kind != LineKind::Key) {
            continue;
        }
        if (!visit(line))
            break;
    }
    return found;
}

Location Find(std::string_view text, std::string_view section, std::string_view key) {
    Location location;
    location.sectionFound = VisitSection(text, section, [&](const Line& line) {
        if (line.kind == LineKind::Key && SameName(line.name, key)) {
            location.keyFound = true;
            location.key = line;
            return false;
        }
        location.appendAt = line.next;
        location.appendAtLineEnd = !line.hasBreak;
        return true;
    });
    return location;
}

bool Contains(std::string_view text, std::string_view characters) {
    return text.find_first_of(characters) != npos;
}

std::string Lower(std::string_view name) {
    std::string lower(name);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}

// A key line's value as a read gives it: trimmed, one pair of quotes off.
std::string ValueOf(std::string_view text, const Line& line) {
    if (line.valueBegin == npos)
        return {};
    std::string_view value = Trim(text.substr(line.valueBegin, line.end - line.valueBegin));
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') && value.back() == value.front())
        value = value.substr(1, value.size() - 2);
    return std::string(value);
}

bool StorableSection(std::string_view section) {
    return !Contains(section, "\r\n]");
}

bool StorableKey(std::string_view key, std::string_view value) {
    // A carriage return inside a value breaks no line of this reader (only
    // a line feed does); one at either end would be taken for part of the
    // line break or trimmed away.
    const bool carriageReturnAtEnd = !value.empty() && (value.front() == '\r' || value.back() == '\r');
    return !Contains(key, "\r\n=") && !Contains(value, "\n") && !carriageReturnAtEnd && !key.empty() &&
           key.front() != '[' && key.front() != ';';
}

// Where the value of an existing key line starts, and what replaces the
// rest of the line: the key's spelling and the blanks after "=" are kept;
// a key line without "=" gets one after the name.
std::pair<std::size_t, std::string> Replacement(std::string_view text, const Line& line,
                                                std::string_view value) {
    std::size_t from = line.end;
    std::string replacement;
    if (line.valueBegin != npos) {
        from = line.valueBegin;
        while (from < line.end && IsBlank(text[from]))
            ++from;
    } else {
        from = static_cast<std::size_t>(line.name.data() + line.name.size() - text.data());
        replacement = "=";
    }
    replacement += value;
    return {from, replacement};
}

std::string_view LineBreakOf(std::string_view text) {
    const std::size_t firstBreak = text.find('\n');
    return (firstBreak != npos && firstBreak > 0 && text[firstBreak - 1] == '\r') ? "\r\n" : "\n";
}

} // namespace

IniFile::IniFile(std::string path) : path_(std::move(path)) {
    // Only a regular file is read: a FIFO would block, a device could feed
    // data without end or change state when opened. Anything else that
    // stands at the path counts as a file that exists but cannot be read.
    struct stat info {};
    if (stat(path_.c_str(), &info) != 0) {
        if (errno != ENOENT)
            ReadFailed(std::strerror(errno));
        return;
    }
    if (!S_ISREG(info.st_mode)) {
        ReadFailed("not a regular file");
        return;
    }
    const int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        ReadFailed(std::strerror(errno));
        return;
    }
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) { // replaced since the stat
        close(fd);
        ReadFailed("not a regular file");
        return;
    }
    char buffer[65536];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count > 0) {
            text_.append(buffer, static_cast<std::size_t>(count));
            if (text_.size() > kMaxFileSize) {
                ReadFailed("larger than 16 MiB");
                break;
            }
        } else if (count == 0) {
            break;
        } else if (errno != EINTR) {
            ReadFailed(std::strerror(errno));
            break;
        }
    }
    close(fd);
    if (text_.starts_with(kByteOrderMark)) { // some editors start a file with one
        text_.erase(0, kByteOrderMark.size());
        byteOrderMark_ = true;
    }
}

void IniFile::ReadFailed(const std::string& reason) {
    readFailed_ = true;
    text_.clear();
    ReportOnce("cannot read " + path_ + ": " + reason + "; it is left as it is");
}

std::string IniFile::Get(std::string_view section, std::string_view key) const {
    const Location location = Find(text_, Trim(section), Trim(key));
    return location.keyFound ? ValueOf(text_, location.key) : std::string();
}

std::vector<std::pair<std::string, std::string>> IniFile::Section(std::string_view section) const {
    section = Trim(section);
    std::vector<std::pair<std::string, std::string>> keys;
    std::unordered_set<std::string> seen;
    VisitSection(text_, section, [&](const Line& line) {
        if (line.kind == LineKind::Key && seen.insert(Lower(line.name)).second)
            keys.emplace_back(std::string(line.name), ValueOf(text_, line));
        return true;
    });
    return keys;
}

bool IniFile::Set(std::string_view section, std::string_view key, std::string_view value) {
    section = Trim(section);
    key = Trim(key);
    if (!StorableSection(section) || !StorableKey(key, value))
        return false;

    const std::string_view lineBreak = LineBreakOf(text_);
    const Location location = Find(text_, section, key);

    if (location.keyFound) {
        const Line& line = location.key;
        const auto [from, replacement] = Replacement(text_, line, value);
        if (text_.compare(from, line.end - from, replacement) == 0)
            return true;
        text_.replace(from, line.end - from, replacement);
    } else {
        std::string insertion;
        std::size_t at = text_.size();
        if (location.sectionFound) {
            at = location.appendAt;
            if (location.appendAtLineEnd)
                insertion = lineBreak;
        } else {
            if (!text_.empty() && text_.back() != '\n')
                insertion = lineBreak;
            insertion.append("[").append(section).append("]").append(lineBreak);
        }
        insertion.append(key).append("=").append(value).append(lineBreak);
        text_.insert(at, insertion);
    }
    changed_ = true;
    return true;
}

bool IniFile::SetMany(std::string_view section,
                      const std::vector<std::pair<std::string, std::string>>& values) {
    section = Trim(section);
    if (!StorableSection(section))
        return false;
    // The keys in the order of their first mention, each with its last value.
    std::vector<std::pair<std::string_view, std::string_view>> wanted;
    std::unordered_map<std::string, std::size_t> index; // lower-case name -> place in wanted
    for (const auto& [name, value] : values) {
        const std::string_view key = Trim(name);
        if (!StorableKey(key, value))
            return false;
        const auto [place, added] = index.emplace(Lower(key), wanted.size());
        if (added)
            wanted.emplace_back(key, value);
        else
            wanted[place->second].second = value;
    }
    if (wanted.empty())
        return true;

    const std::string_view lineBreak = LineBreakOf(text_);
    std::string out;
    out.reserve(text_.size() + values.size() * 64);
    std::vector<bool> written(wanted.size(), false);
    std::size_t copied = 0;       // text_ up to here is in out
    std::size_t appendAt = npos;  // in out: after the section's last key line or its header
    bool appendAtLineEnd = false; // that line ends the text without a line break
    const bool found = VisitSection(text_, section, [&](const Line& line) {
        if (line.kind == LineKind::Key) {
            if (const auto match = index.find(Lower(line.name));
                match != index.end() && !written[match->second]) {
                written[match->second] = true;
                const auto [from, replacement] = Replacement(text_, line, wanted[match->second].second);
                out.append(text_, copied, from - copied).append(replacement);
                copied = line.end;
            }
        }
        out.append(text_, copied, line.next - copied);
        copied = line.next;
        appendAt = out.size();
        appendAtLineEnd = !line.hasBreak;
        return true;
    });
    out.append(text_, copied, npos);

    std::string insertion;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (!written[i])
            insertion.append(wanted[i].first).append("=").append(wanted[i].second).append(lineBreak);
    }
    if (!insertion.empty()) {
        if (found) {
            out.insert(appendAt, (appendAtLineEnd ? std::string(lineBreak) : std::string()) + insertion);
        } else {
            if (!out.empty() && out.back() != '\n')
                out.append(lineBreak);
            out.append("[").append(section).append("]").append(lineBreak).append(insertion);
        }
    }
    if (out != text_) {
        text_ = std::move(out);
        changed_ = true;
    }
    return true;
}

bool IniFile::Save() {
    if (readOnlyRun) // nothing is written, and the caller carries on as if it were
        return true;
    if (readFailed_)
        return false; // the read said so, and that the file is left as it is
    if (!changed_)
        return true;
    std::string error;
    const std::string contents = byteOrderMark_ ? std::string(kByteOrderMark) + text_ : text_;
    // The reader's limit holds for the writer too: a file the next start
    // could not read would lose every setting in it. The old file stays.
    if (contents.size() > kMaxFileSize)
        error = "it would be larger than 16 MiB";
    else
        ReplaceFileAtomically(path_, contents, error);
    if (!error.empty()) {
        ReportOnce("cannot save " + path_ + ": " + error);
        NoteStorageNotWritable(path_, error);
        return false;
    }
    changed_ = false;
    return true;
}

std::string ReadProfileString(const std::string& path, std::string_view section, std::string_view key) {
    return IniFile(path).Get(section, key);
}

bool WriteProfileString(const std::string& path, std::string_view section, std::string_view key,
                        std::string_view value) {
    IniFile file(path);
    return file.Set(section, key, value) && file.Save();
}

int ProfileTextToInt(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    constexpr long long kLimit = static_cast<long long>(INT_MAX) + 1;
    long long magnitude = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        magnitude = std::min(magnitude * 10 + (text[i] - '0'), kLimit);
    if (negative)
        return static_cast<int>(-magnitude);
    return static_cast<int>(std::min(magnitude, kLimit - 1));
}
