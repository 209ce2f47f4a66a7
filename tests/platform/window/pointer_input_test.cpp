// Mouse input beyond button 1 and 2: the wheel scrolls the window under the
// pointer through its scroll bar, three arrow clicks a notch, whichever
// window is active; the middle button arrives as button 3.
#include <vector>
#include "desk.h"
#include "pm_menu.h"
#include "pm_sys.h"
#include "window/core.h"

namespace {

// Two windows stand side by side: a frame with a vertical scroll bar, and a plain active window.
// Wheel input over the frame can then be told apart from input that follows activation.
class PointerInput : public desk::DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER | FCF_VERTSCROLL;
        frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "Rec", "scrolled", 0, 0, 0, &client);
        WinSetWindowPos(frame, HWND_TOP, 100, 100, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW);
        bar = WinWindowFromID(frame, FID_VERTSCROLL);
        // The bar starts at position 5 in a range of 0 to 50. The 5 comes back in the second
        // parameter of each WM_VSCROLL the tests expect.
        WinSendMsg(bar, SBM_SETSCROLLBAR, MPFROMSHORT(5), MPFROM2SHORT(0, 50));
        other = TopLevel(450, 100, 150, 150);  // plain, and active
        WinSetActiveWindow(HWND_DESKTOP, other);
        // Creation and activation leave messages behind. They are delivered and then cleared, so a
        // test sees only what its own input causes.
        support::Pump();
        support::ClearRecorded();
    }
    // A point of `hwnd` in desktop coordinates.
    static POINTL On(HWND hwnd, LONG x, LONG y) {
        POINTL p{x, y};
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
        return p;
    }
    // Takes desktop coordinates and pumps afterwards, so posted messages have arrived when it
    // returns. Negative notches scroll down, positive ones up. Wheel callers pass 1 for the button
    // just to reach the last argument.
    static void Send(pm::input::Kind kind, POINTL at, int button = 1, int notches = 0) {
        pm::input::Event e;
        e.kind = kind;
        e.x = static_cast<int>(at.x);
        e.y = static_cast<int>(at.y);
        e.button = button;
        e.notches = notches;
        pm::win::HandleInput(e);
        support::Pump();
    }
    // What the client heard from its frame's bar, each sent, with id and
    // (position, command).
    std::vector<support::Step> ClicksOfTheArrow(USHORT cmd, int clicks) const {
        // Each click gives two messages, the line command and then SB_ENDSCROLL, so three clicks
        // make six steps. The position stays 5 throughout because the client never answers by
        // moving the bar.
        std::vector<support::Step> steps;
        const unsigned both = support::sent | support::hasMp1 | support::hasMp2;
        for (int i = 0; i < clicks; ++i)
            for (USHORT c : {cmd, static_cast<USHORT>(SB_ENDSCROLL)})
                steps.push_back({WM_VSCROLL, both, FID_VERTSCROLL, static_cast<ULONG>(c) << 16 | 5u, client});
        return steps;
    }
    support::Recording Scrolls() const { return support::Recorded().Of(client).Only({WM_VSCROLL}); }
    HWND frame = 0, client = 0, bar = 0, other = 0;
};

TEST_F(PointerInput, ANotchIsThreeArrowClicksOnTheBarOfTheWindowUnderThePointer) {
    struct Case {
        const char* over;
        POINTL at;
    } cases[] = {
        {"the client", On(client, 20, 20)},
        {"the frame's bar", On(bar, 5, 60)},
        {"the title bar", On(WinWindowFromID(frame, FID_TITLEBAR), 30, 5)},
    };
    // All three points lie on the frame or inside it, and each must reach the same bar. The record
    // is cleared per case so that clicks do not add up.
    for (const Case& c : cases) {
        support::ClearRecorded();
        Send(pm::input::Kind::Wheel, c.at, 1, -1);
        EXPECT_TRUE(support::Follows(Scrolls(), ClicksOfTheArrow(SB_LINEDOWN, 3))) << c.over;
    }
    // Away from the user: towards the first position, two notches six lines.
    support::ClearRecorded();
    Send(pm::input::Kind::Wheel, On(client, 20, 20), 1, 2);
    EXPECT_TRUE(support::Follows(Scrolls(), ClicksOfTheArrow(SB_LINEUP, 6)));
    // The wheel neither activates nor moves the focus.
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), other);
}

