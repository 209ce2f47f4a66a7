// The help window: where it opens, what it remembers within a run, topics
// replacing each other, and the keys that close it.
#include "help_desk.h"

namespace helptest {
namespace {

std::string FirstLine() {
    if (helpLayout.lineCount == 0) return "";
    const HelpLine& line = helpLayout.lines[0];
    // WrapHelpText leaves each line inside the loaded text and records only a start and a length,
    // so no terminator follows a line and the string must be built by count.
    return std::string(reinterpret_cast<const char*>(line.chars), line.length);
}

SWP FramePos() {
    // Zeroed first, so the fields hold known values before the query. The answer is the window's
    // real place, independent of the remembered appState.helpGeometry.
    SWP swp{};
    WinQueryWindowPos(appState.helpFrameWindow, &swp);
    return swp;
}

TEST_F(HelpTest, FirstWindowTakesTheRightHalfInWholeLines) {
    ShowHelp(257);
    ASSERT_TRUE(appState.helpWindowOpen);
    // The comma after the handle ends it, so a longer handle that begins with the same characters
    // is not counted. One match means the window goes straight to its final place, with no second
    // move.
    auto placed = Calls("WinSetWindowPos(" + Handle(appState.helpFrameWindow) + ", ");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], "WinSetWindowPos(" + Handle(appState.helpFrameWindow) +
                             ", HWND_TOP, 316, 120, 320, 298, 0x008F) = 1");
    EXPECT_EQ(helpLayout.clientHeight, 270);
    // The height is cut to a multiple of the line height, so no partly visible line is left at the
    // bottom. The frame around it is 298 high, 28 more than the client's 270.
    EXPECT_EQ(helpLayout.clientHeight % helpLayout.lineHeight, 0);
    EXPECT_TRUE(WinIsWindowVisible(appState.helpFrameWindow));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), appState.helpFrameWindow);
    EXPECT_EQ(FirstLine(), "Restore Preference");
}

TEST_F(HelpTest, SameTopicAgainReloadsFromTheFirstLineInTheSameWindow) {
    ShowHelp(513);
    HWND frame = appState.helpFrameWindow;
    // Without room to scroll, the line-down below would leave the top line at 0, and the return to
    // 0 would prove nothing.
    ASSERT_GT(helpLayout.maxTopLine, 2);
    WinSendMsg(appState.helpClientWindow, WM_VSCROLL, MPVOID, MPFROM2SHORT(0, SB_LINEDOWN));
    ASSERT_EQ(helpLayout.topLine, 1);
    // From here Calls reports only what comes later. Otherwise the first ShowHelp would add its
    // own resource load and window creation to the counts below.
    Mark();
    ShowHelp(513);
    EXPECT_EQ(appState.helpFrameWindow, frame);
    EXPECT_EQ(helpLayout.topLine, 0);
    EXPECT_EQ(Calls("DosGetResource(0, 1024, 513)").size(), 1u);
    EXPECT_EQ(Calls("DosFreeSeg(").size(), 1u);  // the old text went first
    EXPECT_TRUE(Calls("WinCreateStdWindow(").empty());
    auto bars = Calls("WinSendMsg(" + Handle(appState.helpScrollBar) + ", SBM_SETSCROLLBAR, 0, ");
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(bars[0], "WinSendMsg(" + Handle(appState.helpScrollBar) + ", SBM_SETSCROLLBAR, 0, " +
                           std::to_string(helpLayout.maxTopLine << 16) + ")");
}

TEST_F(HelpTest, AnotherTopicReplacesTheTextWhereTheWindowIs) {
    ShowHelp(257);
    HWND frame = appState.helpFrameWindow;
    // Moves the frame as a user would, away from its opening place, so a topic change that placed
    // the window again would show in the position.
    WinSetWindowPos(frame, HWND_TOP, 40, 50, 300, 250, SWP_MOVE | SWP_SIZE);
    ShowHelp(514);  // the main window would be active meanwhile in real use
    Mark();
    ShowHelp(258);
    EXPECT_EQ(appState.helpFrameWindow, frame);
    EXPECT_EQ(FirstLine(), "Undo Restore");
    SWP pos = FramePos();
    EXPECT_EQ(pos.x, 40);
    EXPECT_EQ(pos.y, 50);
    EXPECT_EQ(pos.cx, 300);
    EXPECT_EQ(pos.cy, 250);
    // The position checks above cover both topic changes. This one covers the last: the frame is
    // not even set again to the same place.
    EXPECT_TRUE(Calls("WinSetWindowPos(" + Handle(frame) + ", ").empty());
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), frame);
}

