// The command ids of the right-click menu, shared by the menu that offers
// them and the aquarium window that carries them out (its mode is the last
// command, or idle).
#pragma once

constexpr int ModeIdle = 1043;
constexpr int ModeAddDeleteFish = 1034;
constexpr int ModeAquariumSettings = 1040;
constexpr int ModeExit = 1042;
constexpr int ModeCustomMusic = 1050;
constexpr int ModeCustomBackground = 1052;
