/*
 * Asks fontconfig for the closest outline font and returns its file path.
 */
#include "platform/FontFile.h"

#include <fontconfig/fontconfig.h>

std::string FindOutlineFont(const char* name) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern)
        return {};
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    // FcFontMatch needs both substitutions done first: configuration rules, then defaults.
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(nullptr, pattern, &result);
    std::string path;
    FcChar8* file = nullptr;
    // The string belongs to match, so it is copied before match is destroyed.
    if (match && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        path = reinterpret_cast<const char*>(file);
    if (match)
        FcPatternDestroy(match);
    FcPatternDestroy(pattern);
    return path;
}