TEST_F(HelpTest, ReopenedWindowTakesTheLastPlaceAndSize) {
    ShowHelp(259);
    // Only SWP_MOVE is given, so the zero width and height mean nothing here, just as the zero x
    // and y mean nothing in the sizing call that follows. Remembering all four numbers from either
    // call would lose the other half; the reopened window needs 10, 20 from the first and 250, 200
    // from the second.
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 10, 20, 0, 0, SWP_MOVE);
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 0, 0, 250, 200, SWP_SIZE);
    WinSendMsg(appState.helpClientWindow, WM_CLOSE, MPVOID, MPVOID);
    ASSERT_FALSE(appState.helpWindowOpen);
    Mark();
    ShowHelp(260);
    // The search text is built after ShowHelp because the reopened window has a new frame, and
    // appState.helpFrameWindow must already name it.
    auto placed = Calls("WinSetWindowPos(" + Handle(appState.helpFrameWindow) + ", ");
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0], "WinSetWindowPos(" + Handle(appState.helpFrameWindow) +
                             ", HWND_TOP, 10, 20, 250, 200, 0x008F) = 1");
}

TEST_F(HelpTest, ReopenedWindowIsMaximizedAgainOverTheSizeBefore) {
    ShowHelp(259);
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 30, 40, 280, 260, SWP_MOVE | SWP_SIZE);
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 0, 0, 0, 0, SWP_MAXIMIZE);
    EXPECT_TRUE(appState.helpMaximized);
    // Brought to the top while maximized: still maximized.
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER | SWP_ACTIVATE);
    EXPECT_TRUE(appState.helpMaximized);
    // The remembered geometry stays at the place and size from before maximizing, while
    // helpMaximized is kept apart from it. Storing the maximized size here would leave nothing to
    // restore to.
    EXPECT_EQ(appState.helpGeometry.x, 30);
    EXPECT_EQ(appState.helpGeometry.cy, 260);
    WinSendMsg(appState.helpClientWindow, WM_CLOSE, MPVOID, MPVOID);
    Mark();
    ShowHelp(259);
    auto placed = Calls("WinSetWindowPos(" + Handle(appState.helpFrameWindow) + ", ");
    ASSERT_EQ(placed.size(), 1u);
    // The flags differ from the 0x008F of an ordinary opening by the single bit 0x0800. The normal
    // rectangle still travels in the same call, which is why the restore below can return to a
    // width of 280.
    EXPECT_EQ(placed[0], "WinSetWindowPos(" + Handle(appState.helpFrameWindow) +
                             ", HWND_TOP, 30, 40, 280, 260, 0x088F) = 1");
    EXPECT_TRUE(FramePos().fs & SWP_MAXIMIZE);
    // Restored: back to the size from before, and no longer remembered as maximized.
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 0, 0, 0, 0, SWP_RESTORE);
    EXPECT_FALSE(appState.helpMaximized);
    EXPECT_EQ(FramePos().cx, 280);
}

TEST_F(HelpTest, TopicWithoutAResourceClosesTheWindowSilently) {
    ShowHelp(257);
    HWND frame = appState.helpFrameWindow;
    Mark();
    // Here a window is already open, so the failed load has to take down the frame and release the
    // old text. The second request for 999 takes the other path, starting with no window.
    ShowHelp(999);
    EXPECT_FALSE(appState.helpWindowOpen);
    EXPECT_FALSE(WinIsWindow(Anchor(), frame));
    EXPECT_EQ(appState.topicText, nullptr);
    EXPECT_TRUE(Calls("WinMessageBox(").empty());
    EXPECT_TRUE(Calls("WinSetActiveWindow(").empty());
    // A new window for it shows nothing either, and the next request opens one.
    Mark();
    ShowHelp(999);
    EXPECT_FALSE(appState.helpWindowOpen);
    EXPECT_TRUE(Calls("WinSetWindowPos(" + Handle(appState.helpFrameWindow) + ", HWND_TOP").empty());
    ShowHelp(262);
    EXPECT_TRUE(appState.helpWindowOpen);
    EXPECT_EQ(FirstLine(), "Exit Varnek");
}

