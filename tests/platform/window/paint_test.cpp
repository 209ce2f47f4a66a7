// Invalidation, WM_PAINT, presentation spaces and scrolling.
#include "desk.h"
#include "gfx/canvas.h"
#include "trace/trace.h"
#include "window/core.h"
#include "window/internal.h"

namespace {

using desk::DeskTest;

// Every window answers WM_PAINT by painting its update rectangle in a
// colour of its own and records the rectangle.
struct Painter {
    // The value goes to WinFillRect as its colour, so tests store SYSCLR_ indices here. A window
    // with no entry still begins and ends its paint and is recorded, but nothing is filled.
    std::map<HWND, LONG> colours;
    // Kept in the order the paints finished. Each rectangle is in the window's own coordinates, so
    // a 30 by 20 child at (10, 10) records 0 0 30 20 for a full paint.
    std::vector<std::pair<HWND, RECTL>> painted;
};
// The reaction reaches the running test's state through this pointer. It is null outside a
// PaintTest, and the reaction then leaves WM_PAINT alone.
Painter* painter = nullptr;

class PaintTest : public DeskTest {
protected:
    // The base sets up first. The pointer is set before the reaction is installed, so a paint that
    // the reaction handles always has a place to be recorded.
    void SetUp() override {
        DeskTest::SetUp();
        painter = &state_;
        support::React([](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
            if (msg != WM_PAINT || !painter) return std::nullopt;
            RECTL rect;
            // WinBeginPaint both reports the update rectangle and makes the window valid again.
            // Without it the rectangle would stay uninitialised, and there would be no space
            // clipped to the update to fill.
            HPS hps = WinBeginPaint(hwnd, 0, &rect);
            auto c = painter->colours.find(hwnd);
            if (c != painter->colours.end()) WinFillRect(hps, &rect, c->second);
            WinEndPaint(hps);
            // Recorded only after WinEndPaint, so an entry in the list stands for a finished
            // paint.
            painter->painted.push_back({hwnd, rect});
            return nullptr;
        });
    }
    // The pointer is cleared before the base tears down, so a WM_PAINT arriving from there finds
    // null and does not write into a fixture that is on its way out.
    void TearDown() override {
        painter = nullptr;
        DeskTest::TearDown();
    }
    Painter state_;
};

// RECTL is a plain C struct with no equality operator, hence the comparison by edges. All four
// must match exactly; two empty rectangles at different places count as different.
bool Same(const RECTL& a, const RECTL& b) {
    return a.xLeft == b.xLeft && a.yBottom == b.yBottom && a.xRight == b.xRight && a.yTop == b.yTop;
}

TEST_F(PaintTest, NewWindowsPaintParentsFirstThenNothingIsLeft) {
    HWND top = TopLevel(10, 10, 100, 80);
    HWND child = Child(top, 1, 10, 10, 30, 20);
    support::Pump();
    ASSERT_EQ(state_.painted.size(), 2u);
    EXPECT_EQ(state_.painted[0].first, top);
    EXPECT_TRUE(Same(state_.painted[0].second, RECTL{0, 0, 100, 80}));
    EXPECT_EQ(state_.painted[1].first, child);
    EXPECT_TRUE(Same(state_.painted[1].second, RECTL{0, 0, 30, 20}));
    // Once both paints are done the parent has no update rectangle, and a second Pump finds no
    // message. A paint that failed to validate its window would show up in one of these two
    // checks.
    RECTL left;
    EXPECT_FALSE(WinQueryUpdateRect(top, &left));
    EXPECT_EQ(support::Pump().size(), 0u);
}

// The part covers 0 to 20 both ways. The child at (10, 10) shares 10 to 20 with it, which is 0 to
// 10 in the child's own coordinates. The other child starts at 60 and shares nothing.
TEST_F(PaintTest, InvalidatingAPartRepaintsThatPartAndTheChildrenUnderIt) {
    HWND top = TopLevel(0, 0, 100, 80);
    HWND under = Child(top, 1, 10, 10, 30, 20);
    HWND away = Child(top, 2, 60, 60, 20, 10);
    support::Pump();
    // The first Pump painted all three windows, so both the list and the recorder must be emptied
    // before the partial update is measured.
    state_.painted.clear();
    support::ClearRecorded();
    RECTL part{0, 0, 20, 20};
    // The last argument is FALSE, yet the child under the part is expected to repaint as well.
    ASSERT_TRUE(WinInvalidateRect(top, &part, FALSE));
    RECTL update;
    ASSERT_TRUE(WinQueryUpdateRect(top, &update));
    EXPECT_TRUE(Same(update, part));
    support::Pump();
    ASSERT_EQ(state_.painted.size(), 2u);
    EXPECT_EQ(state_.painted[0].first, top);
    EXPECT_TRUE(Same(state_.painted[0].second, part));
    EXPECT_EQ(state_.painted[1].first, under);
    EXPECT_TRUE(Same(state_.painted[1].second, RECTL{0, 0, 10, 10}));
    EXPECT_TRUE(support::Recorded().Of(away).Only({WM_PAINT}).Messages().empty());
}

TEST_F(PaintTest, HiddenWindowsWaitWithTheirPaint) {
    // The trailing 0 replaces the helper's default and leaves the window hidden. Its first paint
    // must then wait until WinShowWindow, rather than be delivered or lost.
    HWND top = TopLevel(0, 0, 50, 50, 0);
    support::Pump();
    EXPECT_TRUE(state_.painted.empty());
    WinShowWindow(top, TRUE);
    support::Pump();
    ASSERT_EQ(state_.painted.size(), 1u);
    EXPECT_EQ(state_.painted[0].first, top);
}

TEST_F(PaintTest, UpdateWindowPaintsAtOnceAndIsTraced) {
    HWND top = TopLevel(0, 0, 50, 50);
    std::size_t mark = support::Trace().Mark();
    // There is no Pump before the checks: the paint has to happen inside this call, not through
    // the queue.
    ASSERT_TRUE(WinUpdateWindow(top));
    ASSERT_EQ(state_.painted.size(), 1u);
    auto lines = support::Trace().Since(mark);
    // The outer call's line comes before the one made inside it. No colour was set, so WinFillRect
    // is not called, and WinEndPaint leaves no line of its own.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "WinUpdateWindow(" + pm::trace::Hwnd(top) + ") = 1");
    // rfind with position 0 tests for a prefix. The number of the presentation space follows
    // "hps:" and can differ between runs, so it is left out of the comparison.
    EXPECT_EQ(lines[1].rfind("WinBeginPaint(" + pm::trace::Hwnd(top) + ", 0, [0 0 50 50]) = hps:", 0), 0u);
}

// Built on DeskTest rather than PaintTest, so no painting reaction is in place. This one answers
// WM_PAINT without calling WinBeginPaint, and still a single Pump must end after one message.
TEST_F(DeskTest, APaintThatIsIgnoredIsNotAskedForAgain) {
    support::React([](HWND, USHORT msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_PAINT) return nullptr;
        return std::nullopt;
    });
    HWND top = TopLevel(0, 0, 50, 50);
    EXPECT_EQ(support::Pump().size(), 1u);
    EXPECT_EQ(support::Recorded().Of(top).Only({WM_PAINT}).Names(), "WM_PAINT");
}

