// Figures for long user lists: a music list of 20 000 entries read from and
// saved to the settings file.
#pragma once

void TimeLongLists();
