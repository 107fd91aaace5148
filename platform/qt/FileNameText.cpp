// File names between bytes and text (see the header).
#include "platform/qt/FileNameText.h"

#include <QFile>
#include <QStringList>
#include <dirent.h>
#include <sys/stat.h>

namespace {

// Uses lstat, so a symbolic link whose target is gone still counts as an entry.
bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

std::string Join(const std::string& folder, const std::string& name) {
    if (folder.empty())
        return name;
    return folder.back() == '/' ? folder + name : folder + '/' + name;
}

// The one entry of folder whose name shows as text; "" when none or several.
std::string EntryShownAs(const std::string& folder, const QString& text) {
    // An empty folder is the start of a relative path, hence the current directory.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr)
        return {};
    std::string match;
    int matches = 0;
    while (const dirent* entry = readdir(dir)) {
        if (QFile::decodeName(entry->d_name) == text) {
            match = entry->d_name;
            ++matches;
        }
    }
    closedir(dir);
    return matches == 1 ? match : std::string();
}

} // namespace

QString FileNameText(const std::string& name) {
    return QFile::decodeName(QByteArray::fromStdString(name));
}

std::string FileNameFromChosenText(const QString& chosen) {
    const std::string encoded = QFile::encodeName(chosen).toStdString();
    if (chosen.isEmpty() || Exists(encoded))
        return encoded;
    std::string path = chosen.startsWith('/') ? "/" : "";
    for (const QString& part : chosen.split('/', Qt::SkipEmptyParts)) {
        const std::string direct = Join(path, QFile::encodeName(part).toStdString());
        if (Exists(direct)) {
            path = direct;
            continue;
        }
        const std::string entry = EntryShownAs(path, part);
        // Falls back to the whole encoded text, never to a half-resolved path.
        if (entry.empty())
            return encoded;
        path = Join(path, entry);
    }
    return path;
}
