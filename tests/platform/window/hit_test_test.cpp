// Which window a press goes to when windows overlap: a window of a
// CS_HITTEST class is asked with WM_HITTEST and its answer decides whether
// it takes the press, lets the window below have it, or drops it; windows
// of other classes are never asked.
#include <optional>
#include "desk.h"
#include "window/core.h"

namespace {

class HitTest : public desk::DeskTest {
protected:
    void SetUp() override {
        DeskTest::SetUp();
        support::RegisterRecordingClass("RecHit", CS_HITTEST);
        parent = TopLevel(100, 100, 200, 150);
        below = Child(parent, 1, 10, 10, 120, 100);
        // Created last at the top: it lies over `below`.
        above = WinCreateWindow(parent, "RecHit", "", WS_VISIBLE, 40, 40, 120, 100, parent, HWND_TOP, 2,
                                nullptr, nullptr);
        WinSetActiveWindow(HWND_DESKTOP, parent);
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        WinDestroyWindow(parent);
        support::Pump();
        DeskTest::TearDown();
    }
    // The hit test of `above` answers `answer`; nothing when it is left to
    // WinDefWindowProc.
    void AboveAnswers(std::optional<SHORT> answer) {
        support::ClearReactions();
        if (!answer) return;
        support::React([this, answer](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
            if (hwnd == above && msg == WM_HITTEST) return MRFROMSHORT(*answer);
            return std::nullopt;
        });
    }
    static void Press(LONG x, LONG y) {
        for (auto kind : {pm::input::Kind::ButtonDown, pm::input::Kind::ButtonUp}) {
            pm::input::Event e;
            e.kind = kind;
            e.x = static_cast<int>(x);
            e.y = static_cast<int>(y);
            pm::win::HandleInput(e);
        }
        support::Pump();
    }
    static support::Recording Buttons(HWND hwnd) {
        return support::Recorded().Of(hwnd).Only({WM_BUTTON1DOWN, WM_BUTTON1UP});
    }
    HWND parent = 0, below = 0, above = 0;
};

// Presses where the two children overlap, each a little to the right of the
// last so that no two make a double click.
TEST_F(HitTest, TheAnswerDecidesWhoTakesThePress) {
    struct Case {
        const char* answer;
        std::optional<SHORT> value;
        bool aboveTakes, belowTakes;
    } cases[] = {
        {"HT_NORMAL", HT_NORMAL, true, false},
        {"WinDefWindowProc", std::nullopt, true, false},
        {"HT_TRANSPARENT", HT_TRANSPARENT, false, true},
        {"HT_DISCARD", HT_DISCARD, false, false},
        {"HT_ERROR", HT_ERROR, false, false},
    };
    ULONG x = 20;  // in `above`; `below` is 30 to the left and below it
    for (const Case& c : cases) {
        AboveAnswers(c.value);
        support::ClearRecorded();
        Press(100 + 40 + x, 100 + 40 + 60);
        const ULONG inAbove = 60u << 16 | x, inBelow = 90u << 16 | (x + 30);
        // Asked for the press and for the release, with the point in its
        // own coordinates.
        const unsigned point = support::sent | support::hasMp1;
        EXPECT_TRUE(support::Follows(support::Recorded().Of(above).Only({WM_HITTEST}),
                                     {{WM_HITTEST, point, inAbove}, {WM_HITTEST, point, inAbove}}))
            << c.answer;
        EXPECT_TRUE(support::Recorded().Of(below).Only({WM_HITTEST}).empty()) << c.answer << ": not asked";
        const unsigned input = support::posted | support::hasMp1;
        using Steps = std::vector<support::Step>;
        EXPECT_TRUE(support::Follows(
            Buttons(above),
            c.aboveTakes ? Steps{{WM_BUTTON1DOWN, input, inAbove}, {WM_BUTTON1UP, input, inAbove}} : Steps{}))
            << c.answer;
        EXPECT_TRUE(support::Follows(
            Buttons(below),
            c.belowTakes ? Steps{{WM_BUTTON1DOWN, input, inBelow}, {WM_BUTTON1UP, input, inBelow}} : Steps{}))
            << c.answer;
        x += 10;
        EXPECT_TRUE(Buttons(parent).empty()) << c.answer;
    }
}

// Transparent over nothing: the press goes to the parent; disabled, the
// default answer refuses it.
TEST_F(HitTest, TransparentOverNothingReachesTheParentAndDisabledRefuses) {
    AboveAnswers(HT_TRANSPARENT);
    Press(100 + 150, 100 + 130);  // in `above` only
    EXPECT_EQ(Buttons(parent).size(), 2u);
    EXPECT_TRUE(Buttons(above).empty());

    AboveAnswers(std::nullopt);
    WinEnableWindow(above, FALSE);
    support::ClearRecorded();
    Press(100 + 150, 100 + 130);
    EXPECT_EQ(support::Recorded().Of(above).Only({WM_HITTEST}).size(), 2u);
    EXPECT_TRUE(Buttons(above).empty());
    EXPECT_TRUE(Buttons(parent).empty());
}

// The wheel goes through a transparent window to the list box below it.
TEST_F(HitTest, TheWheelTurnsTheListBelowATransparentWindow) {
    HWND list = WinCreateWindow(parent, WC_LISTBOX, "", WS_VISIBLE, 10, 10, 120, 64, parent, HWND_BOTTOM, 3,
                                nullptr, nullptr);
    for (int i = 0; i < 30; ++i) WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"));
    WinShowWindow(below, FALSE);
    AboveAnswers(HT_TRANSPARENT);
    support::Pump();
    pm::input::Event e;
    e.kind = pm::input::Kind::Wheel;
    e.x = 100 + 60;
    e.y = 100 + 50;  // in the list and in `above`
    e.notches = -1;
    pm::win::HandleInput(e);
    support::Pump();
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_QUERYTOPINDEX, 0, 0)), 3);
}

}  // namespace
