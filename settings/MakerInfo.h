// The maker's web address: shown on the fourth line of the start-up overlay
// and by the dialogs' hyperlink texts. Kept in this one place.
#pragma once

inline constexpr char kMakerWebAddress[] = "www.vornarium.org";
