// The outline font's glyph lists and the overlay's frame counting, drawn
// headless in OSMesa.
#include "platform/FontFile.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kWidth = 400, kHeight = 200;

struct PixelBox {
    int count = 0, left = kWidth, right = -1, bottom = kHeight, top = -1;
};

class OverlayTextTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        context = std::make_unique<OffscreenContext>(kWidth, kHeight);
        ASSERT_TRUE(context->ok());
        scene = std::make_unique<AquariumScene>();
        scene->BuildOutlineFont();
    }
    static void TearDownTestSuite() {
        scene.reset();
        context.reset();
    }

    void SetUp() override {
        ASSERT_TRUE(context->MakeCurrent());
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_LIGHTING);
        glDisable(GL_DEPTH_TEST);
        glColor3f(1, 1, 1);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // One model unit = 100 pixels, origin 20 pixels in from the bottom left.
    static void UnitsToPixels() {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(-0.2, kWidth / 100.0 - 0.2, -0.2, kHeight / 100.0 - 0.2, -10, 10);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }

    // The camera of a frame: the frustum from the screen size, eye at x = 0.
    static void FrameCamera() {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        const double aspect = double(kWidth) / kHeight;
        glFrustum(-0.4 * aspect, 0.4 * aspect, -0.4, 0.4, 1, 1000);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(0, 0, 8); // the eye at z = -8 looking down -z
    }

    // Pixels whose red channel is lit, and their bounding box.
    static PixelBox LitPixels() {
        glFinish();
        PixelBox box;
        const auto& pixels = context->Pixels();
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (pixels[(size_t(y) * kWidth + x) * 4] > 128) {
                    ++box.count;
                    box.left = std::min(box.left, x), box.right = std::max(box.right, x);
                    box.bottom = std::min(box.bottom, y), box.top = std::max(box.top, y);
                }
        return box;
    }

    static float ModelviewX() {
        GLfloat m[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, m);
        return m[12];
    }

    static std::unique_ptr<OffscreenContext> context;
    static std::unique_ptr<AquariumScene> scene;
};
std::unique_ptr<OffscreenContext> OverlayTextTest::context;
std::unique_ptr<AquariumScene> OverlayTextTest::scene;

TEST_F(OverlayTextTest, GlyphsAreOneEmHighAndAdvanceTheOrigin) {
    ASSERT_NE(scene->FontListBase(), 0u);
    UnitsToPixels();
    scene->DrawOverlayText("H");
    const float advanceH = ModelviewX();
    const PixelBox h = LitPixels();
    // A capital stands about 0.73 em tall on the baseline (y = 20 px).
    EXPECT_NEAR(h.bottom, 20, 1);
    EXPECT_NEAR(h.top - h.bottom + 1, 73, 3);
    EXPECT_GT(advanceH, 0.6f);
    EXPECT_LT(advanceH, 1.0f);

    // Each list advances by its own glyph, so the second H starts one advance on.
    glLoadIdentity();
    scene->DrawOverlayText("%s%c", "H", 'H');
    EXPECT_FLOAT_EQ(ModelviewX(), 2 * advanceH);
    const PixelBox hh = LitPixels();
    EXPECT_NEAR(hh.right - h.right, advanceH * 100, 1);
}

TEST_F(OverlayTextTest, EmptyCodesBadUtf8AndNullFormatDrawNothing) {
    UnitsToPixels();
    for (const char* text : {"\xff", "\x01\x7f", "\xff\xff\xff", "",
                             "\xe9\x80",         // Windows-1252 bytes are not UTF-8
                             "\xc0\xaf",         // an overlong '/'
                             "\xed\xa0\x80",     // a surrogate
                             "\xf4\x90\x80\x80", // above U+10FFFF
                             "\xe2\x82"}) {      // cut short
        SCOPED_TRACE(testing::Message() << "text of " << strlen(text) << " bytes");
        glLoadIdentity();
        scene->DrawOverlayText(text);
        EXPECT_EQ(LitPixels().count, 0);
        EXPECT_EQ(ModelviewX(), 0.0f);
    }
    scene->DrawOverlayText(nullptr);
    EXPECT_EQ(LitPixels().count, 0);

    // In UTF-8: e acute and the euro sign, and y diaeresis, which as the byte 255 draws nothing.
    for (const char* text : {"\u00e9\u20ac", "\u00ff"}) {
        glClear(GL_COLOR_BUFFER_BIT);
        scene->DrawOverlayText(text);
        EXPECT_GT(LitPixels().count, 100) << text;
    }
}

