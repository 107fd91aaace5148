// The start-up overlay: four lines of extruded 3D text in front of the tank,
// drawn from an outline font whose glyphs become 256 display lists, each one
// the first time a text uses it (the overlay needs a few dozen of them).
//
// The glyphs come from the bold sans font that fontconfig picks, extruded by
// FTGL. Each list draws one glyph in em units (one em = one model unit, the
// extrusion 0.2 em deep towards -z) and then moves the origin by the glyph's
// advance, so a string is drawn by calling the lists of its bytes one after
// another. Bytes are read as Windows-1252, the single-byte code page the
// texts were written in; code 255 and the control codes have empty lists.
// The title and the hints come in the user's language as UTF-8 (UiText) and
// are turned into that code page once, when the font is made.
#include "platform/FontFile.h"
#include "platform/UiText.h"
#include "settings/MakerInfo.h"
#include "view/AquariumScene.h"

#include <FTGL/ftgl.h>
#include <GL/gl.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

namespace {

constexpr int kListCount = 256;
constexpr int kGlyphCount = 255;   // codes 0..254; the list of code 255 stays empty
constexpr unsigned kFaceSize = 64; // glyph outlines in 1/64 em, scaled back to one em per unit
constexpr float kExtrusion = 0.2f; // depth of the glyphs in em
constexpr int kOverlayFrameLimit = 100;

// Unicode of the Windows-1252 codes 0x80..0x9F; 0 where the code page leaves
// the code undefined.
constexpr wchar_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The character a byte stands for, or 0 when it has no glyph.
wchar_t CharacterOf(int code) {
    if (code < 0x20 || code == 0x7F || code >= kGlyphCount)
        return 0;
    if (code >= 0x80 && code < 0xA0)
        return kCp1252High[code - 0x80];
    return static_cast<wchar_t>(code);
}

// The Windows-1252 code of a character, '?' where the code page has none.
char CodeOf(char32_t character) {
    if (character < 0x80 || (character >= 0xA0 && character < 0xFF))
        return static_cast<char>(character);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && static_cast<char32_t>(kCp1252High[i]) == character)
            return static_cast<char>(0x80 + i);
    return '?';
}

// UTF-8 text as Windows-1252 bytes; a malformed sequence counts as one '?'.
std::string Cp1252FromUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 0;
        char32_t character = length == 1   ? lead
                             : length == 2 ? lead & 0x1F
                             : length == 3 ? lead & 0x0F
                                           : lead & 0x07;
        bool whole = length > 0 && i + length <= text.size();
        for (int k = 1; whole && k < length; ++k) {
            const unsigned char next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            character = (character << 6) | (next & 0x3F);
        }
        out += whole ? CodeOf(character) : '?';
        i += whole ? length : 1;
    }
    return out;
}

} // namespace

// The glyph lists, the font they are made from (kept for glyphs not built
// yet), and which codes have their list.
class OutlineFont {
public:
    GlLists lists; // kListCount of them, one per character code
    std::unique_ptr<FTExtrudeFont> face;
    bool glyphBuilt[kListCount] = {};
    // The overlay's title and two hints in the user's language, as codes of the lists.
    std::string title, rightClickHint, escapeHint;
};

SceneGlObjects::SceneGlObjects() : font(std::make_unique<OutlineFont>()) {}
SceneGlObjects::~SceneGlObjects() = default;

namespace {
// Tessellates the glyphs of text that have no list yet and compiles their
// lists. Every glyph is loaded before the first list is opened, so no glyph
// is built while a list is being compiled.
void BuildGlyphs(OutlineFont& font, const char* text) {
    if (!font.face)
        return;
    bool any = false;
    for (const char* p = text; *p; ++p) {
        const int code = static_cast<unsigned char>(*p);
        const wchar_t glyph[2] = {CharacterOf(code), 0};
        if (font.glyphBuilt[code])
            continue;
        any = true;
        if (glyph[0])
            font.face->Advance(glyph, 1);
    }
    if (!any)
        return;
    for (const char* p = text; *p; ++p) {
        const int code = static_cast<unsigned char>(*p);
        if (font.glyphBuilt[code])
            continue;
        font.glyphBuilt[code] = true;
        const wchar_t glyph[2] = {CharacterOf(code), 0};
        glNewList(font.lists.Base() + code, GL_COMPILE);
        if (glyph[0]) {
            glNormal3f(0.0f, 0.0f, 1.0f);
            glPushMatrix();
            glScalef(1.0f / kFaceSize, 1.0f / kFaceSize, 1.0f / kFaceSize);
            const FTPoint pen = font.face->Render(glyph, 1);
            glPopMatrix();
            glTranslatef(pen.Xf() / kFaceSize, 0.0f, 0.0f);
        }
        glEndList();
    }
}
} // namespace

