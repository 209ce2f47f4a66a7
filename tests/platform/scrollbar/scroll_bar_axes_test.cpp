// The scroll bar along either axis: a horizontal bar behaves as the
// vertical one turned on its side, reporting WM_HSCROLL, with its first
// position at the left.
#include <gtest/gtest.h>
#include <ostream>
#include <utility>
#include <vector>
#include "gfx/surface.h"
#include "owned_bar.h"
#include "support/sequences.h"
#include "window/core.h"

namespace menutest {
namespace {

namespace gfx = pm::gfx;

struct Axis {
    const char* name;
    ULONG style;
    USHORT id, message;
    RECTL place;                    // in the owner
    USHORT lineUpKey, lineDownKey;  // the keys for a line towards the first and the last position
    USHORT otherKeys[2];            // the other axis's arrow keys, passed on to the owner
};

void PrintTo(const Axis& axis, std::ostream* os) { *os << axis.name; }

const Axis kAxes[] = {
    {"Vertical",
     SBS_VERT,
     FID_VERTSCROLL,
     WM_VSCROLL,
     {380, 20, 400, 300},
     VK_UP,
     VK_DOWN,
     {VK_LEFT, VK_RIGHT}},
    {"Horizontal",
     SBS_HORZ,
     FID_HORZSCROLL,
     WM_HSCROLL,
     {0, 0, 380, 20},
     VK_LEFT,
     VK_RIGHT,
     {VK_UP, VK_DOWN}},
};

class ScrollBarAxis : public ::testing::TestWithParam<Axis>, protected OwnedBar {
protected:
    void SetUp() override { MakeBar(GetParam().style, GetParam().place, GetParam().id); }
    void TearDown() override { DestroyBar(); }

    bool Horizontal() const { return GetParam().style == SBS_HORZ; }
    // A point `along` the bar (window coordinate) in the middle of its breadth.
    POINTL At(int along) const { return Horizontal() ? POINTL{along, 10} : POINTL{10, along}; }
    int Along(const RECTL& r, bool lowEdge) const {
        return Horizontal() ? (lowEdge ? r.xLeft : r.xRight) : (lowEdge ? r.yBottom : r.yTop);
    }

    // (position, command) of every scroll report the owner got; there
    // must be none of the other axis's message.
    std::vector<std::pair<SHORT, USHORT>> Scrolls() {
        USHORT other = GetParam().message == WM_VSCROLL ? WM_HSCROLL : WM_VSCROLL;
        EXPECT_TRUE(support::Recorded().Only({other}).empty());
        return Reports(GetParam().message);
    }
    // What the owner gets for `command` at `position`, given `repeats` times, and its end.
    support::Sequence Command(SHORT position, USHORT command, int repeats = 1) const {
        return support::ScrollArrow(owner, GetParam().message, GetParam().id, position, command, repeats);
    }
    void Mouse(USHORT msg, int along) {
        POINTL p = At(along);
        WinSendMsg(sb, msg, MPFROM2SHORT(p.x, p.y), 0);
    }
    // Button 1 down and up in one place: the bar holds the pointer between.
    void Click(int along) {
        Mouse(WM_BUTTON1DOWN, along);
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), sb);
        Mouse(WM_BUTTON1UP, along);
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
    }
};