// All cases share one bar and nothing is restored between them, so it is still disabled when it is
// hidden. A case added at the end would start with a bar in both states.
TEST_F(PointerInput, TheWheelLeavesAlonePlacesWithNoBarToTurn) {
    struct Case {
        const char* why;
        // A plain function pointer is enough, as the lambdas capture nothing and get the bar as
        // their argument.
        void (*before)(HWND bar);
        bool overOther;
    } cases[] = {
        {"a window without a scroll bar", [](HWND) {}, true},
        {"a disabled bar", [](HWND b) { WinEnableWindow(b, FALSE); }, false},
        {"a hidden bar", [](HWND b) { WinShowWindow(b, FALSE); }, false},
    };
    for (const Case& c : cases) {
        c.before(bar);
        support::ClearRecorded();
        Send(pm::input::Kind::Wheel, c.overOther ? On(other, 20, 20) : On(client, 20, 20), 1, -1);
        EXPECT_TRUE(Scrolls().empty()) << c.why;
        EXPECT_TRUE(support::Recorded().Of(other).empty()) << c.why;
    }
}

TEST_F(PointerInput, AListBoxUnderThePointerScrollsItsRows) {
    HWND list = WinCreateWindow(client, WC_LISTBOX, "", WS_VISIBLE, 10, 10, 120, 64, client, HWND_TOP, 3,
                                nullptr, nullptr);
    // Thirty rows are far more than a box 64 high can show, so the top index can move by the full
    // distance without meeting the end of the list.
    for (int i = 0; i < 30; ++i) WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"));
    support::Pump();
    // Asks the list box anew at each check. With three rows a notch the top goes from 0 to 3, then
    // two notches down to 9, then one up to 6.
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
    // Brings the pointer to the spot before recording starts, so that only the button events are
    // left to examine.
    Send(pm::input::Kind::MouseMove, at);
    support::ClearRecorded();
    WinSetSysValue(HWND_DESKTOP, SV_SWAPBUTTON, TRUE);  // swaps 1 and 2 only
    Send(pm::input::Kind::ButtonDown, at, 3);
    Send(pm::input::Kind::ButtonUp, at, 3);
    Send(pm::input::Kind::ButtonDown, at, 3);
    Send(pm::input::Kind::ButtonUp, at, 3);
    WinSetSysValue(HWND_DESKTOP, SV_SWAPBUTTON, FALSE);
    // The first parameter packs y in the high half and x in the low half, in the window's own
    // coordinates: (30, 40) gives 40 << 16 | 30, although the event carried desktop coordinates.
    // The second press follows at the same place and so arrives as a double click.
    const unsigned at30x40 = support::posted | support::hasMp1;
    EXPECT_TRUE(
        support::Follows(support::Recorded().Of(other).Without({WM_MOUSEMOVE, WM_SYSVALUECHANGED, WM_PAINT}),
                         {{WM_BUTTON3DOWN, at30x40, 40u << 16 | 30u},
                          {WM_BUTTON3UP, at30x40, 40u << 16 | 30u},
                          {WM_BUTTON3DBLCLK, at30x40, 40u << 16 | 30u},
                          {WM_BUTTON3UP, at30x40, 40u << 16 | 30u}}));
}

TEST_F(PointerInput, AnUntypableCharacterReachesNoWindow) {
    // With the focus on this window a WM_CHAR would be delivered here, so its absence shows that
    // the event produced none.
    WinSetFocus(HWND_DESKTOP, other);
    support::ClearRecorded();
    pm::input::Event e;
    e.kind = pm::input::Kind::Untypable;
    pm::win::HandleInput(e);
    support::Pump();
    EXPECT_TRUE(support::Recorded().Of(other).Only({WM_CHAR}).empty());
}

}  // namespace
