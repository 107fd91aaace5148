// The start-up overlay: four lines of extruded 3D text in front of the tank,
// drawn from outline fonts whose glyphs become display lists, each one the
// first time a text uses it (the overlay needs a few dozen of them).
//
// The glyphs come from the bold sans font that fontconfig picks, extruded by
// FTGL. Each list draws one glyph in em units (one em = one model unit, the
// extrusion 0.2 em deep towards -z) and then moves the origin by the glyph's
// advance, so a string is drawn by calling the lists of its characters one
// after another. The face is drawn in the current colour and the walls and
// back behind it in a darker shade of that colour: the text is drawn unlit,
// and walls in the face's own colour would merge with it where the eye sees
// them beside the face (under the dot of an "i" seen from below, the narrow
// gap between dot and stem fills and the "i" reads as an "l").
//
// Texts are UTF-8. The characters of Windows-1252, the code page the English
// texts were written in, have a block of 256 lists indexed by their code
// there (code 255 and the control codes empty); any other character gets a
// list of its own when a text first uses it. The title and hints come in the
// user's language (UiText). A character the overlay's font has no glyph for
// is drawn from the font fontconfig prefers for it (in the texts' language: a
// Chinese or Japanese font for a CJK title), so Cyrillic, accented Latin and
// CJK texts all draw.
#include "platform/FontFile.h"
#include "platform/UiText.h"
#include "settings/MakerInfo.h"
#include "view/AquariumScene.h"

#include <FTGL/ftgl.h>
#include <GL/gl.h>
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

constexpr int kListCount = 256;
constexpr int kGlyphCount = 255;   // codes 0..254; the list of code 255 stays empty
constexpr unsigned kFaceSize = 64; // glyph outlines in 1/64 em, scaled back to one em per unit
constexpr float kExtrusion = 0.2f; // depth of the glyphs in em
constexpr float kWallShade = 0.5f; // the walls' and back's colour, as a part of the face's
constexpr int kWallList = 0, kFaceList = 1;
constexpr int kOverlayFrameLimit = 100;
constexpr const char* kOverlayFont = "sans:bold";

// Unicode of the Windows-1252 codes 0x80..0x9F; 0 where the code page leaves
// the code undefined.
constexpr char32_t kCp1252High[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                      0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                      0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The character a Windows-1252 code stands for, or 0 when its list is empty.
char32_t CharacterOf(int code) {
    if (code < 0x20 || code == 0x7F || code >= kGlyphCount)
        return 0;
    if (code >= 0x80 && code < 0xA0)
        return kCp1252High[code - 0x80];
    return static_cast<char32_t>(code);
}

// The Windows-1252 code of a character that has one with a glyph, else -1.
int Cp1252CodeOf(char32_t c) {
    if (c >= 0x20 && c < kGlyphCount && c != 0x7F && !(c >= 0x80 && c < 0xA0))
        return static_cast<int>(c);
    for (int i = 0; i < 32; ++i)
        if (kCp1252High[i] != 0 && kCp1252High[i] == c)
            return 0x80 + i;
    return -1;
}

// The characters of UTF-8 text; a byte that does not start a well-formed
// sequence (overlong, a surrogate, above U+10FFFF, cut short) is skipped.
std::vector<char32_t> DecodeUtf8(const std::string& text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    const auto* p = reinterpret_cast<const unsigned char*>(text.data());
    const auto* end = p + text.size();
    while (p < end) {
        const unsigned char lead = *p;
        int length = 0;
        char32_t c = 0, least = 0;
        if (lead < 0x80)
            length = 1, c = lead;
        else if (lead >= 0xC2 && lead < 0xE0)
            length = 2, c = lead & 0x1F, least = 0x80;
        else if (lead >= 0xE0 && lead < 0xF0)
            length = 3, c = lead & 0x0F, least = 0x800;
        else if (lead >= 0xF0 && lead < 0xF5)
            length = 4, c = lead & 0x07, least = 0x10000;
        bool ok = length > 0 && end - p >= length;
        for (int i = 1; ok && i < length; ++i) {
            ok = (p[i] & 0xC0) == 0x80;
            c = c << 6 | (p[i] & 0x3F);
        }
        ok = ok && c >= least && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
        if (!ok) {
            ++p;
            continue;
        }
        out.push_back(c);
        p += length;
    }
    return out;
}

// One font glyphs are made from: the file (mapped when FTGL needs its face
// moved to the front) and FTGL's extruding face over it.
struct GlyphFont {
    OutlineFace face;
    std::unique_ptr<MappedFontFile> bytes;
    std::unique_ptr<FTExtrudeFont> ftgl;
};

// Opens a face for extrusion at the overlay's size; null when FTGL cannot read it.
std::unique_ptr<GlyphFont> OpenGlyphFont(const OutlineFace& face) {
    auto font = std::make_unique<GlyphFont>();
    font->face = face;
    if (face.Index() == 0) {
        font->ftgl = std::make_unique<FTExtrudeFont>(face.Path().c_str());
    } else {
        font->bytes = MappedFontFile::Open(face);
        if (font->bytes)
            font->ftgl = std::make_unique<FTExtrudeFont>(font->bytes->Bytes(), font->bytes->Size());
    }
    if (!font->ftgl || font->ftgl->Error() != 0)
        return nullptr;
    // Geometry is emitted straight into our own lists, not into FTGL's.
    font->ftgl->UseDisplayList(false);
    font->ftgl->GlyphLoadFlags(FT_LOAD_NO_HINTING);
    font->ftgl->FaceSize(kFaceSize);
    font->ftgl->Depth(kExtrusion * kFaceSize);
    return font;
}

} // namespace

