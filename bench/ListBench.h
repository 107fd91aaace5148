// Figures for long user lists: a music list of 20 000 entries read from and
// saved to the settings file.
#pragma once

void TimeLongLists();
// Figures for a music list of 100 000 unplayable tracks: what Play costs
// the caller's thread, and when the player's search gives up.
void TimeUnplayableSearch();
