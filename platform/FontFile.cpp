#include "platform/FontFile.h"

#include <cstdint>
#include <fcntl.h>
#include <fontconfig/fontconfig.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

std::string FindOutlineFont(const char* name) {
    return MatchOutlineFace(name).Path();
}

bool OutlineFace::Covers(char32_t codePoint) const {
    return charset && FcCharSetHasChar(static_cast<const FcCharSet*>(charset.get()), codePoint);
}

namespace {
// fontconfig's name of a language given as a locale ("zh_CN.UTF-8") or as a tag.
std::string FontconfigLanguage(const std::string& language) {
    std::string bare = language.substr(0, language.find_first_of(".@"));
    if (bare.empty() || bare == "C" || bare == "POSIX")
        return {};
    FcChar8* normal = FcLangNormalize(reinterpret_cast<const FcChar8*>(bare.c_str()));
    if (!normal)
        return {};
    std::string result = reinterpret_cast<const char*>(normal);
    FcStrFree(normal);
    return result;
}
} // namespace

// The face a font pattern of fontconfig's describes; empty when it names no file.
OutlineFace OutlineFaceOf(const FcPattern* font) {
    OutlineFace face;
    FcChar8* file = nullptr;
    if (FcPatternGetString(font, FC_FILE, 0, &file) != FcResultMatch)
        return face;
    face.path = reinterpret_cast<const char*>(file);
    FcPatternGetInteger(font, FC_INDEX, 0, &face.index);
    FcPatternGetInteger(font, FC_WEIGHT, 0, &face.weight);
    FcChar8* family = nullptr;
    if (FcPatternGetString(font, FC_FAMILY, 0, &family) == FcResultMatch)
        face.family = reinterpret_cast<const char*>(family);
    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(font, FC_CHARSET, 0, &charset) == FcResultMatch)
        face.charset = std::shared_ptr<void>(
            FcCharSetCopy(charset), [](void* set) { FcCharSetDestroy(static_cast<FcCharSet*>(set)); });
    return face;
}

OutlineFace MatchOutlineFace(const char* name, char32_t codePoint, const std::string& language) {
    FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(name));
    if (!pattern)
        return {};
    FcPatternAddBool(pattern, FC_OUTLINE, FcTrue);
    if (codePoint != 0) {
        FcCharSet* wanted = FcCharSetCreate();
        FcCharSetAddChar(wanted, codePoint);
        FcPatternAddCharSet(pattern, FC_CHARSET, wanted);
        FcCharSetDestroy(wanted);
    }
    const std::string lang = FontconfigLanguage(language);
    if (!lang.empty())
        FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(lang.c_str()));
    FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    int wantedWeight = FC_WEIGHT_REGULAR;
    FcPatternGetInteger(pattern, FC_WEIGHT, 0, &wantedWeight);
    // The weights compared are the faces' own, as their files give them,
    // not what fontconfig's configuration makes of them when it matches (it
    // may call a regular face bold and mean a synthetic emboldening, which
    // the outline renderers here do not do).
    FcFontSet* sorted = FcFontSort(nullptr, pattern, FcFalse, nullptr, &result);
    OutlineFace face;
    if (codePoint == 0) {
        // The match itself, as every run before took it; a lighter one is
        // looked at again below.
        FcPattern* match = FcFontMatch(nullptr, pattern, &result);
        if (match) {
            const OutlineFace matched = OutlineFaceOf(match);
            FcPatternDestroy(match);
            face = matched;
            for (int i = 0; sorted && i < sorted->nfont; ++i) {
                const OutlineFace own = OutlineFaceOf(sorted->fonts[i]);
                if (own.SameFaceAs(matched)) {
                    face = own;
                    break;
                }
            }
        }
    }
    // fontconfig ranks faces by language and family before weight, so the
    // best may be a regular face where a bold one for the same writing
    // comes next (a locale's favourite CJK family may have no bold): the
    // first of the best few that has the pattern's weight is taken, else
    // the best.
    constexpr int kBestFew = 4;
    int seen = 0;
    for (int i = 0;
         sorted && i < sorted->nfont && seen < kBestFew && !(face.Found() && face.Weight() >= wantedWeight);
         ++i) {
        const FcPattern* font = sorted->fonts[i];
        OutlineFace candidate = OutlineFaceOf(font);
        FcBool outline = FcFalse;
        FcPatternGetBool(font, FC_OUTLINE, 0, &outline);
        if (!outline || !candidate.Found() || (codePoint != 0 && !candidate.Covers(codePoint)))
            continue;
        ++seen;
        if (!face.Found() || candidate.Weight() >= wantedWeight)
            face = std::move(candidate);
    }
    if (sorted)
        FcFontSetDestroy(sorted);
    FcPatternDestroy(pattern);
    return face;
}

namespace {
std::uint32_t BigEndian32(const unsigned char* p) {
    return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
} // namespace

std::unique_ptr<MappedFontFile> MappedFontFile::Open(const OutlineFace& face) {
    if (!face.Found() || face.Index() < 0)
        return nullptr;
    const int fd = open(face.Path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return nullptr;
    struct stat info {};
    void* mapped = MAP_FAILED;
    if (fstat(fd, &info) == 0 && info.st_size > 0)
        mapped =
            mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ | PROT_WRITE, MAP_PRIVATE, fd, 0);
    close(fd);
    if (mapped == MAP_FAILED)
        return nullptr;
    const std::size_t size = static_cast<std::size_t>(info.st_size);
    auto* bytes = static_cast<unsigned char*>(mapped);
    std::unique_ptr<MappedFontFile> file(new MappedFontFile(bytes, size));
    // A collection starts "ttcf", version, the face count, then one 32-bit
    // offset per face to its table directory (tables are addressed from the
    // file's start, so any directory can stand first).
    const bool collection =
        size >= 12 && bytes[0] == 't' && bytes[1] == 't' && bytes[2] == 'c' && bytes[3] == 'f';
    if (!collection)
        return face.Index() == 0 ? std::move(file) : nullptr;
    const std::uint32_t faces = BigEndian32(bytes + 8);
    const std::size_t entry = 12 + 4 * static_cast<std::size_t>(face.Index());
    if (static_cast<std::uint32_t>(face.Index()) >= faces || entry + 4 > size)
        return nullptr;
    const std::uint32_t offset = BigEndian32(bytes + entry);
    if (offset >= size)
        return nullptr;
    for (int i = 0; i < 4; ++i)
        bytes[12 + i] = bytes[entry + i]; // copies this page only (private mapping)
    return file;
}

MappedFontFile::~MappedFontFile() {
    munmap(bytes, size);
}