TEST_P(ScrollBarAxis, KeysAlongTheAxisScrollAndOthersArePassedOn) {
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(12), 0);
    struct Case {
        USHORT vk, cmd;
    } cases[] = {{GetParam().lineUpKey, SB_LINEUP},
                 {GetParam().lineDownKey, SB_LINEDOWN},
                 {VK_PAGEUP, SB_PAGEUP},
                 {VK_PAGEDOWN, SB_PAGEDOWN}};
    for (const Case& c : cases) {
        support::ClearRecorded();
        Key k = Virtual(c.vk);
        EXPECT_TRUE(WinSendMsg(sb, WM_CHAR, k.mp1, k.mp2));
        // All the owner gets: the command and its end, no WM_CHAR.
        EXPECT_TRUE(support::Follows(support::Recorded(), Command(12, c.cmd))) << c.vk;
        EXPECT_EQ(Pos(), 12);  // the owner moves the slider, not the bar
    }
    for (USHORT vk : GetParam().otherKeys) {
        support::ClearRecorded();
        Key k = Virtual(vk);
        WinSendMsg(sb, WM_CHAR, k.mp1, k.mp2);
        EXPECT_TRUE(Scrolls().empty()) << vk;
        EXPECT_EQ(support::Recorded().Only({WM_CHAR}).size(), 1u) << vk;
    }
    support::ClearRecorded();
    WinEnableWindow(sb, FALSE);
    Key k = Virtual(GetParam().lineDownKey);
    WinSendMsg(sb, WM_CHAR, k.mp1, k.mp2);
    EXPECT_TRUE(Scrolls().empty());
}

TEST_P(ScrollBarAxis, ArrowsAndPageAreasLieInOrderFromTheFirstEnd) {
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(20), 0);
    pm::scrollbar::ScrollGeometry g = Geometry();
    RECTL slider = g.SliderAt(g.SliderTop({20, 0, 40}));
    // Inside each part by 2 pixels, from the first end on.
    int inFirstArrow = Horizontal() ? 2 : 277, inLastArrow = Horizontal() ? 377 : 2;
    int beforeSlider = Horizontal() ? slider.xLeft - 2 : slider.yTop + 2;
    int afterSlider = Horizontal() ? slider.xRight + 2 : slider.yBottom - 2;
    struct Case {
        int along;
        USHORT cmd;
    } cases[] = {{inFirstArrow, SB_LINEUP},
                 {beforeSlider, SB_PAGEUP},
                 {afterSlider, SB_PAGEDOWN},
                 {inLastArrow, SB_LINEDOWN}};
    for (const Case& c : cases) {
        support::ClearRecorded();
        Click(c.along);
        EXPECT_TRUE(support::Follows(support::Recorded(), Command(20, c.cmd))) << c.along;
    }
}

// The press scrolls a line and each tick of the repeat timer another while
// the pointer stays on the arrow; off it in the shaft the repeat pauses,
// after the release it stops.
TEST_P(ScrollBarAxis, AHeldArrowRepeatsWhileThePointerStaysOnIt) {
    enum Step { Tock, OffToTheShaft, BackOn, Release };
    const std::vector<Step> holds[] = {
        {Tock, Tock, OffToTheShaft, Tock, Release, Tock},
        {Tock, OffToTheShaft, Tock, BackOn, Tock, Release, Tock},
    };
    const int onLastArrow = Horizontal() ? 377 : 2;
    for (const std::vector<Step>& hold : holds) {
        support::ClearRecorded();
        Mouse(WM_BUTTON1DOWN, onLastArrow);
        for (Step step : hold) {
            if (step == Tock) Tick();
            if (step == OffToTheShaft) Mouse(WM_MOUSEMOVE, 150);
            if (step == BackOn) Mouse(WM_MOUSEMOVE, onLastArrow);
            if (step == Release) Mouse(WM_BUTTON1UP, onLastArrow);
        }
        // The press and the two ticks on the arrow, then the end.
        EXPECT_TRUE(support::Follows(support::Recorded(), Command(0, SB_LINEDOWN, 3)))
            << hold.size() << " steps";
    }
}

