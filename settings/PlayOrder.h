// The three orders in which the slideshow shows its pictures and the music
// list plays its tracks; the values are the ones both sections store.
#pragma once

enum PlayOrder { RepeatOne = 0, RepeatAll = 1, RandomOrder = 2 };
