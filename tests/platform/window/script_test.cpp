// The queue driven by an input script: desktop time, timers, keys, the
// mouse, screenshots and running out of input.
#include "desk.h"
#include "support/screenshot.h"
#include "window/core.h"

namespace {

using desk::DeskTest;
using support::Seen;

// Feeds scripted input to the message queue and checks what comes out. A test creates its windows,
// loads its script text through a file, then pumps messages until a condition holds; the script's
// waits move the clock, so times are exact. What the windows receive lands in a shared record,
// which many tests clear after setup so that earlier messages don't count. A script must outlast
// the awaited condition, because waiting with the script used up ends the process.
class ScriptTest : public DeskTest {
protected:
    void TearDown() override {
        pm::win::LoadScript("");
        DeskTest::TearDown();
    }
    void Script(const std::string& text) {
        const std::string path = support::TheDesk().Path("script.txt");
        support::WriteFile(path, text);
        pm::win::LoadScript(path);
    }
    // Runs the queue until `done` holds after a dispatch.
    void RunUntil(const std::function<bool()>& done) {
        // The condition is tested before the fetch, so no input is taken once it holds. A false
        // WinGetMsg ends the loop too, so callers still have to check the outcome.
        QMSG q;
        while (!done() && WinGetMsg(hab_, &q, 0, 0, 0)) support::Dispatch(q);
    }
    // Runs the script until `ms` of desktop time have passed: a timer of
    // a hidden window marks the moment.
    void RunFor(USHORT ms) {
        // The script needs at least `ms` of waits left. Matching on this window's handle keeps
        // another window's timer from ending the run.
        HWND clock = TopLevel(0, 0, 1, 1, 0);
        WinStartTimer(hab_, clock, 99, ms);
        RunUntil([&] {
            return std::any_of(support::Recorded().begin(), support::Recorded().end(),
                               [&](const Seen& s) { return s.hwnd == clock && s.msg == WM_TIMER; });
        });
    }
    // What came through the queue.
    std::vector<Seen> Of(USHORT msg) {
        std::vector<Seen> out;
        for (const Seen& s : support::Recorded()) {
            // Messages sent straight to a window procedure are left out, so counts reflect queue
            // traffic.
            if (s.msg == msg && s.posted) out.push_back(s);
        }
        return out;
    }
};

TEST_F(ScriptTest, TimersFireOnlyAsScriptTimePasses) {
    HWND w = TopLevel(0, 0, 10, 10);
    Script("wait 99\nwait 1\nwait 250\nwait 1000\n");
    ULONG start = WinGetCurrentTime(hab_);
    // The waits bring the clock to 99, 100 and 350. The ticks due at 200 and 300 fall inside the
    // single 250 ms step and merge into one message at 350.
    ASSERT_EQ(WinStartTimer(hab_, w, 7, 100), 7);
    std::vector<ULONG> fired;
    support::React([&](HWND, USHORT msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_TIMER && SHORT1FROMMP(mp1) == 7) fired.push_back(WinGetCurrentTime(hab_) - start);
        return std::nullopt;
    });
    RunUntil([&] { return fired.size() == 2; });
    // Nothing at 99 ms; at 100; then one for the 250 ms that passed at once.
    EXPECT_EQ(fired, (std::vector<ULONG>{100, 350}));
    ASSERT_TRUE(WinStopTimer(hab_, w, 7));
    EXPECT_FALSE(WinStopTimer(hab_, w, 7));
}

