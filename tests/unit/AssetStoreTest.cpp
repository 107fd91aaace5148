// Extraction from the embedded store: the scramble key, the file names, the
// stale-file behaviour and the failures that end the process.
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

class AssetStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/vornarium-assets-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = std::string(pattern) + "/";
    }
    void TearDown() override { fs::remove_all(dir_); }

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
        Bytes bytes(entry.bytes, entry.bytes + entry.size);
        UnscrambleBytes(bytes.data(), bytes.size(), 1);
        return bytes;
    }

    std::string dir_;
};

TEST_F(AssetStoreTest, ScrambledFileUnscramblesToThePlainBytes) {
    Bytes plain(3000);
    for (std::size_t i = 0; i < plain.size(); ++i)
        plain[i] = static_cast<std::uint8_t>(i * 7 + i / 13);
    Bytes stored = plain;
    ScrambleBytes(stored.data(), stored.size(), 1);
    ASSERT_NE(stored, plain);
    Write(dir_ + "pic.ad", stored);
    UnscrambleAsset(dir_, "pic");
    EXPECT_EQ(Read(dir_ + "pic.bmp"), plain);
}

TEST_F(AssetStoreTest, ByteNIsCombinedWithKeyEntryNModulo50) {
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
    EXPECT_EQ(ExtractAsset(kAssetParticle, dir_, "Particle1"), 1);
    EXPECT_EQ(Read(dir_ + "Particle1.ad"), Bytes(entry->bytes, entry->bytes + entry->size));
    const Bytes plain = Read(dir_ + "Particle1.bmp");
    EXPECT_EQ(plain, Plain(*entry));
    ASSERT_GE(plain.size(), 2u);
    EXPECT_EQ(plain[0], 'B');
    EXPECT_EQ(plain[1], 'M');
}

TEST_F(AssetStoreTest, StaleLongerFileKeepsItsTail) {
    const AssetEntry* entry = FindAssetEntry(kAssetParticle);
    ASSERT_NE(entry, nullptr);
    const std::size_t staleSize = entry->size + 1000;
    Write(dir_ + "Particle1.ad", Bytes(staleSize, 0xAA));
    ExtractAsset(kAssetParticle, dir_, "Particle1");

    const Bytes ad = Read(dir_ + "Particle1.ad");
    ASSERT_EQ(ad.size(), staleSize);
    EXPECT_TRUE(std::equal(entry->bytes, entry->bytes + entry->size, ad.begin()));
    EXPECT_TRUE(
        std::all_of(ad.begin() + static_cast<long>(entry->size), ad.end(), [](auto b) { return b == 0xAA; }));

    const Bytes out = Read(dir_ + "Particle1.bmp");
    ASSERT_EQ(out.size(), staleSize);
    const Bytes plain = Plain(*entry);
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), out.begin()));
}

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
    EXPECT_EQ(ExtractAsset(4242, dir_, "ghost"), 0);
    EXPECT_EQ(Read(dir_ + "ghost.ad"), (Bytes{9, 8, 7}));
    EXPECT_EQ(Read(dir_ + "ghost.bmp"), (Bytes{1, 2}));
    EXPECT_EQ(ExtractAsset(4242, dir_, "nothing"), 0);
    EXPECT_FALSE(fs::exists(dir_ + "nothing.ad"));
}

TEST_F(AssetStoreTest, EmptyFileGivesEmptyOutput) {
    Write(dir_ + "empty.ad", Bytes{});
    UnscrambleAsset(dir_, "empty");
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
    for (int kind = 0; kind < 15; ++kind)
        EXPECT_NE(FindAssetEntry(kAssetFishBase + kind), nullptr) << kind;
    EXPECT_EQ(FindAssetEntry(kAssetBackground, "BMP"), nullptr);
}

using AssetStoreDeathTest = AssetStoreTest;

// A failure to open either file is reported with the path and ends the
// process with a failure code (not with success).
TEST_F(AssetStoreDeathTest, UnreadableInputEndsTheProcessWithFailure) {
    EXPECT_EXIT(UnscrambleAsset(dir_, "absent"), ::testing::ExitedWithCode(EXIT_FAILURE),
                "cannot open infile .*absent\\.ad: No such file");
}

TEST_F(AssetStoreDeathTest, UnwritableOutputEndsTheProcessWithFailure) {
    Write(dir_ + "blocked.ad", Bytes{1, 2, 3});
    fs::create_directory(dir_ + "blocked.bmp"); // a directory cannot be opened for writing
    EXPECT_EXIT(UnscrambleAsset(dir_, "blocked"), ::testing::ExitedWithCode(EXIT_FAILURE),
                " cannot open outfile .*blocked\\.bmp: Is a directory");
}

TEST_F(AssetStoreDeathTest, ExtractionIntoAMissingDirectoryEndsTheProcessWithFailure) {
    EXPECT_EXIT(ExtractAsset(kAssetParticle, dir_ + "no/such/dir/", "Particle1"),
                ::testing::ExitedWithCode(EXIT_FAILURE), "cannot open infile");
}

} // namespace