TEST_F(PaintTest, FillDrawsIntoTheScreenAndBeginPaintClipsToTheUpdate) {
    // The window covers columns 100 to 139 and rows 50 to 79 of the screen. Pixels (100, 50) and
    // (139, 79) are therefore its opposite corners, and (140, 50) is the first column outside it.
    HWND top = TopLevel(100, 50, 40, 30);
    state_.colours[top] = SYSCLR_HELPTEXT;
    support::Pump();
    const pm::gfx::Surface& screen = pm::win::ComposedScreen();
    LONG text = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HELPTEXT, 0);
    EXPECT_EQ(screen.Pixel(100, 50), static_cast<pm::gfx::Rgb>(text));
    EXPECT_EQ(screen.Pixel(139, 79), static_cast<pm::gfx::Rgb>(text));
    EXPECT_EQ(screen.Pixel(140, 50),
              static_cast<pm::gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0)));
    // Painting beyond the update rectangle changes nothing there.
    state_.colours[top] = SYSCLR_HELPBACKGROUND;
    // In screen terms this update covers columns 100 to 109 and rows 50 to 59. Pixel (105, 55)
    // lies inside and must change; (120, 70) lies outside and must keep the first fill, although
    // the new reaction fills the full 40 by 30.
    RECTL part{0, 0, 10, 10};
    WinInvalidateRect(top, &part, FALSE);
    support::React([](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_PAINT) {
            RECTL all{0, 0, 40, 30};
            HPS hps = WinBeginPaint(hwnd, 0, nullptr);
            WinFillRect(hps, &all, SYSCLR_HELPHILITE);
            WinEndPaint(hps);
        }
        return std::nullopt;
    });
    support::Pump();
    const pm::gfx::Surface& after = pm::win::ComposedScreen();
    // Only a difference from the first colour is asked for, so this check does not depend on which
    // of the later fills is on top.
    EXPECT_NE(after.Pixel(105, 55), static_cast<pm::gfx::Rgb>(text));
    EXPECT_EQ(after.Pixel(120, 70), static_cast<pm::gfx::Rgb>(text));
}