TEST_F(ScriptTest, KeysReachTheFocusWindowWithTheirFlags) {
    HWND top = TopLevel(0, 0, 100, 100);
    HWND client = Child(top, FID_CLIENT, 0, 0, 50, 50);
    WinSetFocus(HWND_DESKTOP, client);
    Script("key a\nkey alt\nkey ctrl+up\nwait 1\n");
    support::ClearRecorded();
    // Eight events: a down and up, Alt down and up, Ctrl down, Up down and up, Ctrl up.
    RunUntil([&] { return Of(WM_CHAR).size() >= 8; });
    std::vector<Seen> keys = Of(WM_CHAR);
    ASSERT_GE(keys.size(), 8u);
    for (const Seen& k : keys) {
        EXPECT_EQ(k.hwnd, client);
        // WM_CHAR keeps its flags in the low 16 bits of mp1 and the repeat count in the next byte;
        // mp2 holds the character low and the virtual key high.
        EXPECT_EQ((k.mp1 >> 16) & 0xFF, 1u) << "repeat count";
    }
    auto flags = [&](std::size_t i) { return keys[i].mp1 & 0xFFFF; };
    // 'a' pressed: a character; released: key up.
    EXPECT_EQ(flags(0) & (KC_CHAR | KC_KEYUP), KC_CHAR);
    EXPECT_EQ(keys[0].mp2 & 0xFFFF, static_cast<ULONG>('a'));
    EXPECT_TRUE(flags(1) & KC_KEYUP);
    // Alt alone: its release is a lone key.
    EXPECT_EQ(keys[2].mp2 >> 16, static_cast<ULONG>(VK_ALT));
    EXPECT_EQ(flags(3) & (KC_KEYUP | KC_LONEKEY), KC_KEYUP | KC_LONEKEY);
    // Ctrl with Up: a virtual key with KC_CTRL, and Ctrl's release is not lone.
    auto up = std::find_if(keys.begin(), keys.end(), [](const Seen& k) { return (k.mp2 >> 16) == VK_UP; });
    ASSERT_NE(up, keys.end());
    // The search finds the press before the release, so KC_KEYUP in the mask has to come out
    // clear.
    EXPECT_EQ(up->mp1 & (KC_VIRTUALKEY | KC_CTRL | KC_KEYUP), KC_VIRTUALKEY | KC_CTRL);
    const Seen& last = keys.back();
    EXPECT_EQ(last.mp2 >> 16, static_cast<ULONG>(VK_CTRL));
    EXPECT_FALSE(last.mp1 & KC_LONEKEY);
}

TEST_F(ScriptTest, F1BecomesHelpAndAltF4ClosesTheActiveFrame) {
    HWND frame = TopLevel(0, 0, 100, 100);
    HWND client = Child(frame, FID_CLIENT, 0, 0, 50, 50);
    WinSetFocus(HWND_DESKTOP, client);
    Script("key f1\nkey alt+f4\nwait 1\n");
    support::ClearRecorded();
    RunUntil([&] { return !Of(WM_SYSCOMMAND).empty(); });
    // The low word names an accelerator as the source; FALSE in the high word means it was not the
    // mouse.
    const ULONG fromKeys = MAKEULONG(CMDSRC_ACCELERATOR, FALSE);
    EXPECT_TRUE(
        support::Follows(support::Recorded().Of(client).Only({WM_HELP}),
                         {{WM_HELP, support::posted | support::hasMp1 | support::hasMp2, 0, fromKeys}}));
    EXPECT_TRUE(support::Follows(
        support::Recorded().Of(frame).Only({WM_SYSCOMMAND}),
        {{WM_SYSCOMMAND, support::posted | support::hasMp1 | support::hasMp2, SC_CLOSE, fromKeys}}));
    EXPECT_EQ(Of(WM_HELP).size(), 1u);
}

TEST_F(ScriptTest, KeysForADisabledWindowAreDropped) {
    HWND top = TopLevel(0, 0, 100, 100);
    HWND client = Child(top, FID_CLIENT, 0, 0, 50, 50);
    WinSetFocus(HWND_DESKTOP, client);
    // The parent is disabled, not the client that has the focus, so this covers a key blocked by
    // an ancestor.
    WinEnableWindow(top, FALSE);
    Script("key a\nwait 5\n");
    support::ClearRecorded();
    // An absent message can't be awaited, so the run goes to a fixed moment. The key stands before
    // the 5 ms wait and has been handled when the timer fires.
    RunFor(5);
    EXPECT_TRUE(Of(WM_CHAR).empty());
}

