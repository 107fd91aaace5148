// The background picture read ahead on a worker: start-up gives the texture
// exactly the picture it reads itself, leaves no files behind, and a
// prefetch that fails costs nothing but the time (start-up then reads the
// picture the usual way, and nothing is reported twice).
#include "assets/BackgroundPrefetch.h"
#include "assets/AssetFile.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

namespace {
namespace fs = std::filesystem;

class BackgroundPrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vornarium-prefetch-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        fs::create_directories(home / "config");
        fs::create_directories(home / "runtime");
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
        ASSERT_TRUE(context.ok());
    }
    void TearDown() override { fs::remove_all(home); }

    // The background's full-size level as start-up leaves it.
    std::vector<unsigned char> StartUpBackground() {
        auto scene = std::make_unique<AquariumScene>();
        EXPECT_TRUE(scene->Startup(640, 480));
        glBindTexture(GL_TEXTURE_2D, scene->backgroundTexture);
        GLint w = 0, h = 0;
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &w);
        glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &h);
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        scene->Shutdown();
        return pixels;
    }

    fs::path home;
    OffscreenContext context{64, 48};
};

TEST_F(BackgroundPrefetchTest, StartUpUploadsThePrefetchedPictureUnchanged) {
    const std::vector<unsigned char> readByStartUp = StartUpBackground();
    ASSERT_GT(readByStartUp.size(), 1000u);

    const std::string storage = GetStorageDirectory();
    StartBackgroundPrefetch(storage);
    EXPECT_EQ(StartUpBackground(), readByStartUp);
    // Taken: nothing is left to take, and the worker left no folder behind.
    std::vector<std::uint8_t> rgba;
    BitmapInfoHeader info;
    EXPECT_FALSE(TakePrefetchedBackground(rgba, info));
    for (const auto& entry : fs::directory_iterator(storage))
        EXPECT_EQ(entry.path().filename().string().rfind(kAssetFolderPrefix, 0), std::string::npos)
            << entry.path();
}

TEST_F(BackgroundPrefetchTest, AFailedPrefetchIsQuietAndStartUpReadsThePictureItself) {
    const std::vector<unsigned char> readByStartUp = StartUpBackground();
    const int failuresBefore = AssetFailures();

    StartBackgroundPrefetch((home / "missing/").string()); // no folder can be made there
    EXPECT_EQ(StartUpBackground(), readByStartUp);
    EXPECT_EQ(AssetFailures(), failuresBefore);
}

} // namespace