// Text in Windows-1252 characters, given as UTF-8, calls the lists of their
// codes in the block of 256, as the texts of the single-byte code page did.
TEST_F(OverlayTextTest, Windows1252TextDrawsFromItsBlockOfLists) {
    UnitsToPixels();
    glScalef(0.3f, 0.3f, 0.3f);
    const char* utf8 = "Vo \u00e9\u20ac\u0160\u2014\u00fc\u00df\u00d8\u0178";
    const char* cp1252 = "Vo \xe9\x80\x8a\x97\xfc\xdf\xd8\x9f";
    scene->DrawOverlayText("%s", utf8);
    const float advance = ModelviewX();
    glFinish();
    const std::vector<unsigned char> drawn = context->Pixels();

    glClear(GL_COLOR_BUFFER_BIT);
    UnitsToPixels();
    glScalef(0.3f, 0.3f, 0.3f);
    glPushAttrib(GL_LIST_BIT);
    glListBase(scene->FontListBase());
    glCallLists(static_cast<GLsizei>(strlen(cp1252)), GL_UNSIGNED_BYTE, cp1252);
    glPopAttrib();
    EXPECT_EQ(ModelviewX(), advance);
    glFinish();
    EXPECT_GT(LitPixels().count, 1000);
    EXPECT_TRUE(context->Pixels() == drawn) << "the UTF-8 text drew other glyphs";
}