// One key message for WM_CHAR: flags fill the first parameter and vk the high half of the second.
// The name becomes the test's suffix, so it must be unique and hold only characters GoogleTest
// accepts there.
struct CloseKey {
    const char* name;
    USHORT flags;
    USHORT vk;
};

// WithParamInterface adds the parameter to a fixture that already is a test class; TestWithParam
// would bring in testing::Test a second time.
class HelpCloseKeys : public HelpTest, public testing::WithParamInterface<CloseKey> {};

TEST_P(HelpCloseKeys, CloseTheHelpWindowOnly) {
    ShowHelp(262);
    HWND frame = appState.helpFrameWindow;
    MRESULT result = WinSendMsg(appState.helpClientWindow, WM_CHAR, MPFROMSHORT(GetParam().flags),
                                MPFROM2SHORT(0, GetParam().vk));
    // A result of 1 tells the sender that the key was handled.
    EXPECT_EQ(LONGFROMMR(result), 1u);
    EXPECT_FALSE(appState.helpWindowOpen);
    EXPECT_FALSE(WinIsWindow(Anchor(), frame));
    QMSG msg{};
    // Closing help must not end the program, so no WM_QUIT may be waiting. PM_NOREMOVE only looks
    // and leaves the queue as it is.
    EXPECT_FALSE(WinPeekMsg(Anchor(), &msg, 0, WM_QUIT, WM_QUIT, PM_NOREMOVE));
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpCloseKeys,
                         testing::Values(CloseKey{"Esc", KC_VIRTUALKEY, VK_ESC},
                                         CloseKey{"F3", KC_VIRTUALKEY, VK_F3},
                                         CloseKey{"F3Release", KC_VIRTUALKEY | KC_KEYUP, VK_F3}),
                         [](const testing::TestParamInfo<CloseKey>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(HelpTest, ArrowAndPageKeysScrollThroughTheScrollBar) {
    ShowHelp(513);
    ASSERT_GT(helpLayout.maxTopLine, 2);
    WinSendMsg(appState.helpClientWindow, WM_CHAR, MPFROMSHORT(KC_VIRTUALKEY), MPFROM2SHORT(0, VK_DOWN));
    EXPECT_EQ(helpLayout.topLine, 1);
    WinSendMsg(appState.helpClientWindow, WM_CHAR, MPFROMSHORT(KC_VIRTUALKEY), MPFROM2SHORT(0, VK_PAGEDOWN));
    EXPECT_EQ(helpLayout.topLine, std::min<int>(1 + 18, helpLayout.maxTopLine));
    WinSendMsg(appState.helpClientWindow, WM_CHAR, MPFROMSHORT(KC_VIRTUALKEY), MPFROM2SHORT(0, VK_HOME));
    EXPECT_NE(helpLayout.topLine, 0);  // Home is not handled
    EXPECT_TRUE(appState.helpWindowOpen);
}

TEST_F(HelpTest, FrameNotCreatedLeavesNoWindowOpen) {
    // A class that refuses creation stands in for a frame that cannot be had.
    WinRegisterClass(
        Anchor(), "HelpText",
        [](HWND, USHORT msg, MPARAM, MPARAM) -> MRESULT {
            // A nonzero answer to WM_CREATE makes Presentation Manager abandon the window, so the
            // frame cannot get its client.
            return msg == WM_CREATE ? MRFROMSHORT(TRUE) : MRESULT(0);
        },
        CS_MOVENOTIFY | CS_SIZEREDRAW, 0);
    ShowHelp(257);
    EXPECT_FALSE(appState.helpWindowOpen);
    // Puts the real procedure back under the same class name. The next ShowHelp must then succeed,
    // which shows that the failed attempt left no state behind to block it.
    WinRegisterClass(Anchor(), "HelpText", HELPWNDPROC, CS_MOVENOTIFY | CS_SIZEREDRAW, 0);
    ShowHelp(257);
    EXPECT_TRUE(appState.helpWindowOpen);
    EXPECT_EQ(FirstLine(), "Restore Preference");
}

}  // namespace
}  // namespace helptest
