// A run that must leave the user's files as they are. The screen-saver mode
// sets it before start-up, because it shows the user's tank and must never
// change it: no settings file is written (IniFile::Save and
// WriteProfileString keep their changes in memory and report success) and
// the kept background level is read but never written.
#pragma once

extern bool readOnlyRun;
