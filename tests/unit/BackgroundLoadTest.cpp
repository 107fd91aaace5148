// How start-up gets the background and fish pictures: read ahead on a
// worker, or (the background) from the level kept by an earlier run, each
// must become exactly the texture that reading it, and resampling the
// background, makes; a kept file that does not match in every respect is
// ignored and made again, and a failed read-ahead costs nothing but the time.
#include "assets/AssetFile.h"
#include "assets/BackgroundCache.h"
#include "assets/PicturePrefetch.h"
#include "platform/ReadOnlyRun.h"
#include "platform/StoragePaths.h"
#include "platform/headless/OffscreenContext.h"
#include "view/AquariumScene.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <vector>

namespace {
namespace fs = std::filesystem;

struct Level {
    GLint width = 0, height = 0, smaller = 0; // smaller: width of level 1, 0 when not made
    std::vector<unsigned char> pixels;
};

// The full-size level of the bound texture.
Level BoundLevel() {
    Level level;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &level.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &level.height);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 1, GL_TEXTURE_WIDTH, &level.smaller);
    level.pixels.resize(static_cast<size_t>(level.width) * level.height * 4);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, level.pixels.data());
    return level;
}

class BackgroundLoadTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vornarium-background-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        home = pattern;
        for (const char* folder : {"config", "runtime", "cache"})
            fs::create_directories(home / folder);
        setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (home / "runtime").c_str(), 1);
        setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
        ASSERT_TRUE(context.ok());
        cacheFile = FindCacheDirectory() + "background-level0.rgba";
    }
    void TearDown() override { fs::remove_all(home); }

    // The background's full-size level as start-up leaves it; with kinds,
    // also the fish pictures' textures.
    Level StartUp(std::vector<std::vector<unsigned char>>* kinds = nullptr) {
        auto scene = std::make_unique<AquariumScene>();
        EXPECT_TRUE(scene->Startup(640, 480));
        for (int kind = 0; kinds != nullptr && kind < kKindCount; ++kind) {
            glBindTexture(GL_TEXTURE_2D, scene->glObjects->kindTextures[kind].Name());
            kinds->push_back(BoundLevel().pixels);
        }
        glBindTexture(GL_TEXTURE_2D, scene->glObjects->backgroundTexture.Name());
        const Level level = BoundLevel();
        scene->Shutdown();
        return level;
    }

    fs::path home;
    std::string cacheFile;
    OffscreenContext context{64, 48};
};

TEST_F(BackgroundLoadTest, TheKeptLevelIsWhatResamplingMadeAndSparesTheSmallerLevels) {
    const Level resampled = StartUp(); // no file yet: GLU makes every level, the full-size one is kept
    ASSERT_EQ(resampled.width, 2048);
    ASSERT_EQ(resampled.height, 1024);
    EXPECT_GT(resampled.smaller, 0);
    ASSERT_TRUE(fs::exists(cacheFile));
    EXPECT_EQ(fs::file_size(cacheFile), 32u + 2048u * 1024u * 4u);

    const Level kept = StartUp();
    EXPECT_TRUE(kept.pixels == resampled.pixels);
    EXPECT_EQ(kept.smaller, 0) << "the smaller levels wait for a frame that needs them";
}

// A read-only run (the screen-saver mode, here with no scratch folder of its
// own, so the pictures are unpacked where the program's are: a folder that
// an earlier ordinary run made, since a read-only run makes none) uses a
// kept level but never writes one: afterwards no file is left anywhere it
// looks.
TEST_F(BackgroundLoadTest, AReadOnlyRunKeepsNothing) {
    fs::create_directories(home / "config/vornarium");
    readOnlyRun = true;
    const Level loaded = StartUp();
    readOnlyRun = false;
    EXPECT_EQ(loaded.width, 2048);
    for (const auto& entry : fs::recursive_directory_iterator(home))
        EXPECT_FALSE(entry.is_regular_file()) << entry.path() << " written by a read-only run";

    const Level resampled = StartUp(); // an ordinary run keeps the level
    ASSERT_TRUE(fs::exists(cacheFile));
    const auto written = fs::last_write_time(cacheFile);
    readOnlyRun = true;
    EXPECT_TRUE(StartUp().pixels == resampled.pixels) << "the kept level is used";
    readOnlyRun = false;
    EXPECT_EQ(fs::last_write_time(cacheFile), written);
}