// Titles and hints in every shipped script: each character has a glyph
// list that draws, whether the overlay's own font has the glyph or another.
TEST_F(OverlayTextTest, EveryShippedScriptDrawsEachCharacter) {
    struct Case {
        const char* script;
        const char* language;
        const char* text;
    };
    const Case cases[] = {
        {"Latin with accents", "pt_BR", "A\u00e7\u00e3o: Sa\u00edda \u00c0\u00ea\u0151\u0159"},
        {"Cyrillic", "ru", "[\u041f\u041a\u041c]: \u0412\u044b\u0445\u043e\u0434 \u0451\u0416"},
        {"Simplified Chinese", "zh_CN", "[\u53f3\u51fb]\uff1a\u5de5\u5177\u680f \u9000\u51fa"},
        {"Japanese", "ja", "[\u53f3\u30af\u30ea\u30c3\u30af]\uff1a\u7d42\u4e86 \u3042"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        scene->overlayTexts.language = c.language;
        UnitsToPixels();
        glScalef(0.15f, 0.15f, 0.15f);
        scene->DrawOverlayText("%s", c.text);
        EXPECT_GT(LitPixels().count, 500);
        EXPECT_GT(ModelviewX(), 0.0f);

        // One character at a time, large: each lights pixels and moves the origin on.
        for (const char* p = c.text; *p;) {
            const char* next = p + 1;
            while ((*next & 0xC0) == 0x80)
                ++next;
            const std::string character(p, next);
            p = next;
            if (character == " ")
                continue;
            SCOPED_TRACE(character);
            glClear(GL_COLOR_BUFFER_BIT);
            UnitsToPixels();
            scene->DrawOverlayText("%s", character.c_str());
            EXPECT_GT(ModelviewX(), 0.2f);
            EXPECT_GT(LitPixels().count, 100);
        }
        glClear(GL_COLOR_BUFFER_BIT);
    }
    scene->overlayTexts.language.clear();
}

TEST_F(OverlayTextTest, MissingGlyphsComeFromAFontThatHasThem) {
    const OutlineFace own = MatchOutlineFace("sans:bold");
    ASSERT_TRUE(own.Found());
    ASSERT_FALSE(own.Covers(U'\u4e2d')) << own.Path() << " has CJK: pick another character";
    const OutlineFace other = MatchOutlineFace("sans:bold", U'\u4e2d', "zh_CN");
    ASSERT_TRUE(other.Found()) << "no CJK font installed (fonts-noto-cjk)";
    EXPECT_TRUE(other.Covers(U'\u4e2d'));

    // The ideograph comes from that font, a full em wide.
    UnitsToPixels();
    scene->DrawOverlayText("\u4e2d");
    EXPECT_NEAR(ModelviewX(), 1.0f, 0.05f);
    const PixelBox box = LitPixels();
    EXPECT_GT(box.count, 1000);
    EXPECT_GT(box.right - box.left, 60);

    // A character no installed font has draws nothing and takes no room.
    EXPECT_EQ(scene->GlyphList(U'\U0010fffd'), 0u);
    glClear(GL_COLOR_BUFFER_BIT);
    glLoadIdentity();
    scene->DrawOverlayText("H\U0010fffdH");
    const float withMissing = ModelviewX();
    glLoadIdentity();
    scene->DrawOverlayText("HH");
    EXPECT_EQ(withMissing, ModelviewX());
}

// A translated text longer than the 256 bytes a formatted text once had is
// drawn whole.
TEST_F(OverlayTextTest, LongTextIsNotCut) {
    UnitsToPixels();
    scene->DrawOverlayText("H");
    const float advanceH = ModelviewX();
    glLoadIdentity();
    scene->DrawOverlayText("%s", std::string(300, 'H').c_str());
    EXPECT_NEAR(ModelviewX(), 300 * advanceH, 1e-3f);
}

// Glyphs carry no texture coordinates of their own: the whole text samples
// the bound texture at the current coordinate, like any untextured geometry.
TEST_F(OverlayTextTest, TextSamplesTheTextureAtTheCurrentCoordinate) {
    const unsigned char texels[8] = {255, 0, 0, 255, 0, 255, 0, 255}; // red | green
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 2, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glEnable(GL_TEXTURE_2D);
    UnitsToPixels();
    glTexCoord2f(0.25f, 0.5f);
    scene->DrawOverlayText("WMW");
    glFinish();

    int red = 0, green = 0;
    const auto& pixels = context->Pixels();
    for (size_t i = 0; i < pixels.size(); i += 4)
        red += pixels[i] > 128, green += pixels[i + 1] > 128;
    EXPECT_GT(red, 1000);
    EXPECT_EQ(green, 0);

    // The next text samples the same texel: the coordinate is left as it was.
    GLfloat coordinate[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, coordinate);
    EXPECT_EQ(coordinate[0], 0.25f);
    EXPECT_EQ(coordinate[1], 0.5f);

    GLfloat m[16];
    glGetFloatv(GL_TEXTURE_MATRIX, m);
    EXPECT_EQ(m[0], 1.0f);
    EXPECT_EQ(m[12], 0.0f);
    GLint mode = 0;
    glGetIntegerv(GL_MATRIX_MODE, &mode);
    EXPECT_EQ(mode, GL_MODELVIEW);
    glDisable(GL_TEXTURE_2D);
    glDeleteTextures(1, &texture);
}

// Runs DrawOverlay for a number of frames; returns on how many the text was drawn.
int RunFrames(AquariumScene& scene, int frames) {
    int shown = 0;
    for (int i = 0; i < frames; ++i) {
        scene.DrawOverlay();
        shown += scene.overlayVisible;
    }
    return shown;
}

// The overlay's title stands well above the eye, which sees the glyphs'
// walls below their faces. A mark apart from its letter (the dot of an "i",
// the stroke of a "!") stays apart in a word: the walls between them are
// darker than the faces, so the letter does not read as an "l" or a bar.
TEST_F(OverlayTextTest, DetachedMarksStayApartSeenFromBelow) {
    struct Case {
        const char* before; // the text before the character in its word
        const char* character;
        const char* after;
    };
    const Case cases[] = {
        {"Vornar", "i", "um"},   {"F", "j", "ord"}, {"Exit", "!", " "},
        {"[ESC]", ":", " Exit"}, {"a", ";", "b"},
    };
    // The eye at the origin looks up at text 10 units away at a slope of
    // 0.58; one unit is 200 pixels there, an em of the text 50.
    const auto camera = [] {
        glViewport(0, 0, kWidth, kHeight);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glFrustum(-0.1, 0.1, 0.53, 0.63, 1, 100);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glTranslatef(-0.9f, 5.55f, -10.0f);
        glScalef(0.25f, 0.25f, 0.25f);
    };
    // Each row of one pixel column: 2 where the face's white is, 1 a darker
    // ink, 0 the black background.
    const auto column = [](int x) {
        glFinish();
        std::vector<int> rows(kHeight);
        for (int y = 0; y < kHeight; ++y) {
            const int red = context->Pixels()[(size_t(y) * kWidth + x) * 4];
            rows[y] = red > 200 ? 2 : red > 40 ? 1 : 0;
        }
        return rows;
    };
    glEnable(GL_DEPTH_TEST);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.before) + c.character + c.after);
        // The character alone where it stands in the word: the column where
        // its face is widest in white.
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        camera();
        scene->DrawOverlayText("%s", c.before);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        scene->DrawOverlayText("%s", c.character);
        int best = -1, bestWhite = 0;
        for (int x = 0; x < kWidth; ++x) {
            const std::vector<int> rows = column(x);
            const int white = static_cast<int>(std::count(rows.begin(), rows.end(), 2));
            if (white > bestWhite)
                best = x, bestWhite = white;
        }
        ASSERT_GE(best, 0) << "the character drew nothing";
        const std::vector<int> alone = column(best);

        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        camera();
        scene->DrawOverlayText("%s%s%s", c.before, c.character, c.after);
        const std::vector<int> inWord = column(best);

        // Two runs of white, mark and body, with darker rows between them.
        for (const std::vector<int>* rows : {&alone, &inWord}) {
            int whiteRuns = 0;
            for (int y = 0; y < kHeight; ++y)
                whiteRuns += (*rows)[y] == 2 && (y == 0 || (*rows)[y - 1] != 2);
            EXPECT_EQ(whiteRuns, 2) << (rows == &alone ? "alone" : "in the word");
        }
        EXPECT_EQ(inWord, alone) << "the word drew the character otherwise";
    }
    glDisable(GL_DEPTH_TEST);
}