void AquariumScene::BuildOutlineFont() {
    OutlineFont& font = *glObjects->font;
    font.title = Cp1252FromUtf8(UiText("Overlay", "Vornarium 1.0"));
    font.rightClickHint = Cp1252FromUtf8(UiText("Overlay", "[Right Click]: Toolbar popup"));
    font.escapeHint = Cp1252FromUtf8(UiText("Overlay", "[ESC]: Exit"));
    font.lists.Generate(kListCount);
    if (!font.lists.Held())
        return;

    const std::string path = FindOutlineFont("sans:bold");
    if (!path.empty())
        font.face = std::make_unique<FTExtrudeFont>(path.c_str());
    if (!font.face || font.face->Error() != 0) {
        // Every list stays empty: the overlay shows nothing, the program runs on.
        font.face.reset();
        std::fprintf(stderr, "Vornarium: no bold sans-serif font found; the overlay text stays blank\n");
        return;
    }
    // Geometry is emitted straight into our own lists, not into FTGL's.
    font.face->UseDisplayList(false);
    font.face->GlyphLoadFlags(FT_LOAD_NO_HINTING);
    font.face->FaceSize(kFaceSize);
    font.face->Depth(kExtrusion * kFaceSize);
    std::fill(std::begin(font.glyphBuilt), std::end(font.glyphBuilt), false);
    if (options.lazyGlyphs)
        return; // each glyph is built the first time a text uses it
    char every[kGlyphCount + 1];
    for (int code = 0; code < kGlyphCount; ++code)
        every[code] = static_cast<char>(code == 0 ? ' ' : code);
    every[kGlyphCount] = 0;
    BuildGlyphs(font, every);
}

unsigned int AquariumScene::FontListBase() const {
    return glObjects->font->lists.Base();
}

void AquariumScene::DrawOverlayText(const char* format, ...) {
    if (!format)
        return;
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);

    // FTGL gives every glyph vertex its own texture coordinate, stretching
    // the bound texture across each letter. The text is meant to take the
    // caller's state as it stands, one texel at the current coordinate, so
    // the texture matrix maps every glyph coordinate onto the current one, and
    // the current coordinate (and normal) are restored afterwards. DrawOverlay
    // draws with texturing off, where this changes no pixel; it matters to a
    // caller that draws text with a texture bound.
    GLfloat current[4];
    glGetFloatv(GL_CURRENT_TEXTURE_COORDS, current);
    const GLfloat collapse[16] = {0, 0, 0, 0, 0,          0,          0,          0,
                                  0, 0, 0, 0, current[0], current[1], current[2], current[3]};

    glPushAttrib(GL_LIST_BIT | GL_TRANSFORM_BIT | GL_CURRENT_BIT);
    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glLoadMatrixf(collapse);
    glMatrixMode(GL_MODELVIEW);

    BuildGlyphs(*glObjects->font, text);
    glListBase(glObjects->font->lists.Base());
    glCallLists(static_cast<GLsizei>(std::strlen(text)), GL_UNSIGNED_BYTE, text);

    glMatrixMode(GL_TEXTURE);
    glPopMatrix();
    glPopAttrib();
}

void AquariumScene::DrawOverlay() {
    if (overlayVisible)
        ++overlayFrames;
    if (overlayFrames > kOverlayFrameLimit) {
        overlayVisible = false;
        overlayFrames = 0;
    }
    if (!overlayVisible)
        return;

    struct Line {
        const char* text;
        float x, y;
    };
    const OutlineFont& font = *glObjects->font;
    const Line lines[] = {
        {font.title.c_str(), -5.5f, 9.0f},
        {font.rightClickHint.c_str(), -4.0f, 6.0f},
        {font.escapeHint.c_str(), -4.0f, 5.0f},
        {kMakerWebAddress, -4.0f, 3.0f},
    };
    // The text has one look of its own whatever the frame before left
    // behind (the start-up's fog in the first frame, later a stray colour
    // and texel): plain white, untextured, unlit, unfogged and opaque, which
    // reads on every water colour the picture and its tint give. The state
    // is put back afterwards, so the rest of the frame is drawn as before.
    glPushAttrib(GL_ENABLE_BIT | GL_CURRENT_BIT);
    glDisable(GL_TEXTURE_2D);
    glDisable(GL_FOG);
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);
    glColor3f(1, 1, 1);
    for (const Line& line : lines) {
        glPushMatrix();
        glTranslatef(cameraX + line.x, line.y, -60.0f);
        DrawOverlayText("%s", line.text);
        glPopMatrix();
    }
    glPopAttrib();
}

void SceneGlObjects::ReleaseFont() {
    font->lists.Reset();
    font->face.reset();
}
