// The frame's cheaper paths change nothing on screen: the snapshot tool draws
// the same frames with them on and with --plain, and the two pictures must be
// the same file, byte for byte. The cases cover the default tank, fog, dim
// light, a fixed tint, no tint (the picture then takes the colour the fish
// leave, so it is drawn after them), views where the background is shown
// smaller than it is (its mipmaps are then made on the first frame that
// needs them), and a tank without the built-in picture, whose clear colour
// shows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
fs::path SnapshotTool() {
    return fs::read_symlink("/proc/self/exe").parent_path() / "vornarium-snapshot";
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

struct IdentityCase {
    const char* name;
    int width, height, frames;
    const char* settings; // lines of section "Aquarium Settings"
};

class FrameIdentity : public ::testing::TestWithParam<IdentityCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(fs::exists(SnapshotTool())) << SnapshotTool() << " is not built";
        std::string pattern = (fs::temp_directory_path() / "vornarium-identity-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // One run of the tool in a storage folder of its own; the picture's bytes.
    // Runs of one side share a cache folder.
    std::string Draw(const IdentityCase& c, bool plain) {
        const fs::path storage = root_ / (plain ? "plain" : "cut");
        fs::create_directories(storage / "vornarium");
        std::ofstream(storage / "vornarium" / "VornaSet.ini") << "[Aquarium Settings]\n" << c.settings;
        const fs::path picture = storage / "frame.png";
        const std::string command = "XDG_CONFIG_HOME='" + storage.string() + "' XDG_CACHE_HOME='" +
                                    (storage / "cache").string() + "' '" + SnapshotTool().string() +
                                    "' --frames " + std::to_string(c.frames) + " --width " +
                                    std::to_string(c.width) + " --height " + std::to_string(c.height) +
                                    " --out '" + picture.string() + "'" + (plain ? " --plain" : "");
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return ReadAll(picture);
    }

    fs::path root_;
};
} // namespace

// The first run with the cheaper paths keeps the background's resampled
// level; the second starts from it, as every later start of the program does.
TEST_P(FrameIdentity, CheaperPathsDrawThePlainPicture) {
    const IdentityCase& c = GetParam();
    const std::string first = Draw(c, false), plain = Draw(c, true);
    ASSERT_GT(plain.size(), 1000u) << "no picture from the plain path";
    EXPECT_TRUE(first == plain) << c.name << ": the pictures differ";
    if (!fs::exists(root_ / "cut" / "cache" / "vornarium" / "background-level0.rgba"))
        return; // a tank without the built-in picture keeps nothing
    EXPECT_FALSE(fs::exists(root_ / "plain" / "cache" / "vornarium")) << "the plain path kept something";
    const std::string later = Draw(c, false);
    EXPECT_TRUE(later == plain) << c.name << ": the pictures differ when started from the kept level";
}

// Three frames show the start-up overlay and the second frame's late
// loading; 105 frames are past the overlay.
INSTANTIATE_TEST_SUITE_P(
    Settings, FrameIdentity,
    ::testing::Values(
        IdentityCase{"default720", 1280, 720, 3, ""}, IdentityCase{"default1080", 1920, 1080, 3, ""},
        IdentityCase{"later720", 1280, 720, 105, ""}, IdentityCase{"fog", 1920, 1080, 3, "FOGNONGDU=10\n"},
        IdentityCase{"dimLight", 1280, 720, 3, "LIGHTQIANGDU=60\n"},
        IdentityCase{"fixedTint", 1920, 1080, 3,
                     "FRONT GUDING=1\nFRONTCOLOR=4227264\nFRONT AUTOJIANBIAN=0\n"},
        IdentityCase{"colourCycle", 1280, 720, 3, "FRONT GUDING=0\nFRONT AUTOJIANBIAN=1\n"},
        IdentityCase{"noTint", 1280, 720, 3, "FRONT GUDING=0\nFRONT AUTOJIANBIAN=0\n"},
        IdentityCase{"farView720", 1280, 720, 3, "CHECK VIEWS=0\nVIEWSNEARFAR=0\nVIEWSLEFTRIGHT=0\n"},
        IdentityCase{"nearView720", 1280, 720, 3, "CHECK VIEWS=0\nVIEWSNEARFAR=2000\nVIEWSLEFTRIGHT=7000\n"},
        IdentityCase{"minified360", 640, 360, 3, ""},
        IdentityCase{"otherBackdrop720", 1280, 720, 3, "BACKGROUND=1\n"},
        // Taller than wide: the picture's mirrored rows above and below cover the screen.
        IdentityCase{"portrait", 700, 1080, 3, ""},
        IdentityCase{"portraitNear", 300, 500, 3, "CHECK VIEWS=0\nVIEWSNEARFAR=0\nVIEWSLEFTRIGHT=7000\n"}),
    [](const ::testing::TestParamInfo<IdentityCase>& info) { return std::string(info.param.name); });
