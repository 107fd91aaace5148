// The kind textures come from the asset store as in the window's start-up,
// but are extracted into a private temporary directory: the sheet is made at
// build time and must not touch the user's storage directory or settings.
#include "tools/snapshot/KindSheet.h"

#include "assets/AssetFile.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <GL/glu.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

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

// One fish at the origin, straight, level and at rest, snout towards -x.
void DrawKind(AquariumScene& scene, int kind, float aspect) {
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glFrustum(-0.4 * aspect, 0.4 * aspect, -0.4, 0.4, 1, 1000);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    gluLookAt(0, 0, kEyeDistance, 0, 0, 0, 0, 1, 0);

    CFish fish;
    fish.heading = fish.headingTarget = fish.lastHeadingTarget = 0;
    fish.posZ = -75; // inside the swim box below, so no wall turns it
    fish.SetBounds(-1000, 1000, 1000, -1000, -50, 0);
    glBindTexture(GL_TEXTURE_2D, scene.kindTextures[kind]);
    fish.Draw(kind);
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
    SetAssetExtractionBase(dir);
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
        DrawKind(*scene, kind, aspect);
    }
    glFinish();
    if (!context.WritePng(path)) {
        std::fprintf(stderr, "vornarium-snapshot: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}
