// Code pages handed back stay usable: the library's functions run on after
// its resident code was dropped (the pages come back from the file), and a
// name that matches no library drops nothing.
#include "platform/IdleCodePages.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

TEST(IdleCodePages, DroppedCodeRunsOnAndOnlyNamedLibrariesAreTouched) {
    EXPECT_EQ(ReleaseIdleCodePages("libno-such-library"), 0u);
    EXPECT_EQ(ReleaseIdleCodePages(""), 0u);
    std::ostringstream before;
    before << 42 << std::string(" fish");
    EXPECT_GT(ReleaseIdleCodePages("libstdc++"), 0u);
    std::ostringstream after; // the same code, read back in
    after << 42 << std::string(" fish");
    EXPECT_EQ(after.str(), before.str());
    EXPECT_EQ(after.str(), "42 fish");
}
