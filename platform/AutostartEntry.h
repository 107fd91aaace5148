// The XDG autostart entry that starts the screen-saver watcher with the
// session: vornarium-saver.desktop in $XDG_CONFIG_HOME/autostart/
// ($HOME/.config/autostart/ when the variable is unset, empty or relative).
// Every desktop that follows the XDG autostart rules runs its Exec line at
// log-in; removing the file turns that off.
#pragma once

#include <string>

inline constexpr const char* kAutostartFileName = "vornarium-saver.desktop";

// The entry's full path; "" when there is no configuration home at all.
std::string AutostartEntryPath();
// What the entry holds: a desktop entry running "vornarium --saver".
std::string AutostartEntryText();

bool AutostartEntryExists();
// Writes the entry (replacing it atomically), making the autostart folder
// when needed. False with the reason in error.
bool WriteAutostartEntry(std::string& error);
// Removes the entry; an entry that is not there is no failure.
bool RemoveAutostartEntry(std::string& error);
