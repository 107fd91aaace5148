// Finding a font file through fontconfig.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

// Path of the outline font fontconfig prefers for the pattern (for example
// "sans:bold"), or "" when there is none.
std::string FindOutlineFont(const char* pattern);

// One face of an outline font file (a collection such as a .ttc holds
// several, told apart by index), with the characters fontconfig says it has.
class OutlineFace {
public:
    OutlineFace() = default;
    bool Found() const { return !path.empty(); }
    const std::string& Path() const { return path; }
    int Index() const { return index; }
    const std::string& Family() const { return family; }
    int Weight() const { return weight; } // fontconfig's scale: 80 regular, 200 bold
    // Whether the face has a glyph for the Unicode code point.
    bool Covers(char32_t codePoint) const;
    bool SameFaceAs(const OutlineFace& other) const { return path == other.path && index == other.index; }

private:
    friend OutlineFace OutlineFaceOf(const struct _FcPattern*);
    std::string path; // bytes, as fontconfig gives them
    int index = 0;
    std::string family;
    int weight = 0;
    std::shared_ptr<void> charset; // the face's FcCharSet
};

// The outline face fontconfig prefers for pattern. With codePoint (not 0),
// only faces that have a glyph for it are wanted, and language (a locale or
// fontconfig name such as "ja", "zh_CN", "pt-br"; "" for the locale's) says
// whose writing the glyph is for, which picks, say, Chinese or Japanese
// shapes of a shared character. Where fontconfig's best face is lighter than
// the pattern asks (a language's favourite family without bold), a face of
// the asked weight among the next few is taken instead. An empty face when
// no installed font fits.
OutlineFace MatchOutlineFace(const char* pattern, char32_t codePoint = 0, const std::string& language = {});

// A font file's bytes mapped read-only into memory, arranged so that the
// first face a reader finds in them is the face asked for: FreeType readers
// that open a file's first face only (FTGL) can then use any face of a
// collection. Only the first page of a collection is copied, to point its
// first entry at the face; the rest stays shared with the file.
class MappedFontFile {
public:
    // Null when the file cannot be read or is not a font collection holding
    // that face (face 0 of a single-face file is the file as it stands).
    static std::unique_ptr<MappedFontFile> Open(const OutlineFace& face);
    ~MappedFontFile();
    MappedFontFile(const MappedFontFile&) = delete;
    MappedFontFile& operator=(const MappedFontFile&) = delete;

    const unsigned char* Bytes() const { return bytes; }
    std::size_t Size() const { return size; }

private:
    MappedFontFile(unsigned char* bytes, std::size_t size) : bytes(bytes), size(size) {}
    unsigned char* bytes;
    std::size_t size;
};
