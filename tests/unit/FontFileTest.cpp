// Fonts found through fontconfig by character and language, and a face of a
// font collection handed to a reader that opens first faces only.
#include "platform/FontFile.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <string>

namespace {

// The family and style FreeType reads from a face; "" when it cannot open it.
std::string FaceName(FT_Library library, const unsigned char* bytes, size_t size, const char* path,
                     int index) {
    FT_Face face = nullptr;
    const FT_Error error = bytes ? FT_New_Memory_Face(library, bytes, static_cast<FT_Long>(size), 0, &face)
                                 : FT_New_Face(library, path, index, &face);
    if (error)
        return {};
    std::string name = std::string(face->family_name ? face->family_name : "") + " / " +
                       (face->style_name ? face->style_name : "");
    FT_Done_Face(face);
    return name;
}

TEST(FontFile, EachScriptFindsAFaceThatHasItsCharacters) {
    struct Case {
        const char* language;
        char32_t character;
    };
    for (const Case c : {Case{"ru_RU.UTF-8", U'\u0416'}, Case{"pt_BR", U'\u00e3'}, Case{"zh_CN", U'\u9000'},
                         Case{"ja", U'\u30af'}, Case{"", U'\u4e2d'}}) {
        SCOPED_TRACE(c.language);
        const OutlineFace face = MatchOutlineFace("sans:bold", c.character, c.language);
        ASSERT_TRUE(face.Found());
        EXPECT_TRUE(face.Covers(c.character));
        EXPECT_FALSE(face.Family().empty());
    }
    // The overlay is bold in every language, Latin and CJK alike, even where
    // a language's favourite family has no bold face.
    for (const char* language : {"", "ja", "zh_CN", "ru", "pt_BR"}) {
        SCOPED_TRACE(language);
        EXPECT_GE(MatchOutlineFace("sans:bold", 0, language).Weight(), 200);
        EXPECT_GE(MatchOutlineFace("sans:bold", U'\u7d42', language).Weight(), 200);
    }
    // No installed font has a glyph for a character of the last private-use plane.
    EXPECT_FALSE(MatchOutlineFace("sans:bold", U'\U0010fffd').Found());
}

// Simplified Chinese and Japanese are different faces of one collection
// where fonts-noto-cjk is installed; whichever faces the languages find,
// the mapped bytes open as exactly that face.
TEST(FontFile, MappedFileOpensAsTheFaceAskedFor) {
    FT_Library library = nullptr;
    ASSERT_EQ(FT_Init_FreeType(&library), 0);
    bool sawLaterFace = false;
    for (const char* language : {"zh_CN", "ja", "ko", "zh_TW", "ru", "the overlay's own"}) {
        SCOPED_TRACE(language);
        const OutlineFace face = language[0] == 't' ? MatchOutlineFace("sans:bold") // a single-face file
                                                    : MatchOutlineFace("sans:bold", U'\u4e2d', language);
        ASSERT_TRUE(face.Found());
        sawLaterFace |= face.Index() > 0;
        const auto mapped = MappedFontFile::Open(face);
        ASSERT_TRUE(mapped);
        const std::string expected = FaceName(library, nullptr, 0, face.Path().c_str(), face.Index());
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(FaceName(library, mapped->Bytes(), mapped->Size(), nullptr, 0), expected);
    }
    EXPECT_TRUE(sawLaterFace) << "no language found a face after the first of a collection";
    EXPECT_FALSE(MappedFontFile::Open(OutlineFace()));
    FT_Done_FreeType(library);
}

} // namespace
