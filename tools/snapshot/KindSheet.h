// The picture of every fish kind side by side: kind k in column k mod 5 and
// row k div 5 of a 5 x 3 grid of cells, each fish seen from its side with its
// snout to the left, on a plain background. The fish settings dialog shows
// this sheet to let the user pick a kind.
#pragma once

#include <string>

// Draws the sheet with cells of cellW x cellH pixels and writes it as a PNG.
// Returns false (with a message on standard error) when it cannot.
bool WriteKindSheet(const std::string& path, int cellW, int cellH);