TEST_F(PaintTest, ScrollMovesThePixelsAndInvalidatesOnlyTheStrip) {
    HWND top = TopLevel(0, 0, 40, 100);
    support::Pump();
    // A mark at the bottom rows.
    HPS hps = WinGetPS(top);
    // The window was pumped first, so drawing through WinGetPS starts from a window with nothing
    // left to update. Rows 0 to 9 become white and rows 10 to 99 black, which makes the distance
    // scrolled readable from single pixels.
    RECTL mark{0, 0, 40, 10};
    WinFillRect(hps, &mark, CLR_WHITE);
    RECTL rest{0, 10, 40, 100};
    WinFillRect(hps, &rest, CLR_BLACK);
    WinReleasePS(hps);
    state_.painted.clear();
    // Taken after the drawing calls, so that the scroll is the one line expected. The
    // WinQueryUpdateRect further down leaves none.
    std::size_t traceMark = support::Trace().Mark();
    RECTL uncovered;
    // A positive dy moves the picture up, since y grows upwards. The bottom 15 rows are uncovered,
    // and that strip comes back both in the rectangle and as the window's update.
    EXPECT_EQ(WinScrollWindow(top, 0, 15, nullptr, nullptr, 0, &uncovered, SW_INVALIDATERGN), 2);
    EXPECT_TRUE(Same(uncovered, RECTL{0, 0, 40, 15}));
    RECTL update;
    ASSERT_TRUE(WinQueryUpdateRect(top, &update));
    EXPECT_TRUE(Same(update, RECTL{0, 0, 40, 15}));
    const pm::gfx::Surface& screen = pm::win::ComposedScreen();
    // The white rows 0 to 9 now sit at 15 to 24, so both ends of that range are tested. Row 25
    // holds what was row 10, which is black.
    EXPECT_EQ(screen.Pixel(5, 15), 0xFFFFFFu);
    EXPECT_EQ(screen.Pixel(5, 24), 0xFFFFFFu);
    EXPECT_EQ(screen.Pixel(5, 25), 0u);
    EXPECT_EQ(support::Trace().Since(traceMark),
              std::vector<std::string>{"WinScrollWindow(" + pm::trace::Hwnd(top) +
                                       ", 0, 15, NULL, NULL, 0, [0 0 40 15], SW_INVALIDATERGN) = 2"});
    support::Pump();
    ASSERT_EQ(state_.painted.size(), 1u);
    EXPECT_TRUE(Same(state_.painted[0].second, RECTL{0, 0, 40, 15}));
}

