// Extraction from the embedded store: the scramble key, the file names,
// files that already stand at the names, and failures.
#include "assets/AssetStore.h"
#include "assets/AssetKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {
namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Gives each test a fresh directory under /tmp. dir_ ends in a slash because directory, name and
// suffix are joined as plain strings.
class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/vornarium-assets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A missing file reads as empty, so a test that must tell the two apart checks for existence
    // as well.
    static Bytes Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string& path, const Bytes& bytes) {
        std::ofstream out(path, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The plain file of a store entry.
    static Bytes Plain(const AssetEntry& entry) {
        // Unscrambling works in place, so it is done on a copy and the store's entry stays as it
        // is.
        Bytes bytes(entry.bytes, entry.bytes + entry.size);
        UnscrambleBytes(bytes.data(), bytes.size(), 1);
        return bytes;
    }

    std::string dir_;
};

TEST_F(AssetStoreTest, ScrambledFileUnscramblesToThePlainBytes) {
    Bytes plain(3000);
    // The i / 13 term keeps the pattern from repeating every 256 bytes: index 0 gives 0, index 256
    // gives 1792 + 19, which is 19 as a byte.
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    Bytes stored = plain;
    ScrambleBytes(stored.data(), stored.size(), 1);
    // Without this check, a scramble that changed nothing would pass the round trip too.
    ASSERT_NE(stored, plain);
    Write(dir_ + "pic.ad", stored);
    UnscrambleAsset(dir_, "pic");
    EXPECT_EQ(Read(dir_ + "pic.bmp"), plain);
}

TEST_F(AssetStoreTest, ByteNIsCombinedWithKeyEntryNModulo50) {
    // With zero bytes as input the output shows the key entries themselves. 101 bytes reach into a
    // third round: bytes 1, 51 and 101 all use entry 1.
    Write(dir_ + "zeros.ad", Bytes(101, 0));
    UnscrambleAsset(dir_, "zeros");
    const Bytes out = Read(dir_ + "zeros.bmp");
    ASSERT_EQ(out.size(), 101u);
    // out[i] is byte n = i + 1; the 50th byte uses entry 0, the 51st entry 1.
    for (int n : {1, 2, 49, 50, 51, 99, 100, 101})
        EXPECT_EQ(out[n - 1], static_cast<std::uint8_t>(AssetKeyTable[n % 50])) << "byte " << n;
}

TEST_F(AssetStoreTest, ExtractWritesTheEntryAndItsPlainFile) {
    const AssetEntry* entry = FindAssetEntry(kAssetParticle);
    ASSERT_NE(entry, nullptr);
    // The result is 1 when both files were made, 0 for an id the store does not have and -1 for a
    // failure.
    EXPECT_EQ(ExtractAsset(kAssetParticle, dir_, "Particle1"), 1);
    EXPECT_EQ(Read(dir_ + "Particle1.ad"), Bytes(entry->bytes, entry->bytes + entry->size));
    const Bytes plain = Read(dir_ + "Particle1.bmp");
    EXPECT_EQ(plain, Plain(*entry));
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[0], 'B');
    EXPECT_EQ(plain[1], 'M');
}

// Both files are made new: whatever stands at either name already (a stale
// file, a link planted to redirect the write) is refused and left as it was.
TEST_F(AssetStoreTest, NeverWritesThroughWhatStandsAtTheNames) {
    Write(dir_ + "victim", Bytes{7, 7, 7});
    const struct {
        const char* planted;
        bool link;
    } cases[] = {
        {"Particle1.ad", false}, {"Particle1.ad", true}, {"Particle1.bmp", false}, {"Particle1.bmp", true}};
    for (const auto& c : cases) {
        const std::string planted = dir_ + c.planted;
        if (c.link)
            fs::create_symlink(dir_ + "victim", planted);
        else
            Write(planted, Bytes{1, 2});
        // For a .bmp case the message must name the second file, so the .ad name has to be free by
        // then.
        std::string error;
        EXPECT_EQ(ExtractAsset(kAssetParticle, dir_, "Particle1", &error), -1) << c.planted;
        EXPECT_EQ(error, "cannot write " + planted + ": File exists") << c.planted;
        EXPECT_EQ(Read(dir_ + "victim"), (Bytes{7, 7, 7})) << c.planted;
        EXPECT_EQ(fs::is_symlink(planted), c.link) << c.planted;
        // Removes a link itself, not its target, and accepts a missing name. A leftover would make
        // the next create_symlink throw or block a different file than the case expects.
        for (const char* name : {"Particle1.ad", "Particle1.bmp"})
            fs::remove(dir_ + name);
    }
}