// The glyph lists and the fonts they are made from (kept for glyphs not
// built yet).
class OutlineFont {
public:
    GlLists lists; // kListCount of them, one per Windows-1252 code
    // Two lists every glyph list calls to colour its walls and back (the
    // current colour of the last text drawn, darkened: kWallList) and then
    // its face (that colour itself: kFaceList).
    GlLists colourLists;
    GLfloat colourListsOf[4] = {-1, -1, -1, -1}; // the colour it was compiled from
    bool glyphBuilt[kListCount] = {};
    std::unordered_map<char32_t, GlLists> otherLists; // characters outside Windows-1252, one list each
    std::unordered_set<char32_t> noGlyph;             // characters no installed font has
    // [0] the overlay's own font; then the fonts found for characters it lacks.
    std::vector<std::unique_ptr<GlyphFont>> fonts;

    // Compiles the two colour lists from the colour of the text.
    void SetColour(const GLfloat colour[4]) {
        std::copy(colour, colour + 4, colourListsOf);
        glNewList(colourLists.Base() + kWallList, GL_COMPILE);
        glColor4f(colour[0] * kWallShade, colour[1] * kWallShade, colour[2] * kWallShade, colour[3]);
        glEndList();
        glNewList(colourLists.Base() + kFaceList, GL_COMPILE);
        glColor4fv(colour);
        glEndList();
    }

    bool Built(char32_t c) const {
        const int code = Cp1252CodeOf(c);
        return code >= 0 ? glyphBuilt[code] : otherLists.count(c) != 0 || noGlyph.count(c) != 0;
    }

    // The font that draws c: the overlay's own if it has the glyph, else a
    // font already taken for another character, else the one fontconfig
    // prefers for c in that language. Null when none has it.
    FTExtrudeFont* FontFor(char32_t c, const std::string& language) {
        if (fonts.empty())
            return nullptr;
        for (const auto& font : fonts)
            if (font->face.Covers(c))
                return font->ftgl.get();
        const OutlineFace face = MatchOutlineFace(kOverlayFont, c, language);
        if (!face.Found())
            return nullptr;
        for (const auto& font : fonts)
            if (font->face.SameFaceAs(face))
                return nullptr; // fontconfig's record says it has c, and it was asked above
        std::unique_ptr<GlyphFont> opened = OpenGlyphFont(face);
        if (!opened) {
            std::fprintf(stderr, "Vornarium: cannot read the font %s; some overlay text stays blank\n",
                         face.Path().c_str());
            return nullptr;
        }
        fonts.push_back(std::move(opened));
        return fonts.back()->ftgl.get();
    }
};

