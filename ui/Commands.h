// The command ids of the popup menu, which are also the values of the
// aquarium window's mode: the last command that reached it.
#pragma once

constexpr int ModeAddDeleteFish = 1034;
constexpr int ModeAquariumSettings = 1040;
constexpr int ModeExit = 1042;
constexpr int ModeIdle = 1043; // no command running: the pointer is hidden over the aquarium
constexpr int ModeCustomMusic = 1050;
constexpr int ModeCustomBackground = 1052;
