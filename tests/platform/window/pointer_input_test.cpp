// Mouse input beyond button 1 and 2: the wheel scrolls the window under the
// pointer through its scroll bar, three arrow clicks a notch, whichever
// window is active; the middle button arrives as button 3.
#include <utility>
#include "desk.h"
#include "pm_menu.h"
#include "pm_sys.h"
#include "window/core.h"

namespace {

using Report = std::pair<USHORT, SHORT>;  // WM_VSCROLL command, position

class PointerInput : public desk::DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Rec", "scrolled", 0, 0, 0, &client);
        WinSetWindowPos(frame, HWND_TOP, 100, 100, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        bar = WinWindowFromID(frame, FID_VERTSCROLL);
        WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(5), MPFROM2SHORT(0, 50));
        other = TopLevel(450, 100, 150, 150);  // plain, and active
        WinSetActiveWindow(HWND_DESKTOP, other);
        desk::Drain();
        desk::Log().clear();
    }
    // A point of `hwnd` in desktop coordinates.
    static POINTL On(HWND hwnd, LONG x, LONG y) {
        POINTL p{x, y};
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
        return p;
    }
    static void Send(pm::input::Kind kind, POINTL at, int button = 1, int notches = 0) {
        pm::input::Event e;
        e.kind = kind;
        e.x = static_cast<int>(at.x);
        e.y = static_cast<int>(at.y);
        e.button = button;
        e.notches = notches;
        pm::win::HandleInput(e);
        desk::Drain();
    }
    std::vector<Report> Scrolls() {
        std::vector<Report> out;
        for (const desk::Seen& s : desk::Log())
            if (s.hwnd == client && s.msg == WM_VSCROLL)
                out.push_back({HIUSHORT(s.mp2), static_cast<SHORT>(LOUSHORT(s.mp2))});
        return out;
    }
    HWND frame = 0, client = 0, bar = 0, other = 0;
};

TEST_F(PointerInput, ANotchIsThreeArrowClicksOnTheBarOfTheWindowUnderThePointer) {
    const std::vector<Report> down = {{SB_LINEDOWN, 5}, {SB_ENDSCROLL, 5}, {SB_LINEDOWN, 5},
                                      {SB_ENDSCROLL, 5}, {SB_LINEDOWN, 5}, {SB_ENDSCROLL, 5}};
    struct Case {
        const char* over;
        POINTL at;
    } cases[] = {
        {"the client", On(client, 20, 20)},
        {"the frame's bar", On(bar, 5, 60)},
        {"the title bar", On(WinWindowFromID(frame, FID_TITLEBAR), 30, 5)},
    };
    for (const Case& c : cases) {
        desk::Log().clear();
        Send(pm::input::Kind::Wheel, c.at, 1, -1);
        EXPECT_EQ(Scrolls(), down) << c.over;
        for (const desk::Seen& s : desk::Log()) {
            if (s.msg != WM_VSCROLL) continue;
            EXPECT_EQ(LOUSHORT(s.mp1), FID_VERTSCROLL) << c.over;
        }
    }
    // Away from the user: towards the first position, two notches six lines.
    desk::Log().clear();
    Send(pm::input::Kind::Wheel, On(client, 20, 20), 1, 2);
    std::vector<Report> up = Scrolls();
    ASSERT_EQ(up.size(), 12u);
    for (std::size_t i = 0; i < up.size(); ++i) {
        EXPECT_EQ(up[i].first, i % 2 ? SB_ENDSCROLL : SB_LINEUP);
    }
    // The wheel neither activates nor moves the focus.
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), other);
}

TEST_F(PointerInput, TheWheelLeavesAlonePlacesWithNoBarToTurn) {
    struct Case {
        const char* why;
        void (*before)(HWND bar);
        bool overOther;
    } cases[] = {
        {"a window without a scroll bar", [](HWND) {}, true},
        {"a disabled bar", [](HWND b) { WinEnableWindow(b, FALSE); }, false},
        {"a hidden bar", [](HWND b) { WinShowWindow(b, FALSE); }, false},
    };
    for (const Case& c : cases) {
        c.before(bar);
        desk::Log().clear();
        Send(pm::input::Kind::Wheel, c.overOther ? On(other, 20, 20) : On(client, 20, 20), 1, -1);
        EXPECT_TRUE(Scrolls().empty()) << c.why;
        EXPECT_TRUE(desk::Received(other).empty()) << c.why;
    }
}

TEST_F(PointerInput, AListBoxUnderThePointerScrollsItsRows) {
    HWND list = WinCreateWindow(client, WC_LISTBOX, "", WS_VISIBLE, 10, 10, 120, 64, client, HWND_TOP, 3,
                                nullptr, nullptr);
    for (int i = 0; i < 30; ++i) WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"));
    desk::Drain();
    auto top = [&] { return SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)); };
    Send(pm::input::Kind::Wheel, On(list, 20, 30), 1, -1);
    EXPECT_EQ(top(), 3);
    Send(pm::input::Kind::Wheel, On(list, 20, 30), 1, -2);
    EXPECT_EQ(top(), 9);
    Send(pm::input::Kind::Wheel, On(list, 20, 30), 1, 1);
    EXPECT_EQ(top(), 6);
    EXPECT_TRUE(Scrolls().empty());  // the list's own bar, not the frame's
}

TEST_F(PointerInput, TheMiddleButtonArrivesAsButtonThree) {
    const POINTL at = On(other, 30, 40);
    Send(pm::input::Kind::MouseMove, at);
    desk::Log().clear();
    WinSetSysValue(HWND_DESKTOP, SV_SWAPBUTTON, TRUE);  // swaps 1 and 2 only
    Send(pm::input::Kind::ButtonDown, at, 3);
    Send(pm::input::Kind::ButtonUp, at, 3);
    Send(pm::input::Kind::ButtonDown, at, 3);
    Send(pm::input::Kind::ButtonUp, at, 3);
    WinSetSysValue(HWND_DESKTOP, SV_SWAPBUTTON, FALSE);
    EXPECT_EQ(desk::Received(other, {WM_BUTTON1DOWN, WM_BUTTON2DOWN, WM_BUTTON3DOWN, WM_BUTTON3UP,
                                     WM_BUTTON3DBLCLK}),
              (std::vector<USHORT>{WM_BUTTON3DOWN, WM_BUTTON3UP, WM_BUTTON3DBLCLK, WM_BUTTON3UP}));
    for (const desk::Seen& s : desk::Log()) {
        if (s.hwnd != other || s.msg != WM_BUTTON3DOWN) continue;
        EXPECT_EQ(s.mp1, 40u << 16 | 30u);
        EXPECT_TRUE(s.posted);
    }
}

TEST_F(PointerInput, AnUntypableCharacterReachesNoWindow) {
    WinSetFocus(HWND_DESKTOP, other);
    desk::Log().clear();
    pm::input::Event e;
    e.kind = pm::input::Kind::Untypable;
    pm::win::HandleInput(e);
    desk::Drain();
    EXPECT_TRUE(desk::Received(other, {WM_CHAR}).empty());
}

}  // namespace
