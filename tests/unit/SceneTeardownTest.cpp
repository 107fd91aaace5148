// Teardown releases every texture and display list the scene made: the
// built-in pictures, the three floor textures (made on the plain path only:
// nothing draws them), the bubble sprite, the flakes' discs and the font's
// glyph lists.
#include "DrawFrameSupport.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct GlName {
    std::string what;
    unsigned int name;
    bool list; // a display list, else a texture
};

bool Exists(const GlName& n) {
    return n.list ? glIsList(n.name) == GL_TRUE : glIsTexture(n.name) == GL_TRUE;
}

class SceneTeardown : public ::testing::TestWithParam<bool> {};

TEST_P(SceneTeardown, ReleasesEveryTextureAndListThroughItsOwner) {
    ResetProgramSettings();
    OffscreenContext context(64, 48);
    ASSERT_TRUE(context.ok());
    auto scene = std::make_unique<AquariumScene>();
    scene->options = GetParam() ? FrameOptions{} : FrameOptions::Plain();
    ASSERT_TRUE(scene->Startup(64, 48));
    scene->DrawFrame(); // the first frame drops a flake, which keeps its disc
    scene->DrawFrame();

    std::vector<GlName> names = {{"background", scene->glObjects->backgroundTexture.Name(), false},
                                 {"bubble sprite", scene->particles.spriteTexture.Name(), false}};
    if (!scene->options.skipFloorTextures) {
        names.push_back({"ground", scene->terrain.groundTexture.Name(), false});
        names.push_back({"water", scene->terrain.waterTexture.Name(), false});
        names.push_back({"light rays", scene->terrain.lightTexture.Name(), false});
    }
    for (int k = 0; k < kKindCount; ++k)
        names.push_back({"kind " + std::to_string(k), scene->glObjects->kindTextures[k].Name(), false});
    for (int i = 0; i < 10; ++i)
        names.push_back({"flake " + std::to_string(i), scene->flakes[i].discList.Base(), true});
    for (unsigned int code : {1u, 65u, 254u}) // glyph lists with and without geometry
        names.push_back({"glyph " + std::to_string(code), scene->FontListBase() + code, true});
    names.push_back(
        {"glyph of a Cyrillic letter", scene->GlyphList(U'\u0416'), true}); // outside the block of 256
    for (const GlName& n : names)
        ASSERT_TRUE(n.name != 0 && Exists(n)) << n.what << " was not made";

    scene->Shutdown();
    for (const GlName& n : names)
        EXPECT_FALSE(Exists(n)) << n.what << " outlived the teardown";
    EXPECT_EQ(scene->FontListBase(), 0u);
    scene->Shutdown(); // a second teardown finds nothing left to release
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    ResetProgramSettings();
}

INSTANTIATE_TEST_SUITE_P(Paths, SceneTeardown, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "cheaper" : "plain");
                         });

} // namespace
