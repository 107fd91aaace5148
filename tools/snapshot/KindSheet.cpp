// The kind textures come from the asset store as in the window's start-up,
// but are extracted into a private temporary directory: the sheet is made at
// build time and must not touch the user's storage directory or settings.
#include "tools/snapshot/KindSheet.h"

#include "assets/AssetFile.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>
#include <vector>

namespace {
constexpr int kColumns = 5, kRows = 3;
constexpr float kEyeDistance = 11.0f; // a fish of 8 units fills most of its cell

// A new temporary directory with a trailing "/", or "" when none can be made.
std::string MakeTemporaryDirectory() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/vornarium-kinds-XXXXXX";
    if (!mkdtemp(pattern.data()))
        return "";
    return pattern + "/";
}

constexpr float kRoom = 0.92f; // the share of a cell's width and height a fish may fill

// The camera of a cell, looking at (centreX, centreY) from straight ahead
// at the given distance.
void LookAt(float aspect, float centreX, float centreY, float distance = kEyeDistance) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.4 * aspect, 0.4 * aspect, -0.4, 0.4, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(centreX, centreY, distance, centreX, centreY, 0, 0, 1, 0);
}

// What a fish draws in the current viewport, seen from a distance.
struct DrawnBox {
    float x = 0, y = 0;          // its middle in world units at the fish's depth
    float width = 0, height = 0; // its size in pixels
    bool cut = false;            // it reaches the viewport's edge (feedback clips there)
};

// The box of what fish.Draw(kind) covers, found by drawing a copy of the
// fish in feedback mode.
DrawnBox MeasureDrawn(const CFish& fish, int kind, float cellHeight, float distance) {
    std::vector<GLfloat> feedback(1 << 18);
    glFeedbackBuffer(static_cast<GLsizei>(feedback.size()), GL_2D, feedback.data());
    glRenderMode(GL_FEEDBACK);
    CFish copy = fish;
    ImmediateFishGl gl;
    copy.Draw(kind, gl);
    const GLint count = glRenderMode(GL_RENDER);
    float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
    // Tokens: polygons (a count, then that many points), lines and points.
    for (GLint i = 0; i < count;) {
        const GLint token = static_cast<GLint>(feedback[i++]);
        GLint points = 1;
        if (token == GL_POLYGON_TOKEN)
            points = static_cast<GLint>(feedback[i++]);
        else if (token == GL_LINE_TOKEN || token == GL_LINE_RESET_TOKEN)
            points = 2;
        else if (token == GL_PASS_THROUGH_TOKEN)
            points = 0;
        for (GLint k = 0; k < points && i + 1 < count; ++k, i += 2) {
            left = std::min(left, feedback[i]), right = std::max(right, feedback[i]);
            bottom = std::min(bottom, feedback[i + 1]), top = std::max(top, feedback[i + 1]);
        }
        if (token == GL_PASS_THROUGH_TOKEN)
            ++i;
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    DrawnBox box;
    if (left > right || bottom > top)
        return box;
    const float unitsPerPixel = 2 * 0.4f * distance / cellHeight;
    box.x = ((left + right) / 2 - viewport[0] - viewport[2] / 2.0f) * unitsPerPixel;
    box.y = ((bottom + top) / 2 - viewport[1] - viewport[3] / 2.0f) * unitsPerPixel;
    box.width = right - left;
    box.height = top - bottom;
    box.cut = left <= viewport[0] + 0.5f || right >= viewport[0] + viewport[2] - 0.5f ||
              bottom <= viewport[1] + 0.5f || top >= viewport[1] + viewport[3] - 0.5f;
    return box;
}

// One fish, straight, level and at rest, snout towards -x, with what it
// draws centred in the cell (its model origin lies in the rear body, so
// centring the origin would leave short-tailed kinds off to one side). A
// kind whose fins reach beyond the room of its cell (the koi's long tail)
// is seen from further away, so that it lies whole inside the cell; the
// others keep the common distance.
void DrawKind(AquariumScene& scene, int kind, float aspect, float cellHeight) {
    CFish fish(scene.random);
    fish.heading = fish.headingTarget = fish.lastHeadingTarget = 0;
    fish.posZ = -75; // inside the swim box below, so no wall turns it
    fish.SetBounds(-1000, 1000, 1000, -1000, -50, 0);
    glBindTexture(GL_TEXTURE_2D, scene.glObjects->kindTextures[kind].Name());
    LookAt(aspect, 0, 0);
    DrawnBox box = MeasureDrawn(fish, kind, cellHeight, kEyeDistance);
    float further = 1;
    if (box.cut) {
        // Measured again from far enough away that none of the fish is cut.
        constexpr float kMeasuringDistance = 4 * kEyeDistance;
        LookAt(aspect, 0, 0, kMeasuringDistance);
        box = MeasureDrawn(fish, kind, cellHeight, kMeasuringDistance);
        const float scale = kMeasuringDistance / kEyeDistance;
        further = std::max({1.0f, box.width * scale / (kRoom * cellHeight * aspect),
                            box.height * scale / (kRoom * cellHeight)});
    }
    LookAt(aspect, box.x, box.y, kEyeDistance * further);
    ImmediateFishGl gl;
    fish.Draw(kind, gl);
}
} // namespace

bool WriteKindSheet(const std::string& path, int cellW, int cellH) {
    OffscreenContext context(cellW * kColumns, cellH * kRows);
    if (!context.ok()) {
        std::fprintf(stderr, "vornarium-snapshot: no OSMesa context\n");
        return false;
    }
    auto scene = std::make_unique<AquariumScene>();
    scene->SetInitialGlState();
    const std::string dir = MakeTemporaryDirectory();
    if (dir.empty()) {
        std::fprintf(stderr, "vornarium-snapshot: cannot create a temporary directory\n");
        return false;
    }
    SetAssetExtractionBase([dir] { return dir; }); // ends in "/"
    const bool loaded = scene->LoadKindTextures();
    rmdir(dir.c_str());
    if (!loaded)
        return false; // the reason is on standard error

    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_LIGHTING); // full light, as with the light setting at 0
    glDisable(GL_FOG);
    glDisable(GL_BLEND);
    const float aspect = static_cast<float>(cellW) / cellH;
    for (int kind = 0; kind < kKindCount; ++kind) {
        const int column = kind % kColumns, row = kind / kColumns;
        glViewport(column * cellW, (kRows - 1 - row) * cellH, cellW, cellH); // GL rows count from the bottom
        DrawKind(*scene, kind, aspect, static_cast<float>(cellH));
    }
    glFinish();
    if (!context.WritePng(path)) {
        std::fprintf(stderr, "vornarium-snapshot: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
