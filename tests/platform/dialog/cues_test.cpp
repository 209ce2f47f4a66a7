// What the controls show the user of the keyboard and of being disabled:
// the dotted mark on a list box's cursor row while the list has the focus
// (over an owner's drawing too), grey text in every disabled control that
// shows text, and an entry field reached from the keyboard with its whole
// text selected.
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "gfx/font.h"
#include "harness.h"
#include "pm_gpi.h"
#include "window/core.h"

namespace dialog_test {
namespace {

namespace gfx = pm::gfx;

constexpr USHORT kControlId = 7;
constexpr LONG kOwnerInk = 0x00A040;

gfx::Rgb Sys(LONG index) { return static_cast<gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, index, 0)); }

// The screen's pixel at (x, y) of `hwnd`.
gfx::Rgb Pixel(HWND hwnd, LONG x, LONG y) {
    POINTL p{x, y};
    WinMapWindowPoints(hwnd, HWND_DESKTOP, &p, 1);
    return pm::win::ComposedScreen().Pixel(static_cast<int>(p.x), static_cast<int>(p.y));
}

// Paints its background and draws every item of an owner-drawn list as a
// plain block of its own colour.
MRESULT EXPENTRY OwnerProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_DRAWITEM: {
            const auto* item = static_cast<const OWNERITEM*>(PVOIDFROMMP(mp2));
            GpiCreateLogColorTable(item->hps, 0, LCOLF_RGB, 0, 0, nullptr);
            RECTL row = item->rclItem;
            WinFillRect(item->hps, &row, kOwnerInk);
            return MRFROMSHORT(TRUE);
        }
        case WM_PAINT: {
            HPS ps = WinBeginPaint(hwnd, 0, nullptr);
            RECTL r{};
            WinQueryWindowRect(hwnd, &r);
            WinFillRect(ps, &r, SYSCLR_DIALOGBACKGROUND);
            WinEndPaint(ps);
            return 0;
        }
        default: return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

class CueTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::TheDesk().Hab();
        static const bool registered = WinRegisterClass(1, "CueTestOwner", OwnerProc, 0, 0);
        ASSERT_TRUE(registered);
        owner = WinCreateWindow(HWND_DESKTOP, "CueTestOwner", "", WS_VISIBLE, 10, 10, 300, 200, 0, HWND_TOP,
                                1, nullptr, nullptr);
        WinSetFocus(HWND_DESKTOP, owner);
    }
    void TearDown() override {
        WinDestroyWindow(owner);
        support::Pump();
    }
    HWND Make(PCSZ cls, PCSZ text, ULONG style, SHORT cx, SHORT cy) {
        return WinCreateWindow(owner, cls, text, WS_VISIBLE | style, 10, 10, cx, cy, owner, HWND_TOP,
                               kControlId, nullptr, nullptr);
    }
    HWND owner = 0;
};

constexpr int kRows = 4;

// The rows of a list (kRows rows of `line` pixels under a one-pixel
// border) that carry a mark: their column just inside the border, left of
// any text, is not of one colour.
std::set<int> MarkedRows(HWND list, int line) {
    support::Pump();
    std::set<int> marked;
    for (int row = 0; row < kRows; ++row) {
        const LONG top = 1 + kRows * line - row * line;
        const gfx::Rgb first = Pixel(list, 1, top - 1);
        for (LONG y = top - 2; y >= top - line; --y)
            if (Pixel(list, 1, y) != first) marked.insert(row);
    }
    return marked;
}

