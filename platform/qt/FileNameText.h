// File names are bytes; Qt's file dialog and widgets hold text. A name is
// turned into text only to be shown, and a name the file dialog returns is
// turned back into the bytes of the entry it shows.
//
// Qt decodes names as UTF-8 and puts U+FFFD in place of each byte that is
// not UTF-8 (QFile::decodeName), so a name such as "caf\xE9.mp3" (Latin-1)
// comes back from the file dialog as "caf\uFFFD.mp3", and QFile::encodeName
// of that is "caf\xEF\xBF\xBD.mp3": another name, of no file. The bytes
// are found again by looking, folder by folder, for the one entry that
// shows as the chosen text.
#pragma once

#include <QString>
#include <string>

// The name as text, for a list row, a tooltip or a message.
QString FileNameText(const std::string& name);

// The bytes of the file the file dialog's chosen text stands for: the
// encoded text when such an entry exists, else each folder's one entry
// that shows as the chosen component; the encoded text when there is no
// such entry or more than one.
std::string FileNameFromChosenText(const QString& chosen);