OverlayTexts TranslatedOverlayTexts() {
    return {UiText("Overlay", "Vornarium 1.0"), UiText("Overlay", "[Right Click]: Toolbar popup"),
            UiText("Overlay", "[ESC]: Exit"), UiTextLanguage()};
}

SceneGlObjects::SceneGlObjects() : font(std::make_unique<OutlineFont>()) {}
SceneGlObjects::~SceneGlObjects() = default;

namespace {
// Tessellates the glyphs of the characters that have no list yet and
// compiles their lists. Every glyph is loaded before the first list is
// opened, so no glyph is built while a list is being compiled.
void BuildGlyphs(OutlineFont& font, const std::vector<char32_t>& text, const std::string& language) {
    if (font.fonts.empty() || !font.lists.Held() || !font.colourLists.Held())
        return;
    struct Pending {
        char32_t c;
        FTExtrudeFont* from;
    };
    std::vector<Pending> pending;
    for (const char32_t c : text) {
        if (font.Built(c) ||
            std::any_of(pending.begin(), pending.end(), [c](const Pending& p) { return p.c == c; }))
            continue;
        const int code = Cp1252CodeOf(c);
        const bool drawn = code >= 0 || c >= 0xA0; // not a control code
        FTExtrudeFont* from = drawn ? font.FontFor(c, language) : nullptr;
        if (!from && code < 0) {
            font.noGlyph.insert(c); // no list: drawing it calls nothing
            continue;
        }
        pending.push_back({c, from});
        const wchar_t glyph[2] = {static_cast<wchar_t>(c), 0};
        if (from)
            from->Advance(glyph, 1);
    }
    for (const Pending& p : pending) {
        GLuint list = 0;
        const int code = Cp1252CodeOf(p.c);
        if (code >= 0) {
            font.glyphBuilt[code] = true;
            list = font.lists.Base() + code;
        } else {
            GlLists own;
            own.Generate(1);
            if (!own.Held()) {
                font.noGlyph.insert(p.c);
                continue;
            }
            list = own.Base();
            font.otherLists.emplace(p.c, std::move(own));
        }
        const wchar_t glyph[2] = {static_cast<wchar_t>(p.c), 0};
        glNewList(list, GL_COMPILE);
        if (p.from) {
            glPushMatrix();
            glScalef(1.0f / kFaceSize, 1.0f / kFaceSize, 1.0f / kFaceSize);
            // Walls and back first, in their shade; then the face in the
            // text's colour, drawn last so it lies over them where no depth
            // test sorts them. (The face's colour is set by a list of its
            // own, not pushed and popped here: with Mesa, a colour popped in
            // a compiled list after a called list had set it stayed the
            // walls' shade for the glyphs after a space.)
            glCallList(font.colourLists.Base() + kWallList);
            p.from->Render(glyph, 1, FTPoint(), FTPoint(), FTGL::RENDER_SIDE | FTGL::RENDER_BACK);
            glCallList(font.colourLists.Base() + kFaceList);
            glNormal3f(0.0f, 0.0f, 1.0f);
            const FTPoint pen = p.from->Render(glyph, 1, FTPoint(), FTPoint(), FTGL::RENDER_FRONT);
            glPopMatrix();
            glTranslatef(pen.Xf() / kFaceSize, 0.0f, 0.0f);
        }
        glEndList();
    }
}

// The lists that draw text, glyphs built; characters without a glyph are left out.
std::vector<GLuint> ListsOf(OutlineFont& font, const std::vector<char32_t>& text,
                            const std::string& language) {
    BuildGlyphs(font, text, language);
    std::vector<GLuint> calls;
    calls.reserve(text.size());
    for (const char32_t c : text) {
        const int code = Cp1252CodeOf(c);
        if (code >= 0) {
            if (font.glyphBuilt[code])
                calls.push_back(font.lists.Base() + code);
            continue;
        }
        const auto own = font.otherLists.find(c);
        if (own != font.otherLists.end())
            calls.push_back(own->second.Base());
    }
    return calls;
}
} // namespace