// The near misses cover a comparison that ignores case, one that accepts a longer name and one
// that accepts a shorter name.
TEST_F(AssetStoreTest, OnlyExactlyMusicBecomesAWaveFile) {
    const struct {
        const char* name;
        const char* output;
    } cases[] = {
        {"Music", ".wav"}, {"music", ".bmp"}, {"MUSIC", ".bmp"}, {"Music2", ".bmp"}, {"Musi", ".bmp"}};
    for (const auto& c : cases) {
        Write(dir_ + c.name + ".ad", Bytes{1, 2, 3});
        UnscrambleAsset(dir_, c.name);
        const std::string other = std::string(c.output) == ".wav" ? ".bmp" : ".wav";
        EXPECT_TRUE(fs::exists(dir_ + c.name + c.output)) << c.name;
        EXPECT_FALSE(fs::exists(dir_ + c.name + other)) << c.name;
    }
}

TEST_F(AssetStoreTest, MissingIdLeavesFilesUntouched) {
    ASSERT_EQ(FindAssetEntry(4242), nullptr);
    Write(dir_ + "ghost.ad", Bytes{9, 8, 7});
    Write(dir_ + "ghost.bmp", Bytes{1, 2});
    // An unknown id returns 0 before anything is touched: a ghost.ad already there is neither
    // overwritten nor unscrambled into ghost.bmp.
    EXPECT_EQ(ExtractAsset(4242, dir_, "ghost"), 0);
    EXPECT_EQ(Read(dir_ + "ghost.ad"), (Bytes{9, 8, 7}));
    EXPECT_EQ(Read(dir_ + "ghost.bmp"), (Bytes{1, 2}));
    EXPECT_EQ(ExtractAsset(4242, dir_, "nothing"), 0);
    EXPECT_FALSE(fs::exists(dir_ + "nothing.ad"));
}

TEST_F(AssetStoreTest, EmptyFileGivesEmptyOutput) {
    Write(dir_ + "empty.ad", Bytes{});
    UnscrambleAsset(dir_, "empty");
    // Checked first because file_size throws when the file is missing.
    ASSERT_TRUE(fs::exists(dir_ + "empty.bmp"));
    EXPECT_EQ(fs::file_size(dir_ + "empty.bmp"), 0u);
}

TEST_F(AssetStoreTest, DeletingAMissingFileIsHarmless) {
    Write(dir_ + "a.bmp", Bytes{1});
    DeleteAssetFile(dir_ + "a.bmp");
    EXPECT_FALSE(fs::exists(dir_ + "a.bmp"));
    DeleteAssetFile(dir_ + "a.bmp");
}

TEST_F(AssetStoreTest, EveryAssetOfTheProgramIsInTheStore) {
    for (int id : {kAssetBackground, kAssetLightRays, kAssetWater, kAssetParticle, kAssetMusic})
        EXPECT_NE(FindAssetEntry(id), nullptr) << id;
    // The fish pictures have consecutive ids, counted up from kAssetFishBase.
    for (int kind = 0; kind < 15; ++kind)
        EXPECT_NE(FindAssetEntry(kAssetFishBase + kind), nullptr) << kind;
    // The second argument narrows the search: an id found without it is not found under "BMP".
    EXPECT_EQ(FindAssetEntry(kAssetBackground, "BMP"), nullptr);
}

// A failure comes back to the caller with the file and the real reason; the
// process goes on.
TEST_F(AssetStoreTest, FailuresNameTheFileAndTheReason) {
    // One string serves all three failures, so each message must replace the one before, not add
    // to it.
    std::string error;
    EXPECT_FALSE(UnscrambleAsset(dir_, "absent", &error));
    EXPECT_EQ(error, "cannot read " + dir_ + "absent.ad: No such file or directory");

    Write(dir_ + "blocked.ad", Bytes{1, 2, 3});
    // A directory at the output name stops the write even for root, which file permissions would
    // not.
    fs::create_directory(dir_ + "blocked.bmp");
    EXPECT_FALSE(UnscrambleAsset(dir_, "blocked", &error));
    EXPECT_EQ(error, "cannot write " + dir_ + "blocked.bmp: File exists");

    // Missing directories are not created, and the error names the .ad file because it is written
    // first.
    EXPECT_EQ(ExtractAsset(kAssetParticle, dir_ + "no/such/dir/", "Particle1", &error), -1);
    EXPECT_EQ(error, "cannot write " + dir_ + "no/such/dir/Particle1.ad: No such file or directory");
}

} // namespace