// The slider grabbed and moved to positions 10 and 25 (twice to 10: a move
// within one position reports nothing new), then far past the last end,
// where it is held, and released there or after coming back past the first.
TEST_P(ScrollBarAxis, DraggingTheSliderTracksThenPositions) {
    struct Case {
        bool backPastTheFirstEnd;
        std::vector<std::pair<SHORT, USHORT>> want;
    } cases[] = {
        {false, {{10, SB_SLIDERTRACK}, {25, SB_SLIDERTRACK}, {40, SB_SLIDERTRACK}, {40, SB_SLIDERPOSITION}}},
        {true,
         {{10, SB_SLIDERTRACK},
          {25, SB_SLIDERTRACK},
          {40, SB_SLIDERTRACK},
          {0, SB_SLIDERTRACK},
          {0, SB_SLIDERPOSITION}}},
    };
    pm::scrollbar::ScrollGeometry g = Geometry();
    // Grab the slider 4 pixels in from its leading edge.
    const int in = Horizontal() ? 4 : -4;
    const auto at = [&](SHORT pos) { return g.SliderTop({pos, 0, 40}) + in; };
    const int beyondLastEnd = Horizontal() ? 5000 : -500, beyondFirstEnd = Horizontal() ? -500 : 5000;
    for (const Case& c : cases) {
        support::ClearRecorded();
        Mouse(WM_BUTTON1DOWN, at(0));
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), sb);
        Mouse(WM_MOUSEMOVE, at(10));
        Mouse(WM_MOUSEMOVE, at(10));
        Mouse(WM_MOUSEMOVE, at(25));
        EXPECT_EQ(Pos(), 0);  // not moved by the drag itself
        Mouse(WM_MOUSEMOVE, beyondLastEnd);
        if (c.backPastTheFirstEnd) Mouse(WM_MOUSEMOVE, beyondFirstEnd);
        Mouse(WM_BUTTON1UP, c.backPastTheFirstEnd ? beyondFirstEnd : beyondLastEnd);
        EXPECT_EQ(Scrolls(), c.want) << c.backPastTheFirstEnd;
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
    }
}

gfx::Rgb Sys(LONG index) { return static_cast<gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, index, 0)); }

class Drawn {
public:
    explicit Drawn(HWND sb) {
        support::Pump();
        POINTL origin{0, 0};
        WinMapWindowPoints(sb, HWND_DESKTOP, &origin, 1);
        origin_ = origin;
    }
    gfx::Rgb At(POINTL p) const { return pm::win::ComposedScreen().Pixel(origin_.x + p.x, origin_.y + p.y); }
    // The number of `colour` pixels in each line across the bar, for the
    // lines from `from` towards `to` (window coordinates along the axis);
    // the frame and bevel at the sides are left out.
    std::vector<int> InkAcross(bool horizontal, int from, int to, gfx::Rgb colour) const {
        std::vector<int> out;
        int step = to > from ? 1 : -1;
        for (int a = from; a != to; a += step) {
            int n = 0;
            for (int b = 2; b < 18; ++b)
                if (At(horizontal ? POINTL{a, b} : POINTL{b, a}) == colour) ++n;
            out.push_back(n);
        }
        return out;
    }

    // The pixels of `colour` in `r` (window coordinates).
    int Count(const RECTL& r, gfx::Rgb colour) const {
        int n = 0;
        for (LONG x = r.xLeft; x < r.xRight; ++x)
            for (LONG y = r.yBottom; y < r.yTop; ++y)
                if (At(POINTL{x, y}) == colour) ++n;
        return n;
    }

private:
    POINTL origin_{0, 0};
};

// The lines that carry ink, from the outer end of an arrow inwards, grow
// wider: the triangle points out of the bar.
void ExpectPointingOut(const std::vector<int>& ink) {
    std::vector<int> lines;
    for (int n : ink)
        if (n) lines.push_back(n);
    ASSERT_GE(lines.size(), 2u);
    for (std::size_t i = 1; i < lines.size(); ++i) EXPECT_GT(lines[i], lines[i - 1]);
}