TEST_F(OverlayTextTest, OverlayShowsForOneHundredFrames) {
    AquariumScene& s = *scene;
    FrameCamera();
    s.overlayVisible = true;
    scene->overlayFrames = 0;
    EXPECT_EQ(RunFrames(s, 99), 99);

    // Frame 100 still draws the four lines in front of the camera.
    glClear(GL_COLOR_BUFFER_BIT);
    s.DrawOverlay();
    EXPECT_TRUE(s.overlayVisible);
    const PixelBox lines = LitPixels();
    EXPECT_GT(lines.count, 200);

    // Frame 101 hides it and starts the count again.
    glClear(GL_COLOR_BUFFER_BIT);
    s.DrawOverlay();
    EXPECT_FALSE(s.overlayVisible);
    EXPECT_EQ(scene->overlayFrames, 0);
    EXPECT_EQ(LitPixels().count, 0);

    // Hidden, the count stands still; F1 then shows it for a full 100 frames.
    EXPECT_EQ(RunFrames(s, 30), 0);
    s.overlayVisible = true;
    EXPECT_EQ(RunFrames(s, 150), 100);
}

TEST_F(OverlayTextTest, ShowingAgainLastsWhatWasLeftOfTheHundred) {
    AquariumScene& s = *scene;
    FrameCamera();
    s.overlayVisible = true;
    scene->overlayFrames = 0;
    EXPECT_EQ(RunFrames(s, 40), 40);
    s.overlayVisible = false; // F1
    EXPECT_EQ(RunFrames(s, 25), 0);
    EXPECT_EQ(scene->overlayFrames, 40);
    s.overlayVisible = true; // F1 again
    EXPECT_EQ(RunFrames(s, 60), 60);
    s.DrawOverlay();
    EXPECT_FALSE(s.overlayVisible);
}

} // namespace
