// A list box's height holds a whole number of items unless LS_NOADJUSTPOS
// says otherwise, keeping its top edge; an LS_OWNERDRAW list asks its owner
// for the item height once as it is made and lets it draw each item,
// clipped to that item.
#include <gtest/gtest.h>
#include <vector>
#include "gfx/font.h"
#include "harness.h"
#include "pm_gpi.h"
#include "window/core.h"

namespace dialog_test {
namespace {

constexpr USHORT kListId = 7;
constexpr LONG kOwnerInk = 0xC00000;

int Line() { return pm::gfx::Font::Desktop().BaselineExt(); }

SWP PosOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
}

TEST(ListBoxHeight, KeepsAWholeNumberOfItemsAndItsTopEdge) {
    support::TheDesk().Hab();
    HWND owner = MakeOwner();
    const int line = Line();
    struct Case {
        const char* what;
        ULONG style;
        int asked;
        int made;     // the height it gets
        int resized;  // and when then asked for two lines more
    } cases[] = {
        {"four rows and a part", 0, 4 * line + 2 + line / 2, 4 * line + 2, 6 * line + 2},
        {"four rows less a pixel", 0, 4 * line + 1, 3 * line + 2, 5 * line + 2},
        {"exactly four rows", 0, 4 * line + 2, 4 * line + 2, 6 * line + 2},
        {"too low for one row", 0, line, line, 2 * line + 2},
        {"LS_NOADJUSTPOS", LS_NOADJUSTPOS, 4 * line + 2 + line / 2, 4 * line + 2 + line / 2,
         6 * line + 2 + line / 2},
    };
    for (const Case& c : cases) {
        HWND list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE | c.style, 10, 20, 120,
                                    static_cast<SHORT>(c.asked), owner, HWND_TOP, kListId, nullptr, nullptr);
        SWP at = PosOf(list);
        EXPECT_EQ(at.cy, c.made) << c.what;
        EXPECT_EQ(at.y + at.cy, 20 + c.asked) << c.what << ": the top edge stays";
        EXPECT_EQ(at.x, 10) << c.what;
        EXPECT_EQ(at.cx, 120) << c.what;

        // A later size alone is adjusted the same way, its top edge where
        // the size asked for puts it.
        WinSetWindowPos(list, 0, 0, 0, 100, static_cast<SHORT>(c.asked + 2 * line), SWP_SIZE);
        const SWP resized = PosOf(list);
        EXPECT_EQ(resized.cy, c.resized) << c.what;
        EXPECT_EQ(resized.y + resized.cy, at.y + c.asked + 2 * line) << c.what;
        EXPECT_EQ(resized.cx, 100) << c.what;
        WinDestroyWindow(list);
    }
    WinDestroyWindow(owner);
}

// What the owner of an owner-drawn list was asked, and the items it drew.
struct DrawnItem {
    HWND hwnd;
    USHORT id;
    SHORT index;
    bool selected;
    RECTL rect;
    ULONG handle;
};
std::vector<DrawnItem> drawn;
int measured = 0;
USHORT measuredId = 0;
SHORT itemHeight = 20;

// Draws the even items itself, and item 0 over the whole list to show the
// clip; the odd ones it leaves to the list box.
MRESULT EXPENTRY OwnerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_MEASUREITEM:
            ++measured;
            measuredId = SHORT1FROMMP(mp1);
            return MRFROMSHORT(itemHeight);
        case WM_DRAWITEM: {
            const auto* item = static_cast<const OWNERITEM*>(PVOIDFROMMP(mp2));
            drawn.push_back({item->hwnd, SHORT1FROMMP(mp1), item->idItem, item->fsState != 0, item->rclItem,
                             item->hItem});
            if (item->idItem % 2) return MRFROMSHORT(FALSE);
            GpiCreateLogColorTable(item->hps, 0, LCOLF_RGB, 0, 0, nullptr);
            RECTL r = item->rclItem;
            if (item->idItem == 0) r = {0, 0, 1000, 1000};
            WinFillRect(item->hps, &r, kOwnerInk);
            return MRFROMSHORT(TRUE);
        }
        case WM_PAINT: {
            HPS ps = WinBeginPaint(hwnd, 0, nullptr);
            RECTL r{};
            WinQueryWindowRect(hwnd, &r);
            WinFillRect(ps, &r, SYSCLR_WINDOW);
            WinEndPaint(ps);
            return 0;
        }
        default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

class OwnerDrawnList : public ::testing::Test {
protected:
    void SetUp() override {
        support::TheDesk().Hab();
        static const bool registered = WinRegisterClass(1, "OwnerDrawOwner", OwnerProc, 0, 0);
        ASSERT_TRUE(registered);
        owner = WinCreateWindow(HWND_DESKTOP, "OwnerDrawOwner", "", WS_VISIBLE, 10, 10, 300, 200, 0, HWND_TOP,
                                1, nullptr, nullptr);
        drawn.clear();
        measured = 0;
    }
    void TearDown() override {
        WinDestroyWindow(owner);
        support::Pump();
    }
    HWND Make(ULONG style, SHORT cy) {
        HWND list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE | style, 10, 10, 120, cy, owner,
                                    HWND_TOP, kListId, nullptr, nullptr);
        for (const char* text : {"zero", "one", "two", "three", "four", "five"})
            WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text));
        WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
        drawn.clear();
        support::Pump();
        return list;
    }
    // The screen's pixel at (x, y) of `hwnd`.
    static pm::gfx::Rgb Pixel(HWND hwnd, LONG x, LONG y) {
        POINTL p{x, y};
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
        return pm::win::ComposedScreen().Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    HWND owner = 0;
};

