// Finding a font file through fontconfig.
#pragma once

#include <string>

// Path of the outline font fontconfig prefers for the pattern (for example
// "sans:bold"), or "" when there is none.
std::string FindOutlineFont(const char* pattern);
