// WinCreateStdWindow's trace and injected failure, and what an active frame
// looks like on a headless screen.
#include <gtest/gtest.h>
#include <optional>
#include "desktop.h"
#include "support/process.h"
#include "support/screenshot.h"

namespace {

using namespace frametest;

TEST(CreateStdWindow, TracesItsArgumentsAndResult) {
    HWND client = 0;
    ULONG flags = 0xC43F;
    // This test calls WinCreateStdWindow directly instead of through StdWindow, so it has to make
    // sure itself that the class and the resources are registered.
    Hab();
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClient, "Varnek", 0, 0, kResources, &client);
    ASSERT_NE(frame, 0u);
    // The trace can already hold calls made by earlier tests in this process, so the newest
    // matching line is the one to compare.
    const auto lines = support::Trace().Starting("WinCreateStdWindow(");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(),
              "WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0xC43F, \"FrameTestClient\", "
              "\"Varnek\", 0x00000000, 0, 1) = hwnd:" +
                  std::to_string(frame));
    WinDestroyWindow(frame);

    flags = 0x10001;  // a title bar, and a bit the frame does not know
    // Without a client class no client is made. `client` still holds the handle from the first
    // call, so the 0 below shows that it was overwritten. The trace prints the null class as NULL,
    // and these flags with eight digits where 0xC43F had four.
    frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, nullptr, "Bare", 0x00010000, 0, 0, &client);
    ASSERT_NE(frame, 0u);
    EXPECT_EQ(client, 0u);
    EXPECT_TRUE(WinIsWindowVisible(frame));
    EXPECT_EQ(
        support::Trace().Starting("WinCreateStdWindow(").back(),
        "WinCreateStdWindow(HWND_DESKTOP, 0x80000000, 0x00010001, NULL, \"Bare\", 0x00010000, 0, 0) = hwnd:" +
            std::to_string(frame));
    WinDestroyWindow(frame);
}

// Runs with PM_FAIL set; the parent checks what it saw.
CHILD_TEST(CreateStdWindowChild, InjectedFailureCreatesNothing) {
    // Neither 0 nor a likely handle, so the check for 0 shows that even an injected failure clears
    // the result.
    HWND client = 77;
    ULONG flags = 0xC43F;
    Hab();
    HWND top = WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE);
    EXPECT_EQ(WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClient, "Varnek", 0, 0, kResources, &client), 0u);
    EXPECT_EQ(client, 0u);
    // The code the parent put behind the equals sign in PM_FAIL comes back as the program's last
    // error.
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(Hab())), 0x1003);
    EXPECT_EQ(WinQueryWindow(HWND_DESKTOP, QW_TOP, FALSE), top) << "no window was made";
    // Only the first call fails.
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, kClient, "Varnek", 0, 0, kResources, &client);
    EXPECT_NE(frame, 0u);
    WinDestroyWindow(frame);
}

TEST(CreateStdWindow, InjectedFailureCreatesNothing) {
    // The child writes its trace to a file of its own, so the calls read from it are not mixed
    // with those of this process.
    const std::string trace = support::TheDesk().Path("fail.trace");
    EXPECT_TRUE(support::ChildPassed(
        support::RunChild("CreateStdWindowChild.InjectedFailureCreatesNothing",
                          {{"PM_FAIL", "WinCreateStdWindow@1=0x1003"}, {"PM_TRACE", trace}})));
    const std::vector<std::string> calls = support::Trace(trace).Calls("WinCreateStdWindow");
    ASSERT_FALSE(calls.empty());
    // The child calls twice and only the first call fails, so the first line is the one to look
    // at. A failure is traced as a plain 0, without the "hwnd:" of a success.
    EXPECT_EQ(calls.front(),
              "WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0xC43F, \"FrameTestClient\", \"Varnek\", "
              "0x00000000, 0, 1) = 0");
}

// Positions count from the lower left corner of the desktop. `active` is not applied to a frame;
// it says which colours the picture should show there.
struct Placed {
    SHORT x, y, cx, cy;
    bool active;
};
// The first frame loses the activation to the second.
constexpr Placed kFrames[] = {{40, 100, 300, 200, false}, {360, 120, 240, 180, true}};
// Its top edge is at 20 + 60 = 80, below both frames, which start at 100 and 120, so nothing
// covers the points read from it.
constexpr Placed kDialog = {40, 20, 200, 60, false};  // a frame without client or controls

