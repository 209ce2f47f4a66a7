// Settings changed in this process or another reach the frames and repaint.
#include <sys/wait.h>
#include <unistd.h>
#include "desk.h"
#include "window/core.h"

namespace {

using desk::DeskTest;
using desk::Log;
using desk::Names;
using desk::Received;

class SettingsTest : public DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        frame_ = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", 0, 0, 0, 50, 50, 0, HWND_TOP, 0,
                                 nullptr, nullptr);
        ASSERT_NE(frame_, 0u);
        WinSubclassWindow(frame_, [](HWND h, USHORT m, MPARAM a, MPARAM b) -> MRESULT {
            if (m == WM_SYSCOLORCHANGE || m == WM_SYSVALUECHANGED) {
                Log().push_back({h, m, LONGFROMMP(a), LONGFROMMP(b), false});
            }
            return WinDefWindowProc(h, m, a, b);
        });
        plain_ = TopLevel(0, 0, 20, 20);
        desk::Drain();
        Log().clear();
    }
    void TearDown() override {
        pm::win::LoadScript("");
        DeskTest::TearDown();
    }
    // Another process of the same session changes a setting.
    static void InAnotherProcess(void (*change)()) {
        pid_t child = fork();
        if (child == 0) {
            change();
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Lets the queue wait once, so that it looks at the session.
    void WaitOnce() {
        pm::win::LoadScript(desk::WriteFile("once.txt", "wait 1\nwait 1\n"));
        HWND clock = TopLevel(0, 0, 1, 1, 0);
        WinStartTimer(hab_, clock, 1, 2);
        QMSG q;
        while (WinGetMsg(hab_, &q, 0, 0, 0)) {
            if (q.msg == WM_TIMER && q.hwnd == clock) break;
            desk::Dispatch(q);
        }
    }
    HWND frame_ = 0, plain_ = 0;
};

TEST_F(SettingsTest, ColourChangeInAnotherProcessReachesFramesAndRepaintsEverything) {
    LONG old = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0);
    InAnotherProcess([] {
        LONG colour = 0x102030;
        WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_BACKGROUND, 1, &colour);
    });
    WaitOnce();
    EXPECT_EQ(Names(Received(frame_, {WM_SYSCOLORCHANGE})), "WM_SYSCOLORCHANGE");
    EXPECT_TRUE(Received(plain_, {WM_SYSCOLORCHANGE}).empty());
    EXPECT_EQ(Names(Received(plain_, {WM_PAINT})), "WM_PAINT");
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0), 0x102030);
    WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_BACKGROUND, 1, &old);
}

TEST_F(SettingsTest, ValueChangeInAnotherProcessIsSentWithItsIndex) {
    LONG old = WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE);
    InAnotherProcess([] { WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, 321); });
    WaitOnce();
    std::vector<desk::Seen> seen;
    for (const desk::Seen& s : Log()) {
        if (s.msg == WM_SYSVALUECHANGED) seen.push_back(s);
    }
    EXPECT_EQ(seen, (std::vector<desk::Seen>{
                        {frame_, WM_SYSVALUECHANGED, SV_CURSORRATE, SV_CURSORRATE, false}}));
    EXPECT_EQ(Names(Received(plain_, {WM_PAINT})), "WM_PAINT");
    WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, old);
}

TEST_F(SettingsTest, OwnChangesTellFramesOfColoursAndOnlyRepaintForValues) {
    LONG colour = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPTEXT, 0) ^ 0x010101;
    ASSERT_TRUE(WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_HELPTEXT, 1, &colour));
    EXPECT_EQ(Names(Received(frame_, {WM_SYSCOLORCHANGE})), "WM_SYSCOLORCHANGE");
    Log().clear();
    LONG rate = WinQuerySysValue(HWND_DESKTOP, SV_CURSORRATE);
    ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, rate + 1));
    // The program broadcasts its own value changes.
    EXPECT_TRUE(Received(frame_, {WM_SYSVALUECHANGED}).empty());
    desk::Drain();
    EXPECT_EQ(Names(Received(plain_, {WM_PAINT})), "WM_PAINT");
    WinSetSysValue(HWND_DESKTOP, SV_CURSORRATE, rate);
}

}  // namespace