TEST_P(ScrollBarAxis, DrawnWithArrowsAtTheEndsAndTheSliderAlongTheShaft) {
    ASSERT_NE(Sys(SYSCLR_BUTTONMIDDLE), Sys(SYSCLR_SCROLLBAR));
    ASSERT_NE(Sys(SYSCLR_WINDOWTEXT), Sys(SYSCLR_BUTTONDARK));
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(40), 0);
    pm::scrollbar::ScrollGeometry g = Geometry();
    RECTL slider = g.SliderAt(g.SliderTop({40, 0, 40}));
    // The slider stands at the last end, next to the last arrow.
    EXPECT_EQ(Along(slider, !Horizontal()), Horizontal() ? 364 : 16);
    Drawn d(sb);
    int middle = (Along(slider, true) + Along(slider, false)) / 2;
    EXPECT_EQ(d.At(At(middle)), Sys(SYSCLR_BUTTONMIDDLE));
    EXPECT_EQ(d.At(At(150)), Sys(SYSCLR_SCROLLBAR));
    // Each arrow's glyph, read from 2 pixels inside the bar's end (past the
    // frame and bevel) to its inner frame line.
    gfx::Rgb text = Sys(SYSCLR_WINDOWTEXT);
    int firstOuter = Horizontal() ? 0 : 279, lastOuter = Horizontal() ? 379 : 0;
    int inward = Horizontal() ? 1 : -1;
    ExpectPointingOut(d.InkAcross(Horizontal(), firstOuter + 2 * inward, firstOuter + 14 * inward, text));
    ExpectPointingOut(d.InkAcross(Horizontal(), lastOuter - 2 * inward, lastOuter - 14 * inward, text));

    // Disabled: greyed glyphs and no slider.
    WinEnableWindow(sb, FALSE);
    Drawn off(sb);
    EXPECT_EQ(off.At(At(middle)), Sys(SYSCLR_SCROLLBAR));
    int arrowMiddle = Horizontal() ? 8 : 272;
    int lit = 0, grey = 0;
    for (int n : off.InkAcross(Horizontal(), arrowMiddle - 4, arrowMiddle + 4, text)) lit += n;
    for (int n : off.InkAcross(Horizontal(), arrowMiddle - 4, arrowMiddle + 4, Sys(SYSCLR_BUTTONDARK)))
        grey += n;
    EXPECT_EQ(lit, 0);
    EXPECT_GT(grey, 0);
}

// While the bar has the focus its slider carries a dotted mark in the
// glyphs' colour, steady over the blink of any cursor; it goes with the
// focus, and the shaft around the slider stays clear of it.
TEST_P(ScrollBarAxis, TheFocusedBarMarksItsSlider) {
    WinSendMsg(sb, SBM_SETPOS, MPFROMSHORT(20), 0);
    pm::scrollbar::ScrollGeometry g = Geometry();
    const RECTL slider = g.SliderAt(g.SliderTop({20, 0, 40}));
    // Inside the slider's frame and bevel.
    const RECTL inside{slider.xLeft + 2, slider.yBottom + 2, slider.xRight - 2, slider.yTop - 2};
    const RECTL shaftBefore =
        Horizontal() ? RECTL{30, 2, slider.xLeft - 2, 18} : RECTL{2, slider.yTop + 2, 18, 250};
    const gfx::Rgb text = Sys(SYSCLR_WINDOWTEXT);
    EXPECT_EQ(Drawn(sb).Count(inside, text), 0);

    WinSetFocus(HWND_DESKTOP, sb);
    const Drawn focused(sb);
    const int mark = focused.Count(inside, text);
    EXPECT_GT(mark, 10);
    EXPECT_LT(mark, (inside.xRight - inside.xLeft) * (inside.yTop - inside.yBottom) / 4)
        << "a dotted outline";
    EXPECT_EQ(focused.Count(shaftBefore, text), 0);
    WinSendMsg(sb, WM_TIMER, MPFROMSHORT(1), 0);
    EXPECT_EQ(Drawn(sb).Count(inside, text), mark) << "steady";

    WinSetFocus(HWND_DESKTOP, owner);
    EXPECT_EQ(Drawn(sb).Count(inside, text), 0);
}

INSTANTIATE_TEST_SUITE_P(BothAxes, ScrollBarAxis, ::testing::ValuesIn(kAxes),
                         [](const ::testing::TestParamInfo<Axis>& info) { return info.param.name; });

}  // namespace
}  // namespace menutest
