// Start-up extracts every built-in picture, loads it and deletes its files:
// afterwards no asset file is left behind and every texture has its image.
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>

namespace {
namespace fs = std::filesystem;

std::set<std::string> AssetFiles(const std::string& dir) {
    std::set<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(dir, error)) {
        const std::string ext = entry.path().extension().string();
        if (ext == ".ad" || ext == ".bmp" || ext == ".wav")
            names.insert(entry.path().filename().string());
    }
    return names;
}

GLint Width(unsigned int texture, int level = 0) {
    glBindTexture(GL_TEXTURE_2D, texture);
    GLint width = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, level, GL_TEXTURE_WIDTH, &width);
    return width;
}

TEST(AssetStartup, LeavesNoAssetFilesAndGivesEveryTextureItsPicture) {
    char pattern[] = "/tmp/vornarium-startup-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path home = pattern;
    fs::create_directories(home / "config");
    fs::create_directories(home / "runtime");
    setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);

    OffscreenContext context(64, 48);
    ASSERT_TRUE(context.ok());
    const std::string dir = GetStorageDirectory();
    ASSERT_FALSE(dir.empty());
    const std::set<std::string> before = AssetFiles(dir);

    auto scene = std::make_unique<AquariumScene>();
    ASSERT_TRUE(scene->Startup(640, 480));
    EXPECT_GT(Width(scene->glObjects->backgroundTexture.Name()), 0);
    // At 640 x 480 the first frame shows the background smaller than it is,
    // so it makes the colour-keyed picture's mipmaps.
    scene->DrawFrame();
    scene->DrawFrame();
    EXPECT_EQ(AssetFiles(dir), before);

    EXPECT_GT(Width(scene->glObjects->backgroundTexture.Name(), 1), 0);
    for (int kind = 0; kind < kKindCount; ++kind)
        EXPECT_EQ(Width(scene->glObjects->kindTextures[kind].Name()), 256) << "kind " << kind;
    // Nothing draws the floor's pictures: with the cheaper paths on they are
    // never loaded.
    EXPECT_FALSE(scene->terrain.groundTexture.Held());
    EXPECT_FALSE(scene->terrain.waterTexture.Held());
    EXPECT_FALSE(scene->terrain.lightTexture.Held());
    // Nor is the floor grid kept once the fish stand on it.
    EXPECT_EQ(scene->terrain.FloorGrid.capacity(), 0u);
    EXPECT_GT(Width(scene->particles.spriteTexture.Name()), 0);

    scene->Shutdown();
    fs::remove_all(home);
}

} // namespace