TEST_F(OwnerDrawnList, TheOwnerMeasuresOnceAndDrawsEachShownItemInItsRow) {
    HWND list = Make(LS_OWNERDRAW, 4 * 20 + 2 + 7);
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(measuredId, kListId);
    EXPECT_EQ(PosOf(list).cy, 4 * 20 + 2) << "whole rows of the height the owner gave";

    // Four of six rows show: the scroll bar takes the right of them.
    const LONG right = 120 - 1 - WinQuerySysValue(HWND_DESKTOP, SV_CXVSCROLL);
    ASSERT_EQ(drawn.size(), 4u);
    for (SHORT i = 0; i < 4; ++i) {
        const DrawnItem& d = drawn[static_cast<std::size_t>(i)];
        EXPECT_EQ(d.hwnd, list) << i;
        EXPECT_EQ(d.id, kListId) << i;
        EXPECT_EQ(d.index, i);
        EXPECT_EQ(d.selected, i == 2) << i;
        const LONG top = 1 + 4 * 20 - i * 20;
        EXPECT_EQ(d.rect.xLeft, 1) << i;
        EXPECT_EQ(d.rect.xRight, right) << i;
        EXPECT_EQ(d.rect.yTop, top) << i;
        EXPECT_EQ(d.rect.yBottom, top - 20) << i;
    }
    // Item 0 drew past its row, but only its row shows it; item 1 is the
    // list box's own, item 2 the owner's again.
    const pm::gfx::Rgb ink = kOwnerInk;
    EXPECT_EQ(Pixel(list, 5, 1 + 4 * 20 - 10), ink);
    EXPECT_NE(Pixel(list, 5, 1 + 3 * 20 - 10), ink);
    EXPECT_EQ(Pixel(list, 5, 1 + 2 * 20 - 10), ink);
    EXPECT_NE(Pixel(list, 5, 1 + 1 * 20 - 10), ink);

    drawn.clear();
    WinSendMsg(list, LM_SETTOPINDEX, MPFROMSHORT(2), MPVOID);
    support::Pump();
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn.front().index, 2);
    EXPECT_EQ(drawn.back().index, 5);
}

// A plain list box asks nothing; an owner that answers 0 leaves the
// font's line as the item height.
TEST_F(OwnerDrawnList, OnlyAnOwnerDrawnListAsksAndAZeroAnswerKeepsTheLine) {
    HWND plain = Make(0, 82);
    EXPECT_EQ(measured, 0);
    EXPECT_TRUE(drawn.empty());
    WinDestroyWindow(plain);
    itemHeight = 0;
    HWND list = Make(LS_OWNERDRAW, static_cast<SHORT>(3 * Line() + 2 + 3));
    itemHeight = 20;
    EXPECT_EQ(measured, 1);
    EXPECT_EQ(PosOf(list).cy, 3 * Line() + 2);
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].rect.yTop - drawn[0].rect.yBottom, Line());
}

// A program keeps a value with each item and gets it back, in the
// message and in the owner's WM_DRAWITEM; no such item sets nothing.
TEST_F(OwnerDrawnList, ItemHandlesAreKeptAndOfferedWithTheDrawing) {
    HWND list = Make(LS_OWNERDRAW, 4 * 20 + 2);
    for (SHORT i = 0; i < 6; ++i)
        EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(i), MPFROMLONG(0xA0000u + i))),
                  1u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(6), MPFROMLONG(1))), 0u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_SETITEMHANDLE, MPFROMSHORT(LIT_END), MPFROMLONG(1))), 0u);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(6), MPVOID)), 0u);
    WinSendMsg(list, LM_DELETEITEM, MPFROMSHORT(0), MPVOID);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(list, LM_QUERYITEMHANDLE, MPFROMSHORT(0), MPVOID)), 0xA0001u)
        << "the handle went up with its item";
    drawn.clear();
    WinInvalidateRect(list, nullptr, FALSE);
    support::Pump();
    ASSERT_EQ(drawn.size(), 4u);
    for (const DrawnItem& d : drawn) EXPECT_EQ(d.handle, 0xA0001u + static_cast<ULONG>(d.index)) << d.index;
}

// A new item height takes effect at once: the rows the owner is offered
// have it, and as many show as now fit whole.
TEST_F(OwnerDrawnList, SetItemHeightChangesTheRowsOffered) {
    HWND list = Make(LS_OWNERDRAW, 4 * 20 + 2);
    struct Case {
        SHORT height;
        bool accepted;
        std::size_t rows;  // offered after it
        LONG rowHeight;
    } cases[] = {
        {40, true, 2, 40}, {10, true, 6, 10},  // all six fit in 80 pixels
        {0, false, 6, 10}, {-5, false, 6, 10}, {20, true, 4, 20},
    };
    for (const Case& c : cases) {
        drawn.clear();
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(list, LM_SETITEMHEIGHT, MPFROMSHORT(c.height), MPVOID)), c.accepted)
            << c.height;
        WinInvalidateRect(list, nullptr, FALSE);
        support::Pump();
        ASSERT_EQ(drawn.size(), c.rows) << c.height;
        for (const DrawnItem& d : drawn) EXPECT_EQ(d.rect.yTop - d.rect.yBottom, c.rowHeight) << c.height;
        EXPECT_EQ(drawn.front().rect.yTop, 1 + 4 * 20) << c.height << ": rows start at the top";
    }
    EXPECT_EQ(measured, 1) << "the owner is not asked again";
}

}  // namespace
}  // namespace dialog_test
