/*
 * Drives a hyperlink label while PATH holds only a scratch folder, so the test decides which
 * xdg-open runs, if there is one. Message boxes are diverted into a vector instead of being shown,
 * and a fake opener writes its arguments to a file in that folder. The tests then compare the
 * visited mark, the collected messages and the recorded arguments. The vector is shared by the
 * whole file, so the fixture empties it before each of its tests and the exit code loop before
 * each case.
 */
#include "ui/CHyperlinkText.h"

#include "platform/MessageBox.h"
#include "settings/MakerInfo.h"
#include "tests/unit/TestFiles.h"

#include <QTest>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::vector<std::string> shownMessages;

void RecordMessage(const std::string& text, const std::string&) {
    shownMessages.push_back(text);
}

// A PATH with only the given xdg-open stand-in (or none at all).
class HyperlinkTextTest : public testing::Test {
protected:
    void SetUp() override {
        shownMessages.clear();
        SetMessageBoxHandler(RecordMessage);
    }
    void TearDown() override { SetMessageBoxHandler(nullptr); }

    // An xdg-open that records its arguments and exits with code.
    void FakeOpener(int code) {
        const std::string script = scratch / "xdg-open";
        // The script names its shell by absolute path and uses only echo and exit, which sh has
        // built in, so it runs although PATH leads to nothing else.
        WriteWholeFile(script, "#!/bin/sh\necho \"$@\" > '" + (scratch / "args") + "'\nexit " +
                                   std::to_string(code) + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }

    ScratchDirectory scratch;
    // Must stay below scratch: members are built in the order of declaration, and this one takes
    // the folder's path.
    ScopedEnvironment path{"PATH", scratch.Path()};
};

const char kNoApplication[] =
    "Unable to open hyperlink:\n\nThere is no application associated\nwith the given filename extension.";

TEST_F(HyperlinkTextTest, WithoutAnOpenerShowsTheFailureAndStaysUnvisited) {
    CHyperlinkText link;
    EXPECT_EQ(link.Address(), QString(kMakerWebAddress));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_TRUE(link.font().underline());
    link.resize(150, 16);
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(10, 8));
    EXPECT_FALSE(link.IsVisited());
    ASSERT_EQ(shownMessages.size(), 1u);
    EXPECT_EQ(shownMessages[0], "Unable to open hyperlink:\n\nThe program xdg-open, which opens links in the "
                                "desktop's browser,\nwas not found. It comes with the package xdg-utils.");
}

// The opener's exit code decides: 0 marks the link visited, a failure
// shows the reason and takes the mark back.
TEST_F(HyperlinkTextTest, OpenerExitCodeDecides) {
    struct Case {
        int exitCode;
        bool visited;
        const char* message;
    };
    const Case cases[] = {
        {0, true, nullptr},
        {3, false, kNoApplication},
        {2, false, "Unable to open hyperlink:\n\nThe specified file was not found."},
        {9, false, "Unable to open hyperlink:\n\nUnknown Error (9) occurred."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.exitCode);
        shownMessages.clear();
        // This file is also the sign that the opener ran. One left by the previous case would end
        // the wait below at once.
        std::filesystem::remove(scratch / "args");
        FakeOpener(c.exitCode);
        CHyperlinkText link;
        link.Open();
        EXPECT_TRUE(link.IsVisited()); // started
        ASSERT_TRUE(QTest::qWaitFor([&] { return std::filesystem::exists(scratch / "args"); }, 5000));
        // A failure is awaited by its message. Success gives nothing to wait for, so the event
        // loop runs for 200 ms, in which a wrong message or a lost mark could still turn up.
        if (c.message)
            ASSERT_TRUE(QTest::qWaitFor([&] { return !shownMessages.empty(); }, 5000));
        else
            QTest::qWait(200);
        EXPECT_EQ(link.IsVisited(), c.visited);
        EXPECT_EQ(shownMessages.size(), c.message ? 1u : 0u);
        if (c.message && !shownMessages.empty()) {
            EXPECT_EQ(shownMessages[0], c.message);
        }
        EXPECT_EQ(ReadWholeFile(scratch / "args").value_or(""),
                  std::string("http://") + kMakerWebAddress + "\n");
    }
}

// Codes without a text of their own, here 1 and 33, get the fallback with the number in it. The
// blank at the end of the text for 26 is part of what is compared.
TEST(HyperlinkText, ReasonTexts) {
    EXPECT_EQ(CHyperlinkText::ReasonText(0), "The operating system is out\nof memory or resources.");
    EXPECT_EQ(CHyperlinkText::ReasonText(26), "A sharing violation occurred. ");
    EXPECT_EQ(CHyperlinkText::ReasonText(33), "Unknown Error (33) occurred.");
    EXPECT_EQ(CHyperlinkText::ReasonText(1), "Unknown Error (1) occurred.");
}

} // namespace