// Makes the frames and runs until the script, after its screenshot, types a key.
CHILD_TEST(FrameScreenshotChild, FramesShowTheirActivationColours) {
    std::vector<HWND> made;
    for (const Placed& p : kFrames) {
        HWND client = 0;
        made.push_back(StdWindow(0x6B, &client));
        ASSERT_NE(made.back(), 0u);
        // Each call also activates its frame, so the order of kFrames decides the outcome: the
        // last one placed stays active.
        WinSetWindowPos(made.back(), HWND_TOP, p.x, p.y, p.cx, p.cy, 0x008F);
    }
    // Put at the bottom and made visible by its style alone, so that it does not take the
    // activation from the second frame.
    made.push_back(WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", FS_DLGBORDER | WS_VISIBLE, kDialog.x,
                                   kDialog.y, kDialog.cx, kDialog.cy, 0, HWND_BOTTOM, 1, nullptr, nullptr));
    ASSERT_NE(made.back(), 0u);
    // The script takes its screenshot once everything is painted, then
    // its key ends this loop.
    QMSG q{};
    while (WinGetMsg(Hab(), &q, 0, 0, 0)) {
        // The key only ends the loop and is not dispatched, so no frame gets to react to it.
        if (q.msg == WM_CHAR) break;
        WinDispatchMsg(Hab(), &q);
    }
    for (HWND w : made) WinDestroyWindow(w);
}

TEST(FrameScreenshot, FramesShowTheirActivationColours) {
    const std::string dir = support::TheDesk().Scratch() + "/shot";
    // The screenshot has to come before the key. The other way round, the child would leave its
    // loop and destroy the frames before the picture was taken.
    support::WriteFile(dir + ".script", "screenshot " + dir + ".png\nkey esc\n");
    ASSERT_TRUE(support::ChildPassed(support::RunChild(
        "FrameScreenshotChild.FramesShowTheirActivationColours", {{"PM_SCRIPT", dir + ".script"}})));
    const std::optional<support::Image> shot = support::ReadPng(dir + ".png");
    ASSERT_TRUE(shot);
    const support::Image& pic = *shot;
    ASSERT_EQ(pic.width, 640);
    // Colours and sizes are asked of this process and compared with a picture from the child, so
    // the test relies on both using the same system values.
    auto colour = [](LONG index) { return WinQuerySysColor(HWND_DESKTOP, index, 0); };
    const LONG border = WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER);
    const LONG title = WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR);
    for (const Placed& p : kFrames) {
        SCOPED_TRACE(p.active ? "active frame" : "inactive frame");
        // Left of the centred title text, right of the system menu.
        const int x = p.x + border + title + 6;
        // Half way up the title bar. With a border of 4 and a title of 20 the first frame is read
        // at x = 40 + 4 + 20 + 6 = 70 and y = 100 + 200 - 4 - 10 = 286.
        EXPECT_EQ(pic.AtDesk(x, p.y + p.cy - border - title / 2),
                  colour(p.active ? SYSCLR_ACTIVETITLE : SYSCLR_INACTIVETITLE));
        // The lowest row of the title bar, y = 276 with the same numbers, where a separating line
        // is drawn.
        EXPECT_EQ(pic.AtDesk(x, p.y + p.cy - border - title), colour(SYSCLR_TITLEBOTTOM));
        // The middle of the left border shows its fill colour, while the outermost column, read
        // next, shows the frame line.
        EXPECT_EQ(pic.AtDesk(p.x + border / 2, p.y + p.cy / 2),
                  colour(p.active ? SYSCLR_ACTIVEBORDER : SYSCLR_INACTIVEBORDER));
        EXPECT_EQ(pic.AtDesk(p.x, p.y + p.cy / 2), colour(SYSCLR_WINDOWFRAME));
        // Five pixels left of a frame must be bare desktop. For the second frame that is x = 355,
        // in the gap between 340, where the first one ends, and 360.
        EXPECT_EQ(pic.AtDesk(p.x - 5, p.y + p.cy / 2), colour(SYSCLR_BACKGROUND));
    }
    const LONG dlg = WinQuerySysValue(HWND_DESKTOP, SV_CXDLGFRAME);
    // With a width of 3, dlg / 2 is 1, the one column between the outer and the inner line.
    // Anything narrower would have the border check read a line.
    ASSERT_GE(dlg, 3) << "room for a border colour between its lines";
    EXPECT_EQ(pic.AtDesk(kDialog.x + kDialog.cx / 2, kDialog.y + kDialog.cy / 2),
              colour(SYSCLR_DIALOGBACKGROUND));
    EXPECT_EQ(pic.AtDesk(kDialog.x + dlg / 2, kDialog.y + kDialog.cy / 2), colour(SYSCLR_INACTIVEBORDER));
    EXPECT_EQ(pic.AtDesk(kDialog.x, kDialog.y + kDialog.cy / 2), colour(SYSCLR_WINDOWFRAME));
}

}  // namespace