// The cursor's row is marked while the list has the focus, and only then:
// on a selected row, on an unselected one of a multiple-selection list, and
// over what the owner of an owner-drawn list drew.
TEST_F(CueTest, AListMarksItsCursorRowWhileItHasTheFocus) {
    const int line = gfx::Font::Desktop().BaselineExt();
    struct Case {
        const char* what;
        ULONG style;
        std::vector<USHORT> keys;  // pressed with the focus on the list
        int cursorRow;
    } cases[] = {
        {"the selected item of a single list", 0, {}, 2},
        {"moved by the arrows", 0, {VK_DOWN}, 3},
        {"an unselected item of a multiple list", LS_MULTIPLESEL, {VK_DOWN}, 1},
        {"an item its owner drew", LS_OWNERDRAW, {}, 2},
        {"an owner-drawn item moved to", LS_OWNERDRAW, {VK_UP, VK_UP}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND list = Make(WC_LISTBOX, "", WS_TABSTOP | c.style, 120, static_cast<SHORT>(kRows * line + 2));
        for (const char* text : {"zero", "one", "two", "three", "four", "five"})
            WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text));
        WinSendMsg(list, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
        EXPECT_EQ(MarkedRows(list, line), std::set<int>{}) << "without the focus";

        WinSetFocus(HWND_DESKTOP, list);
        for (USHORT vk : c.keys) SendVirtualKey(list, vk);
        EXPECT_EQ(MarkedRows(list, line), std::set<int>{c.cursorRow});

        WinSetFocus(HWND_DESKTOP, owner);
        EXPECT_EQ(MarkedRows(list, line), std::set<int>{}) << "after the focus left";
        WinDestroyWindow(list);
    }
}

// The pixels of `colour` in the window's area from (x0, 4) to 4 pixels
// inside its top right corner: clear of every control's border.
int Ink(HWND hwnd, LONG x0, gfx::Rgb colour) {
    support::Pump();
    RECTL r{};
    WinQueryWindowRect(hwnd, &r);
    int n = 0;
    for (LONG x = x0; x < r.xRight - 4; ++x)
        for (LONG y = 4; y < r.yTop - 4; ++y)
            if (Pixel(hwnd, x, y) == colour) ++n;
    return n;
}

// Every control that shows text draws it in its own colour while enabled
// and in the disabled grey while disabled, not in its own colour at all.
TEST_F(CueTest, DisabledControlsGreyTheirText) {
    struct Case {
        const char* what;
        PCSZ cls;
        ULONG style;
        LONG textColour;
        LONG from;  // the first column to look in: past a check box's square
    } cases[] = {
        {"entry field", WC_ENTRYFIELD, 0, SYSCLR_WINDOWTEXT, 4},
        {"entry field with a margin", WC_ENTRYFIELD, ES_MARGIN, SYSCLR_WINDOWTEXT, 4},
        {"read-only entry field", WC_ENTRYFIELD, ES_MARGIN | ES_READONLY, SYSCLR_WINDOWTEXT, 4},
        {"static text", WC_STATIC, SS_TEXT, SYSCLR_WINDOWSTATICTEXT, 4},
        {"push button", WC_BUTTON, BS_PUSHBUTTON, SYSCLR_WINDOWTEXT, 4},
        {"check box", WC_BUTTON, BS_AUTOCHECKBOX, SYSCLR_WINDOWSTATICTEXT, 17},
        {"list box", WC_LISTBOX, 0, SYSCLR_WINDOWTEXT, 4},
    };
    const gfx::Rgb grey = Sys(SYSCLR_BUTTONDARK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const gfx::Rgb ink = Sys(c.textColour);
        ASSERT_NE(ink, grey);
        HWND w = Make(c.cls, "Wide 888", c.style, 120, 24);
        if (std::string(c.cls) == WC_LISTBOX)
            for (const char* text : {"Wide 888", "Wider 888"})
                WinSendMsg(w, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(text));
        const int enabledInk = Ink(w, c.from, ink);
        EXPECT_GT(enabledInk, 5);
        WinEnableWindow(w, FALSE);
        EXPECT_EQ(Ink(w, c.from, ink), 0);
        EXPECT_GT(Ink(w, c.from, grey), enabledInk / 2) << "the text still shows";
        WinEnableWindow(w, TRUE);
        EXPECT_EQ(Ink(w, c.from, ink), enabledInk);
        WinDestroyWindow(w);
    }
}

// A dialog's entry fields reached by Tab, Shift+Tab or a label's mnemonic.
constexpr USHORT kFields = 340;
constexpr USHORT kLabel = 41, kName = 42, kChosen = 43, kOk = 44;