TEST_F(PaintTest, ScrollWithoutInvalidatingLeavesTheWindowValid) {
    HWND top = TopLevel(0, 0, 40, 100);
    support::Pump();
    // With no flags the result is still 2, but the uncovered strip is not added to the update
    // region. The caller has to redraw it.
    EXPECT_EQ(WinScrollWindow(top, 0, -30, nullptr, nullptr, 0, nullptr, 0), 2);
    RECTL update;
    EXPECT_FALSE(WinQueryUpdateRect(top, &update));
    // Scrolling by nothing uncovers nothing, so the result is 1 even when invalidation is asked
    // for.
    EXPECT_EQ(WinScrollWindow(top, 0, 0, nullptr, nullptr, 0, nullptr, SW_INVALIDATERGN), 1);
}

// A window that moves to another parent draws on another surface: the
// spaces lent for it and for everything inside it are gone, never left
// drawing on the surface it had (freed when it stops being top-level).
TEST_F(DeskTest, SetParentEndsThePresentationSpacesInsideTheWindow) {
    HWND top = TopLevel(0, 0, 40, 40);
    HWND child = Child(top, 1, 5, 5, 20, 20);
    HWND other = TopLevel(50, 50, 40, 40);
    HPS own = WinGetPS(top);
    HPS inner = WinGetPS(child);
    ASSERT_NE(own, 0u);
    ASSERT_NE(inner, 0u);
    ASSERT_TRUE(WinSetParent(top, other, FALSE));
    // The spaces are not released here because the move has already ended them. The error is read
    // right after each failed call, so that it belongs to that handle; ERRORIDERROR drops the
    // severity and keeps the code.
    for (HPS hps : {own, inner}) {
        EXPECT_FALSE(GpiErase(hps)) << "hps " << hps;
        EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_INVALID_PARAMETER);
    }
}

struct EraseCase {
    bool table;
    LONG expected;  // a system colour index, or -1 for the table's first entry
};

TEST_F(DeskTest, EraseUsesTheTablesFirstColourOrTheWindowColour) {
    HWND top = TopLevel(0, 0, 20, 20);
    for (bool table : {false, true}) {
        // A fresh space for each pass keeps a colour table made in one pass from reaching the
        // other.
        HPS hps = WinGetPS(top);
        LONG colours[3] = {0x123456, 0x00007F, 0x007F7F};
        if (table) {
            // The three entries are loaded from index 0, so index 0 becomes 0x123456 and GpiErase
            // must use it instead of the window colour.
            ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, 0, 3, colours));
        }
        ASSERT_TRUE(GpiErase(hps));
        WinReleasePS(hps);
        LONG expected = table ? colours[0] : WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOW, 0);
        EXPECT_EQ(pm::win::ComposedScreen().Pixel(3, 3), static_cast<pm::gfx::Rgb>(expected))
            << "table " << table;
    }
}

