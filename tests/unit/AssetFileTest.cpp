// The one asset path: a private folder per use, nothing left behind, planted
// links never followed, and a failure that comes back instead of ending the
// process.
#include "assets/AssetFile.h"
#include "assets/AssetKey.h"
#include "assets/AssetStore.h"
#include "audio/AmbientSound.h"
#include "settings/AquariumSettings.h"

#include "TestFiles.h"

#include <gtest/gtest.h>
#include <set>
#include <sys/stat.h>
#include <tuple>
#include <vector>

namespace {
namespace fs = std::filesystem;

std::string lastFailure;
void RecordFailure(const std::string& message) {
    lastFailure = message;
}

std::string Plain(int id) {
    const AssetEntry* entry = FindAssetEntry(id);
    std::string bytes(reinterpret_cast<const char*>(entry->bytes), entry->size);
    UnscrambleBytes(reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size(), 1);
    return bytes;
}

class AssetFileTest : public testing::Test {
protected:
    void SetUp() override {
        storage = GetStorageDirectory();
        ASSERT_FALSE(storage.empty());
    }
    std::set<std::string> Entries() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(storage))
            names.insert(entry.path().filename());
        return names;
    }
    std::string storage;
};

TEST_F(AssetFileTest, UsesAPrivateFolderAndLeavesNothing) {
    const std::set<std::string> before = Entries();
    std::string seen, contents;
    mode_t folderMode = 0;
    EXPECT_TRUE(UseAsset(kAssetParticle, "Particle1", [&](const std::string& path) {
        seen = path;
        contents = ReadWholeFile(path).value_or("");
        struct stat info {};
        stat(fs::path(path).parent_path().c_str(), &info);
        folderMode = info.st_mode & 07777;
    }));
    const fs::path folder = fs::path(seen).parent_path();
    EXPECT_EQ(folder.parent_path().string() + "/", storage);
    EXPECT_TRUE(folder.filename().string().starts_with(kAssetFolderPrefix)) << seen;
    EXPECT_EQ(fs::path(seen).filename(), "Particle1.bmp");
    EXPECT_EQ(folderMode, 0700u);
    EXPECT_EQ(contents, Plain(kAssetParticle));
    EXPECT_EQ(Entries(), before);

    // The ambient sound is unscrambled once, into memory, and kept there:
    // every later start of the loop reads it again without a file.
    std::vector<std::string> sounds;
    for (int use = 0; use < 2; ++use) {
        EXPECT_TRUE(UseAsset(kAssetMusic, "Music", [&](const std::string& path) {
            sounds.push_back(path);
            EXPECT_EQ(ReadWholeFile(path).value_or(""), Plain(kAssetMusic));
        }));
    }
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_TRUE(sounds[0].starts_with("/proc/self/fd/")) << sounds[0];
    EXPECT_EQ(sounds[1], sounds[0]);
    EXPECT_EQ(Entries(), before);

    std::string missing = "unset";
    EXPECT_TRUE(UseAsset(4242, "ghost", [&](const std::string& path) { missing = path; }));
    EXPECT_FALSE(fs::exists(missing)) << missing;
    EXPECT_EQ(Entries(), before);
}

// Links planted at every name the files once had in the storage directory
// lead nowhere now: the files go into a new folder of their own.
TEST_F(AssetFileTest, PlantedLinksAreNeverFollowed) {
    ScratchDirectory victims;
    std::vector<std::string> planted;
    for (const char* name : {"BackGround0", "fish0", "DiXing", "Water", "GuangXian", "Particle1", "Music"}) {
        for (const char* suffix : {".ad", ".bmp", ".wav"}) {
            const std::string file = std::string(name) + suffix;
            WriteWholeFile(victims / file, "victim");
            fs::create_symlink(victims / file, storage + file);
            planted.push_back(file);
        }
    }
    EXPECT_TRUE(UseAsset(kAssetParticle, "Particle1", [](const std::string&) {}));
    EXPECT_TRUE(UseAsset(kAssetMusic, "Music", [](const std::string&) {}));
    for (const std::string& file : planted) {
        EXPECT_EQ(ReadWholeFile(victims / file), "victim") << file;
        EXPECT_TRUE(fs::is_symlink(storage + file)) << file;
        fs::remove(storage + file);
    }
}

// A folder where nothing can be made (here one that does not exist, which
// holds for root too, as a full disk or a read-only folder does): the
// asset is unscrambled into memory instead, for every user of the asset
// path, and nothing is reported. An entry the store lacks reads as no file.
TEST_F(AssetFileTest, WithoutAFolderTheAssetComesFromMemory) {
    ScratchDirectory dir;
    const std::string base = dir / "missing/";
    SetAssetExtractionBase([base] { return base; });
    SetAssetFailureHandler(RecordFailure);
    const int failuresBefore = AssetFailures();
    std::string contents, ghost = "unset";
    testing::internal::CaptureStderr();
    EXPECT_TRUE(UseAsset(kAssetParticle, "Particle1",
                         [&](const std::string& path) { contents = ReadWholeFile(path).value_or(""); }));
    EXPECT_TRUE(UseAsset(4242, "ghost", [&](const std::string& path) { ghost = path; }));
    EXPECT_TRUE(StartAmbientSound());
    const std::string said = testing::internal::GetCapturedStderr();
    SetAssetFailureHandler(nullptr);
    SetAssetExtractionBase(nullptr);

    EXPECT_EQ(contents, Plain(kAssetParticle));
    EXPECT_FALSE(fs::exists(ghost)) << ghost;
    EXPECT_EQ(AssetFailures(), failuresBefore);
    EXPECT_EQ(said.find("cannot extract"), std::string::npos) << said;
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

} // namespace
