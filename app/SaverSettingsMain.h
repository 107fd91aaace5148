// --saver-settings: the screen saver's settings window on its own, without
// a tank, a lock or a sound. Returns the process's exit code.
#pragma once

int RunSaverSettings(int argc, char** argv);
