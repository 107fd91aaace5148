// Section "Aquarium Settings" as the aquarium dialog reads and writes it:
// every one of the 27 keys, in table order, at once. Unlike the start-up
// load nothing here writes defaults: a missing key simply reads as 0.
#pragma once

#include "settings/AquariumSettings.h"

#include <string>
#include <string_view>

class IniFile;

// Phase of the background colour cycle; only the aquarium dialog reads and
// writes it (saved as "LOCKBACK ROT").
extern float BackCyclePhase;

// The section as a block value: each key's integer value, 0 when missing,
// and the two phases read as decimal fractions. Fish stays zero.
AquariumSettingsBlock ReadAquariumSection(const IniFile& file);

// Sets all 27 keys in table order: flags and numbers as decimal integers,
// the two phases with six decimals. Only the document in memory changes;
// the caller saves it once, and a document that did not change is not
// written at all.
void WriteAquariumSection(IniFile& file, const AquariumSettingsBlock& values);

// A phase as the dialog writes it: "%f" in the C locale, whatever locale
// the program runs in ("12.500000").
std::string PhaseText(float phase);
// A phase read back: a decimal fraction after optional blanks and sign;
// 0 when the text has no number. The rest of the text is ignored.
float PhaseFromText(std::string_view text);