TEST_F(ScriptTest, ClickActivatesAndReachesTheDeepestWindowInItsCoordinates) {
    HWND back = TopLevel(0, 0, 300, 300);
    HWND front = TopLevel(200, 200, 100, 100);
    HWND inner = Child(back, 3, 10, 10, 50, 50);
    WinSetActiveWindow(HWND_DESKTOP, front);
    // The point misses front, which starts at 200, 200, and lies in inner, which spans 10 to 60
    // both ways.
    Script("click 30 40\nwait 1000\ndblclick 30 40\nwait 1\n");
    support::ClearRecorded();
    RunUntil([&] { return !Of(WM_BUTTON1DBLCLK).empty(); });
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), back);
    // One press comes from click and one from the first half of dblclick; the second half arrives
    // as WM_BUTTON1DBLCLK.
    ASSERT_EQ(Of(WM_BUTTON1DOWN).size(), 2u) << "a second click a second later is no double click";
    // In the inner window's coordinates, through the queue.
    const unsigned at = support::posted | support::hasMp1;
    // inner sits at 10, 10 in back, which is at 0, 0: 30 - 10 = 20 and 40 - 10 = 30.
    const ULONG where = MAKEULONG(20, 30);
    EXPECT_TRUE(
        support::Follows(support::Recorded().Of(inner).Only({WM_BUTTON1DOWN, WM_BUTTON1UP, WM_BUTTON1DBLCLK}),
                         {{WM_BUTTON1DOWN, at | support::hasMp2, where, 0},
                          {WM_BUTTON1UP, at, where},
                          {WM_BUTTON1DOWN, at, where},
                          {WM_BUTTON1UP, at, where},
                          {WM_BUTTON1DBLCLK, at, where}}));
}

TEST_F(ScriptTest, ClickOnADisabledWindowIsDropped) {
    HWND top = TopLevel(0, 0, 100, 100);
    WinEnableWindow(top, FALSE);
    Script("click 10 10\nwait 5\n");
    support::ClearRecorded();
    RunFor(5);
    EXPECT_TRUE(Of(WM_BUTTON1DOWN).empty());
    EXPECT_TRUE(Of(WM_BUTTON1UP).empty());
}

TEST_F(ScriptTest, ScreenshotOfAnEmptyDesktopIsTheBackgroundColour) {
    std::string shot = support::TheDesk().Scratch() + "/empty.png";
    Script("screenshot " + shot + "\nwait 1\n");
    // The clock window is hidden, so it adds no pixel of its own to the picture.
    RunFor(1);
    const std::optional<support::Image> image = support::ReadPng(shot);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 640);
    EXPECT_EQ(image->height, 480);
    ASSERT_EQ(image->pixels.size(), 640u * 480u);
    auto background = static_cast<std::uint32_t>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0));
    EXPECT_EQ(std::count(image->pixels.begin(), image->pixels.end(), background), 640 * 480);
}

TEST_F(ScriptTest, AScreenshotThatCannotBeWrittenIsOneLineOnStderr) {
    Script("screenshot /nonexistent-dir/x.png\nwait 1\n");
    testing::internal::CaptureStderr();
    // Getting past this call also shows that the script goes on after the failed write, since the
    // wait must still pass for the timer to fire.
    RunFor(1);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("/nonexistent-dir/x.png"), std::string::npos);
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1);
}

using ScriptDeathTest = ScriptTest;

TEST_F(ScriptDeathTest, WaitingWithTheScriptUsedUpEndsWithExit3) {
    Script("wait 1\n");
    // EXPECT_EXIT runs the loop in a child process, so the exit does not end the test program. A
    // loop that finished normally would fail the test.
    EXPECT_EXIT(
        {
            QMSG q;
            while (WinGetMsg(hab_, &q, 0, 0, 0)) WinDispatchMsg(hab_, &q);
        },
        ::testing::ExitedWithCode(3), "waits for input");
}

TEST_F(ScriptDeathTest, HeadlessWithNoScriptEndsWithExit3) {
    EXPECT_EXIT(
        {
            QMSG q;
            WinGetMsg(hab_, &q, 0, 0, 0);
        },
        ::testing::ExitedWithCode(3), "no display and no script");
}

}  // namespace