Win FieldsDialog() {
    const ULONG visible = WS_VISIBLE, tab = WS_TABSTOP, group = WS_GROUP;
    Win d{"#1", "", kDialogStyle, kFields, 20, 20, 200, 80, 0, {}};
    d.children = {
        {"#5", "~Name:", visible | group | SS_TEXT | DT_MNEMONIC, kLabel, 4, 60, 40, 8, 0, {}},
        {"#6", "Alpha", visible | tab | group, kName, 50, 60, 80, 8, 0, {}},
        {"#6", "Gamma", visible | tab, kChosen, 50, 40, 80, 8, 0, {}},
        {"#3", "OK", visible | tab | group | BS_PUSHBUTTON | BS_DEFAULT, kOk, 8, 4, 38, 12, 0, {}},
    };
    return d;
}

// The owner of "Gamma" chooses its selection itself when it gets the focus.
MRESULT EXPENTRY FieldsDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) == kChosen && SHORT2FROMMP(mp1) == EN_SETFOCUS)
        WinSendDlgItemMsg(hwnd, kChosen, EM_SETSEL, MPFROM2SHORT(1, 3), MPVOID);
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class FieldFocusTest : public LoadedDialogTest {
protected:
    static void SetUpTestSuite() { RegisterDialog(kFields, FieldsDialog()); }
    void SetUp() override { Open(kFields, FieldsDlgProc); }
    std::string Text(USHORT id) {
        char text[64] = {};
        WinQueryWindowText(Item(id), sizeof text, text);
        return text;
    }
    std::pair<int, int> Sel(USHORT id) {
        MRESULT sel = WinSendMsg(Item(id), EM_QUERYSEL, MPVOID, MPVOID);
        return {SHORT1FROMMR(sel), SHORT2FROMMR(sel)};
    }
};

TEST_F(FieldFocusTest, AFieldReachedFromTheKeyboardHasItsWholeTextSelected) {
    struct Case {
        const char* what;
        USHORT from;  // the control that has the focus first
        USHORT vk;    // the key pressed there, or 0 for `ch`
        unsigned char ch;
        USHORT field;  // the field that gets the focus
        std::pair<int, int> sel;
        std::string typed;  // its text after typing "Z"
    } cases[] = {
        {"Tab, round from the last control", kOk, VK_TAB, 0, kName, {0, 5}, "Z"},
        {"Shift+Tab", kChosen, VK_BACKTAB, 0, kName, {0, 5}, "Z"},
        {"the label's mnemonic", kOk, 0, 'n', kName, {0, 5}, "Z"},
        {"Tab to a field whose owner sets the selection", kName, VK_TAB, 0, kChosen, {1, 3}, "GZma"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WinSetDlgItemText(dialog, kName, "Alpha");
        WinSetDlgItemText(dialog, kChosen, "Gamma");
        for (USHORT id : {kName, kChosen})
            WinSendDlgItemMsg(dialog, id, EM_SETSEL, MPFROM2SHORT(2, 2), MPVOID);
        WinSetFocus(HWND_DESKTOP, Item(c.from));
        if (c.vk) PostVirtualKey(Focus(), c.vk);
        else PostChar(Focus(), c.ch);
        support::Pump();
        ASSERT_EQ(Focus(), Item(c.field));
        EXPECT_EQ(Sel(c.field), c.sel);
        PostChar(Focus(), 'Z');
        support::Pump();
        EXPECT_EQ(Text(c.field), c.typed);
    }
}

// A click places the cursor where it falls, whatever was selected, and
// focus given by the program keeps the field's selection.
TEST_F(FieldFocusTest, AClickOrTheProgramsFocusSelectsNothing) {
    WinSendDlgItemMsg(dialog, kName, EM_SETSEL, MPFROM2SHORT(2, 2), MPVOID);
    WinSetFocus(HWND_DESKTOP, Item(kName));
    EXPECT_EQ(Sel(kName), (std::pair<int, int>{2, 2}));

    WinSetFocus(HWND_DESKTOP, Item(kOk));
    WinSendMsg(Item(kName), WM_BUTTON1DOWN, MPFROM2SHORT(1, 4), MPVOID);
    WinSendMsg(Item(kName), WM_BUTTON1UP, MPFROM2SHORT(1, 4), MPVOID);
    support::Pump();
    EXPECT_EQ(Focus(), Item(kName));
    EXPECT_EQ(Sel(kName), (std::pair<int, int>{0, 0}));
    PostChar(Focus(), 'Z');
    support::Pump();
    EXPECT_EQ(Text(kName), "ZAlpha");
}

}  // namespace
}  // namespace dialog_test