TEST_F(DeskTest, ColourTableAndTextAreTraced) {
    HWND top = TopLevel(0, 0, 200, 100);
    HPS hps = WinGetPS(top);
    std::size_t mark = support::Trace().Mark();
    LONG colours[3] = {0xFFFFFF, 0x00007F, 0x007F7F};
    ASSERT_TRUE(GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, 0, 3, colours));
    // Setting and querying the colour both succeed but leave no trace line; the expected trace
    // below goes straight from the table to the text.
    ASSERT_TRUE(GpiSetColor(hps, 1));
    EXPECT_EQ(GpiQueryColor(hps), 1);
    POINTL at{12, 70};
    EXPECT_EQ(GpiCharStringAt(hps, &at, 4, const_cast<char*>("text")), GPI_OK);
    std::string ps = "hps:" + std::to_string(hps);
    EXPECT_EQ(support::Trace().Since(mark),
              (std::vector<std::string>{"GpiCreateLogColorTable(" + ps +
                                            ", 0, LCOLF_CONSECRGB, 0, 3, [0xFFFFFF 0x00007F 0x007F7F]) = 1",
                                        "GpiCharStringAt(" + ps + ", 12, 70, \"text\") = 1"}));
    // The text was drawn in index 1 somewhere above the baseline.
    bool drawn = false;
    const pm::gfx::Surface& screen = pm::win::ComposedScreen();
    // The scan covers the 15 rows from the baseline at 70 up to 84 and stops at the first pixel in
    // the colour of index 1. It proves that text was drawn without fixing the shape of the
    // letters.
    for (int y = 70; y < 85 && !drawn; ++y) {
        for (int x = 12; x < 40 && !drawn; ++x) drawn = screen.Pixel(x, y) == 0x00007Fu;
    }
    EXPECT_TRUE(drawn);
    WinReleasePS(hps);
}

// Refused in turn are a negative start, a start whose range would run past the largest LONG, a
// missing table with a count of 5, an unknown format, and a handle that is not the space obtained
// here.
TEST_F(DeskTest, BadColourTablesAreRefused) {
    HWND top = TopLevel(0, 0, 20, 20);
    HPS hps = WinGetPS(top);
    LONG one[1] = {0};
    EXPECT_FALSE(GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, -1, 1, one));
    EXPECT_FALSE(GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, 0x7FFFFFFF, 1, one));
    EXPECT_FALSE(GpiCreateLogColorTable(hps, 0, LCOLF_CONSECRGB, 0, 5, nullptr));
    EXPECT_FALSE(GpiCreateLogColorTable(hps, 0, 99, 0, 1, one));
    EXPECT_FALSE(GpiCreateLogColorTable(hps + 1000, 0, LCOLF_CONSECRGB, 0, 1, one));
    WinReleasePS(hps);
}

TEST_F(DeskTest, FontMetricsAndWidthsComeFromTheDesktopFont) {
    HPS hps = WinGetPS(HWND_DESKTOP);
    FONTMETRICS fm;
    ASSERT_TRUE(GpiQueryFontMetrics(hps, sizeof fm, &fm));
    const pm::gfx::Font& font = pm::gfx::Font::Desktop();
    // The literal pins the height of the desktop font itself. Comparing with the font object alone
    // would still pass if both changed together.
    EXPECT_EQ(fm.lMaxBaselineExt, 15);
    EXPECT_EQ(fm.lMaxBaselineExt, font.BaselineExt());
    EXPECT_EQ(fm.lMaxDescender, font.Descender());
    EXPECT_EQ(fm.lMaxAscender, font.Ascender());
    LONG widths[95];
    // The table starts at character 32, so a width is found at the character's code minus 32: 'y'
    // is 121 and sits at index 89. The 95 entries end at character 126.
    ASSERT_TRUE(GpiQueryWidthTable(hps, 32, 95, widths));
    EXPECT_EQ(widths['y' - 32], font.Width('y'));
    EXPECT_EQ(widths[0], font.Width(' '));
    // 95 characters from 200 would run to 294, beyond the 255 a single byte can hold, so the
    // request must fail.
    EXPECT_FALSE(GpiQueryWidthTable(hps, 200, 95, widths));
    // A short buffer gets the start of the record only.
    char head[8] = {};
    // The family name is the first member of FONTMETRICS, so the eight bytes copied are its
    // beginning and can be compared as text.
    ASSERT_TRUE(GpiQueryFontMetrics(hps, sizeof head, reinterpret_cast<PFONTMETRICS>(head)));
    EXPECT_EQ(std::string(head, 6), std::string(fm.szFamilyname, 6));
    WinReleasePS(hps);
}

}  // namespace