void AquariumScene::BuildOutlineFont() {
    OutlineFont& font = *glObjects->font;
    font.lists.Generate(kListCount);
    if (!font.lists.Held())
        return;

    font.fonts.clear();
    font.otherLists.clear();
    font.noGlyph.clear();
    const OutlineFace face = MatchOutlineFace(kOverlayFont);
    std::unique_ptr<GlyphFont> own = face.Found() ? OpenGlyphFont(face) : nullptr;
    if (!own) {
        // Every list stays empty: the overlay shows nothing, the program runs on.
        std::fprintf(stderr, "Vornarium: no bold sans-serif font found; the overlay text stays blank\n");
        return;
    }
    font.fonts.push_back(std::move(own));
    std::fill(std::begin(font.glyphBuilt), std::end(font.glyphBuilt), false);
    font.colourLists.Generate(2);
    if (!font.colourLists.Held())
        return;                            // no glyph is built: the overlay stays blank
    const GLfloat white[4] = {1, 1, 1, 1}; // until a text is drawn
    font.SetColour(white);
    if (options.lazyGlyphs)
        return; // each glyph is built the first time a text uses it
    std::vector<char32_t> every;
    for (int code = 0; code < kGlyphCount; ++code)
        if (const char32_t c = CharacterOf(code))
            every.push_back(c);
    BuildGlyphs(font, every, overlayTexts.language);
    // The control codes' lists: compiled empty, as every code below 255 is.
    for (int code = 0; code < kGlyphCount; ++code)
        if (!font.glyphBuilt[code]) {
            font.glyphBuilt[code] = true;
            glNewList(font.lists.Base() + code, GL_COMPILE);
            glEndList();
        }
}

unsigned int AquariumScene::FontListBase() const {
    return glObjects->font->lists.Base();
}

unsigned int AquariumScene::GlyphList(char32_t codePoint) {
    const std::vector<GLuint> lists = ListsOf(*glObjects->font, {codePoint}, overlayTexts.language);
    return lists.empty() ? 0u : lists[0];
}

void AquariumScene::DrawOverlayText(const char* format, ...) {
    if (!format)
        return;
    std::string text(256, '\0');
    va_list args;
    va_start(args, format);
    va_list again;
    va_copy(again, args);
    const int length = std::vsnprintf(text.data(), text.size(), format, args);
    va_end(args);
    if (length >= static_cast<int>(text.size())) { // a long translation: formatted whole, not cut
        text.assign(static_cast<size_t>(length) + 1, '\0');
        std::vsnprintf(text.data(), text.size(), format, again);
    }
    va_end(again);
    text.resize(length > 0 ? static_cast<size_t>(length) : 0);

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

    OutlineFont& font = *glObjects->font;
    const std::vector<GLuint> calls = ListsOf(font, DecodeUtf8(text), overlayTexts.language);
    // The walls take the text's colour, darkened; their list is compiled
    // again only when that colour changes.
    GLfloat colour[4];
    glGetFloatv(GL_CURRENT_COLOR, colour);
    if (font.colourLists.Held() && !std::equal(colour, colour + 4, font.colourListsOf))
        font.SetColour(colour);
    glListBase(0);
    glCallLists(static_cast<GLsizei>(calls.size()), GL_UNSIGNED_INT, calls.data());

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
    const Line lines[] = {
        {overlayTexts.title.c_str(), -5.5f, 9.0f},
        {overlayTexts.rightClickHint.c_str(), -4.0f, 6.0f},
        {overlayTexts.escapeHint.c_str(), -4.0f, 5.0f},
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
    font->colourLists.Reset();
    for (auto& [c, list] : font->otherLists)
        list.Reset();
    font->otherLists.clear();
    font->noGlyph.clear();
    font->fonts.clear();
}
