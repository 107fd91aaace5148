// The saver's scratch folder: made in the base given, held against the
// sweep of other runs while it exists, gone with what an extraction left in
// it, and made again for the next start-up.
#include "app/SaverScratchFolder.h"

#include "platform/Leftovers.h"
#include "tests/unit/TestFiles.h"

#include <fcntl.h>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

TEST(SaverScratchFolder, IsHeldWhileItLivesAndGoesWithItsContents) {
    ScratchDirectory dir;
    const std::string base = dir.Path() + "/";
    for (int round = 0; round < 2; ++round) { // the wallpaper makes one for every start-up
        ASSERT_TRUE(MakeSaverScratchFolder(base)) << "round " << round;
        const std::string folder = SaverScratchFolder();
        ASSERT_EQ(folder.rfind(base + kSaverFolderPrefix, 0), 0u) << folder;
        // What an extraction cut short leaves: a folder of its own with a picture.
        std::filesystem::create_directory(folder + ".assets-abcdef");
        WriteWholeFile(folder + ".assets-abcdef/BackGround0.bmp", "BM");
        // Another run's sweep, long after: only the lock keeps the folder.
        const timespec longAgo[2] = {{1000000000, 0}, {1000000000, 0}};
        utimensat(AT_FDCWD, folder.c_str(), longAgo, 0);
        RemoveStaleSaverFolders(base);
        EXPECT_TRUE(std::filesystem::exists(folder + ".assets-abcdef/BackGround0.bmp"));
        EXPECT_FALSE(MakeSaverScratchFolder(base)) << "one folder a process";

        DropSaverScratchFolder();
        EXPECT_TRUE(SaverScratchFolder().empty());
        EXPECT_FALSE(std::filesystem::exists(folder));
        EXPECT_TRUE(std::filesystem::is_empty(dir.Path()));
    }
    EXPECT_FALSE(MakeSaverScratchFolder("")); // no base: the extraction goes where it goes
    EXPECT_TRUE(SaverScratchFolder().empty());
}

} // namespace