TEST_F(BackgroundLoadTest, AFileThatDoesNotMatchIsIgnoredAndMadeAgain) {
    const Level resampled = StartUp();
    std::vector<char> good(fs::file_size(cacheFile));
    std::ifstream(cacheFile, std::ios::binary).read(good.data(), static_cast<std::streamsize>(good.size()));

    struct Damage {
        const char* name;
        std::function<void(std::vector<char>&)> apply;
    };
    const Damage damages[] = {
        {"truncated", [](std::vector<char>& b) { b.resize(b.size() - 1); }},
        {"only a header", [](std::vector<char>& b) { b.resize(32); }},
        {"another format", [](std::vector<char>& b) { b[7] ^= 1; }},
        {"another picture or GLU", [](std::vector<char>& b) { b[8] ^= 1; }},
        {"another renderer limit", [](std::vector<char>& b) { b[16] ^= 1; }},
        {"sides not powers of two", [](std::vector<char>& b) { b[20] = 1, b[21] = 8; }}, // 2049
        {"empty", [](std::vector<char>& b) { b.clear(); }},
    };
    for (const Damage& damage : damages) {
        std::vector<char> bytes = good;
        damage.apply(bytes);
        std::ofstream(cacheFile, std::ios::binary | std::ios::trunc)
            .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        const Level level = StartUp();
        EXPECT_TRUE(level.pixels == resampled.pixels) << damage.name;
        EXPECT_GT(level.smaller, 0) << damage.name << ": the file was used";
        EXPECT_EQ(fs::file_size(cacheFile), good.size()) << damage.name << ": not made again";
    }
}

TEST_F(BackgroundLoadTest, APrefetchGivesTheSamePicturesFromThePicturesOrTheKeptLevel) {
    std::vector<std::vector<unsigned char>> kinds, prefetchedKinds;
    const Level read = StartUp(&kinds);
    ASSERT_EQ(kinds.size(), static_cast<size_t>(kKindCount));
    fs::remove(cacheFile);

    const std::string storage = GetStorageDirectory();
    const std::string cacheDirectory = FindCacheDirectory();
    StartPicturePrefetch(storage, cacheDirectory); // nothing kept: reads every picture
    const Level first = StartUp(&prefetchedKinds);
    EXPECT_TRUE(first.pixels == read.pixels);
    for (int kind = 0; kind < kKindCount; ++kind)
        EXPECT_TRUE(prefetchedKinds[kind] == kinds[kind]) << "kind " << kind;
    ASSERT_TRUE(fs::exists(cacheFile));

    StartPicturePrefetch(storage, cacheDirectory); // reads the kept level
    const Level second = StartUp();
    EXPECT_TRUE(second.pixels == first.pixels);
    EXPECT_EQ(second.smaller, 0);

    PrefetchedBackground nothing;
    BitmapImage noFish;
    EXPECT_FALSE(TakePrefetchedBackground(nothing)) << "taken twice";
    EXPECT_FALSE(TakePrefetchedKindPicture(0, noFish)) << "taken twice";
    for (const auto& entry : fs::directory_iterator(storage))
        EXPECT_EQ(entry.path().filename().string().rfind(kAssetFolderPrefix, 0), std::string::npos)
            << entry.path() << " left behind";
}

// Shutdown joins the worker wherever it is and drops what it read: nothing
// is handed over afterwards and no private folder is left; a later prefetch
// reads everything again.
TEST_F(BackgroundLoadTest, AStoppedPrefetchIsJoinedAndLeavesNothing) {
    const std::string storage = GetStorageDirectory();
    PrefetchedBackground background;
    BitmapImage fish;
    StartPicturePrefetch(storage, "");
    StopPicturePrefetch();
    StopPicturePrefetch(); // twice does no harm
    EXPECT_FALSE(TakePrefetchedBackground(background));
    for (int kind = 0; kind < kKindCount; ++kind)
        EXPECT_FALSE(TakePrefetchedKindPicture(kind, fish)) << "kind " << kind;
    for (const auto& entry : fs::directory_iterator(storage))
        EXPECT_EQ(entry.path().filename().string().rfind(kAssetFolderPrefix, 0), std::string::npos)
            << entry.path() << " left behind";

    StartPicturePrefetch(storage, "");
    EXPECT_TRUE(TakePrefetchedBackground(background));
    for (int kind = kKindCount - 1; kind >= 0; --kind) // in any order
        EXPECT_TRUE(TakePrefetchedKindPicture(kind, fish)) << "kind " << kind;
    StopPicturePrefetch();
}

TEST_F(BackgroundLoadTest, AFailedPrefetchIsQuietAndStartUpReadsThePicturesItself) {
    std::vector<std::vector<unsigned char>> kinds, afterFailure;
    const Level expected = StartUp(&kinds);
    fs::remove(cacheFile);
    const int failuresBefore = AssetFailures();
    StartPicturePrefetch((home / "missing/").string(), ""); // no folder can be made there
    EXPECT_TRUE(StartUp(&afterFailure).pixels == expected.pixels);
    EXPECT_TRUE(afterFailure == kinds);
    EXPECT_EQ(AssetFailures(), failuresBefore);
}

} // namespace
