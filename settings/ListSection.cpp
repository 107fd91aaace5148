// The numbered list sections (see the header).
#include "settings/ListSection.h"

#include "platform/IniFile.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>

namespace {

// Folds only ASCII A to Z, so the result doesn't depend on the locale and bytes of 128 and above
// pass through unchanged.
std::string Lower(std::string text) {
    for (char& c : text)
        c = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return text;
}

std::string EntryKey(const ListSectionKeys& keys, std::size_t index) {
    return keys.entryPrefix + std::to_string(index);
}

} // namespace

bool EntryFitsOnOneLine(const std::string& entry) {
    return entry.find('\n') == std::string::npos; // a carriage return alone is kept
}

// The settings file trims blanks (a carriage return among them) around a
// value and drops one pair of quotes around it; a name that would lose
// something that way goes inside quotes.
std::string StoredListEntry(const std::string& entry) {
    constexpr std::string_view kBlanks = " \t\r\v\f";
    const bool blankAtEnd = !entry.empty() && (kBlanks.find(entry.front()) != std::string_view::npos ||
                                               kBlanks.find(entry.back()) != std::string_view::npos);
    const bool quoted =
        entry.size() >= 2 && (entry.front() == '"' || entry.front() == '\'') && entry.back() == entry.front();
    return blankAtEnd || quoted ? '"' + entry + '"' : entry;
}

std::vector<std::string> ReadListSection(const IniFile& file, const ListSectionKeys& keys) {
    const auto section = file.Section(keys.section);
    std::unordered_map<std::string, std::string> values; // lower-case key -> value
    values.reserve(section.size());
    // emplace keeps the first value when keys differ only in case; later duplicates are ignored.
    for (const auto& [key, value] : section)
        values.emplace(Lower(key), value);
    const auto count = values.find(Lower(keys.countKey));
    const int stated = count == values.end() ? 0 : ProfileTextToInt(count->second);
    // The clamp to 0 must come before the cast: -1 as size_t would be huge, and min would then
    // pick the section's size.
    const std::size_t n = std::min(static_cast<std::size_t>(std::max(stated, 0)), section.size());
    std::vector<std::string> entries;
    entries.reserve(n);
    for (std::size_t i = 0; i < n; ++i) {
        const auto entry = values.find(Lower(EntryKey(keys, i)));
        entries.push_back(entry == values.end() ? std::string() : entry->second);
    }
    return entries;
}

void WriteListSection(IniFile& file, const ListSectionKeys& keys, const std::vector<std::string>& entries) {
    std::vector<std::pair<std::string, std::string>> values;
    values.reserve(entries.size() + 1);
    // Holds the count's place at the front until the loop has shown how many entries are kept.
    values.emplace_back(keys.countKey, std::string());
    for (const std::string& entry : entries) {
        // The next index is values.size() - 1, so a skipped entry leaves no gap: of three entries
        // with the second refused, the others get 0 and 1, and the count is 2.
        if (EntryFitsOnOneLine(entry))
            values.emplace_back(EntryKey(keys, values.size() - 1), StoredListEntry(entry));
    }
    values.front().second = std::to_string(values.size() - 1);
    file.SetMany(keys.section, values);
}
