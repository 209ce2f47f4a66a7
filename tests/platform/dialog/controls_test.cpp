// Each control's messages and keys, with a recording owner.
#include <gtest/gtest.h>
#include <cstring>
#include "harness.h"
#include "resources/resources.h"
#include "support/sequences.h"
#include "window/core.h"

namespace dialog_test {
namespace {

// Base for the control tests. Make puts one control with id 7 into the recording owner, the test
// drives it with messages, and Notes reads back what the owner was told. Records pile up until
// ClearRecorded is called, so a test that expects only new notes must clear them between steps.
class ControlTest : public OwnerTest {
protected:
    // The recording owner is both parent and owner, so the control's notifications arrive there.
    // Creating and focusing the control cause messages of their own; they are pumped through and
    // dropped, so that a test starts with an empty record.
    HWND Make(PCSZ cls, PCSZ text, ULONG style, SHORT cx = 120, SHORT cy = 20) {
        HWND w = WinCreateWindow(owner, cls, text, WS_VISIBLE | style, 10, 10, cx, cy, owner, HWND_TOP, 7,
                                 nullptr, nullptr);
        WinSetFocus(HWND_DESKTOP, w);
        support::Pump();  // the owner's first paint, before what the test records
        support::ClearRecorded();
        return w;
    }
    // WM_COMMAND and WM_CONTROL the owner got, as (id, code) pairs.
    std::vector<std::pair<USHORT, USHORT>> Notes(USHORT msg) {
        // Posted messages reach the owner only when the queue is pumped, so this comes before
        // reading the record.
        support::Pump();
        std::vector<std::pair<USHORT, USHORT>> out;
        // Both messages carry the control's id in the low half of mp1. The second number of the
        // pair is the low half of mp2 for WM_COMMAND and the notification code in the high half of
        // mp1 for WM_CONTROL.
        for (const auto& r : support::Recorded().Of(owner).Only({msg}))
            out.push_back({LOUSHORT(r.mp1), msg == WM_COMMAND ? LOUSHORT(r.mp2) : HIUSHORT(r.mp1)});
        return out;
    }
    // Sends both messages straight to the window, past the queue and hit testing. The point is in
    // the window's own coordinates, counted from its bottom left. Pass WM_BUTTON1DBLCLK as `down`
    // for a double click.
    static void Click(HWND w, SHORT x, SHORT y, USHORT down = WM_BUTTON1DOWN) {
        WinSendMsg(w, down, MPFROM2SHORT(x, y), MPVOID);
        WinSendMsg(w, WM_BUTTON1UP, MPFROM2SHORT(x, y), MPVOID);
    }
};

using Pair = std::pair<USHORT, USHORT>;

TEST_F(ControlTest, PushButtonPressedBySpaceClickAndBmClick) {
    HWND b = Make(WC_BUTTON, "~Apply", BS_PUSHBUTTON | WS_TABSTOP);
    // Only the key press is sent here, so the button stays highlighted until the release that is
    // built by hand below.
    SendVirtualKey(b, VK_SPACE, ' ');
    EXPECT_TRUE(Notes(WM_COMMAND).empty());  // acts when Space is let go
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(b, BM_QUERYHILITE, 0, 0)), TRUE);
    WinSendMsg(b, WM_CHAR, MPFROMSH2CH(KC_KEYUP | KC_VIRTUALKEY | KC_CHAR, 1, 0),
               MPFROM2SHORT(' ', VK_SPACE));
    support::Pump();
    // The last argument is true only for the click with the mouse; Space and BM_CLICK both expect
    // false.
    EXPECT_TRUE(support::Follows(support::Recorded().Of(owner), support::PushButtonClick(owner, 7, false)));
    support::ClearRecorded();
    Click(b, 5, 5);
    // Must be checked before the pump: a WM_COMMAND recorded already would have been sent and not
    // posted.
    EXPECT_TRUE(support::Recorded().Of(owner).Only({WM_COMMAND}).empty()) << "posted, not sent";
    support::Pump();
    EXPECT_TRUE(support::Follows(support::Recorded().Of(owner), support::PushButtonClick(owner, 7, true)));
    support::ClearRecorded();
    // Pressed inside, let go outside: nothing.
    WinSendMsg(b, WM_BUTTON1DOWN, MPFROM2SHORT(5, 5), MPVOID);
    // The button is 120 wide, so x = 500 is far outside it.
    WinSendMsg(b, WM_BUTTON1UP, MPFROM2SHORT(500, 5), MPVOID);
    EXPECT_TRUE(Notes(WM_COMMAND).empty());
    WinSendMsg(b, BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
    support::Pump();
    EXPECT_TRUE(support::Follows(support::Recorded().Of(owner), support::PushButtonClick(owner, 7, false)));
    support::ClearRecorded();
    // A disabled button must ignore even a BM_CLICK sent to it by program.
    WinEnableWindow(b, FALSE);
    WinSendMsg(b, BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
    EXPECT_TRUE(Notes(WM_COMMAND).empty());
}

TEST_F(ControlTest, PushButtonPassesOtherKeysToItsOwner) {
    HWND b = Make(WC_BUTTON, "OK", BS_PUSHBUTTON);
    // Four keys give exactly four WM_CHAR messages at the owner, each passed on once.
    for (USHORT vk : {VK_NEWLINE, VK_ESC, VK_TAB, VK_F3}) SendVirtualKey(b, vk);
    EXPECT_EQ(support::Recorded().Of(owner).Only({WM_CHAR}).size(), 4u);
    EXPECT_TRUE(Notes(WM_COMMAND).empty());
}

TEST_F(ControlTest, AutoCheckBox) {
    HWND c = Make(WC_BUTTON, "Make this preference permanent", BS_AUTOCHECKBOX | WS_TABSTOP, 220);
    // The steps build on one another: each starts from the state the last one left, and `notes` is
    // a running total because the record is not cleared in between.
    struct Step {
        const char* what;
        void (*act)(HWND);
        int checked;
        std::size_t notes;
    } steps[] = {
        {"starts clear", [](HWND) {}, 0, 0},
        {"BM_SETCHECK 1", [](HWND w) { WinSendMsg(w, BM_SETCHECK, MPFROMSHORT(1), 0); }, 1, 0},
        {"space toggles",
         [](HWND w) {
             SendVirtualKey(w, VK_SPACE, ' ');
             WinSendMsg(w, WM_CHAR, MPFROMSH2CH(KC_KEYUP | KC_VIRTUALKEY | KC_CHAR, 1, 0),
                        MPFROM2SHORT(' ', VK_SPACE));
         },
         0, 1},
        {"click toggles", [](HWND w) { Click(w, 4, 4); }, 1, 2},
        {"BM_CLICK toggles", [](HWND w) { WinSendMsg(w, BM_CLICK, 0, 0); }, 0, 3},
        {"BM_SETCHECK 0 on clear", [](HWND w) { WinSendMsg(w, BM_SETCHECK, MPFROMSHORT(0), 0); }, 0, 3},
    };
    for (const auto& s : steps) {
        s.act(c);
        EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_QUERYCHECK, 0, 0)), s.checked) << s.what;
        support::Pump();
        support::Sequence clicks;
        // Rebuilds the whole expected history, so a note sent for BM_SETCHECK would show up as one
        // too many.
        for (std::size_t i = 0; i < s.notes; ++i) clicks = clicks + support::CheckBoxClick(owner, 7, c);
        // All the owner got: one BN_CLICKED for each change by the user, sent.
        EXPECT_TRUE(support::Follows(support::Recorded().Of(owner), clicks)) << s.what;
    }
    // BM_SETCHECK answers with the state before the call. The steps left the box clear, so the
    // first call gives 0 and the second 1.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(1), 0)), 0);  // the previous state
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(c, BM_SETCHECK, MPFROMSHORT(1), 0)), 1);
    EXPECT_TRUE(Notes(WM_COMMAND).empty());
}

TEST_F(ControlTest, ListBoxMessages) {
    HWND l = Make(WC_LISTBOX, "", WS_TABSTOP | LS_MULTIPLESEL, 120, 64);
    // The cast to SHORT matters for negative answers: LIT_NONE would otherwise arrive as 65535 and
    // not equal -1.
    auto send = [&](USHORT msg, MPARAM mp1, MPARAM mp2 = 0) {
        return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(l, msg, mp1, mp2)));
    };
    EXPECT_EQ(send(LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("Work")), 0);
    EXPECT_EQ(send(LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("Night Work")), 1);
    // Sorted insertion puts "Alpha" before "Night Work" and "Work", so those move to other
    // positions: "Work" is now item 1 and "Night Work" item 2. The rest of the test counts from
    // there.
    EXPECT_EQ(send(LM_INSERTITEM, MPFROMSHORT(LIT_SORTASCENDING), MPFROMP("Alpha")), 0);
    EXPECT_EQ(send(LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("\x8E\x99\xE1\xFF")), 3);
    EXPECT_EQ(send(LM_QUERYITEMCOUNT, 0), 4);
    EXPECT_EQ(send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(2)), 10);
    EXPECT_EQ(send(LM_QUERYITEMTEXTLENGTH, MPFROMSHORT(9)), LIT_ERROR);
    char buf[100];
    // Filled with X so that a missing terminator would be seen in the comparison.
    std::memset(buf, 'X', sizeof buf);
    // The limit 6 counts the terminator: five characters are copied and 5 is returned.
    EXPECT_EQ(send(LM_QUERYITEMTEXT, MPFROM2SHORT(2, 6), MPFROMP(buf)), 5);
    EXPECT_STREQ(buf, "Night");  // always terminated
    EXPECT_EQ(send(LM_QUERYITEMTEXT, MPFROM2SHORT(3, 100), MPFROMP(buf)), 4);
    EXPECT_STREQ(buf, "\x8E\x99\xE1\xFF");
    // An item that does not exist gives length 0 and also empties the buffer, so no old text is
    // left in it.
    EXPECT_EQ(send(LM_QUERYITEMTEXT, MPFROM2SHORT(7, 100), MPFROMP(buf)), 0);
    EXPECT_STREQ(buf, "");
    // Iterating a multiple selection from LIT_FIRST to LIT_NONE.
    for (SHORT i : {3, 1}) send(LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(TRUE));
    std::vector<SHORT> seen;
    // LIT_FIRST asks for the first selected item, and after that the last answer asks for the next
    // one. The items were selected as 3, 1 but come back in list order. The size limit ends the
    // loop if the answers never reach LIT_NONE.
    for (SHORT i = send(LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)); i != LIT_NONE && seen.size() < 10;
         i = send(LM_QUERYSELECTION, MPFROMSHORT(i)))
        seen.push_back(i);
    EXPECT_EQ(seen, (std::vector<SHORT>{1, 3}));
    EXPECT_EQ(Notes(WM_CONTROL), (std::vector<Pair>{{7, LN_SELECT}, {7, LN_SELECT}}));
    // The answer is the number of items left. The selection follows the items, so the selected
    // "Work" goes from position 1 to 0.
    EXPECT_EQ(send(LM_DELETEITEM, MPFROMSHORT(0)), 3);
    EXPECT_EQ(send(LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), 0);  // "Work" moved up
    EXPECT_EQ(send(LM_QUERYTOPINDEX, 0), 0);
    EXPECT_EQ(send(LM_DELETEALL, 0), TRUE);
    EXPECT_EQ(send(LM_QUERYITEMCOUNT, 0), 0);
    // An empty list has no top item, so the answer is LIT_NONE and not 0.
    EXPECT_EQ(send(LM_QUERYTOPINDEX, 0), LIT_NONE);
    EXPECT_EQ(send(LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST)), LIT_NONE);
}

TEST_F(ControlTest, ListBoxKeys) {
    // Every case starts with a fresh list of 20 items and its cursor on item 0. With pages of four
    // rows the six presses of Page Down reach 4, 8, 12, 16, 19 and 19; the last changes nothing,
    // so five notes are due. In a multiple list each Space is a change, so selecting and
    // deselecting one item gives two notes.
    struct Case {
        const char* what;
        bool multiple;
        std::vector<USHORT> keys;  // virtual keys pressed in turn
        std::vector<SHORT> selected;
        std::size_t selectNotes;
    } cases[] = {
        {"down selects the next in a single list", false, {VK_DOWN}, {1}, 1},
        {"up at the top selects the first", false, {VK_UP}, {0}, 1},
        {"end then home", false, {VK_END, VK_HOME}, {0}, 2},
        {"page down stops at the last",
         false,
         {VK_PAGEDOWN, VK_PAGEDOWN, VK_PAGEDOWN, VK_PAGEDOWN, VK_PAGEDOWN, VK_PAGEDOWN},
         {19},
         5},
        {"arrows only move the cursor in a multiple list", true, {VK_DOWN, VK_DOWN}, {}, 0},
        {"space toggles the cursor's item", true, {VK_DOWN, VK_SPACE, VK_DOWN, VK_SPACE}, {1, 2}, 2},
        {"space twice deselects", true, {VK_SPACE, VK_SPACE}, {}, 2},
    };
    for (const auto& c : cases) {
        HWND l = Make(WC_LISTBOX, "", WS_TABSTOP | (c.multiple ? LS_MULTIPLESEL : 0), 120, 64);
        for (int i = 0; i < 20; ++i)
            WinSendMsg(l, LM_INSERTITEM, MPFROMSHORT(LIT_END),
                       MPFROMP(("item " + std::to_string(i)).c_str()));
        // Drops whatever filling the list caused, so that only the keys are counted.
        support::ClearRecorded();
        for (USHORT vk : c.keys) SendVirtualKey(l, vk, vk == VK_SPACE ? ' ' : 0);
        std::vector<SHORT> got;
        // A single list has at most one selected item, so the loop ends after the first answer; a
        // multiple list is walked until LIT_NONE.
        for (SHORT i = SHORT1FROMMR(WinSendMsg(l, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
             i != LIT_NONE && got.size() < 30;
             i = c.multiple ? SHORT1FROMMR(WinSendMsg(l, LM_QUERYSELECTION, MPFROMSHORT(i), 0)) : LIT_NONE)
            got.push_back(i);
        EXPECT_EQ(got, c.selected) << c.what;
        EXPECT_EQ(Notes(WM_CONTROL).size(), c.selectNotes) << c.what;
        // The cursor stays in view.
        SHORT top = SHORT1FROMMR(WinSendMsg(l, LM_QUERYTOPINDEX, 0, 0));
        if (!c.selected.empty() && !c.multiple) {
            EXPECT_LE(top, c.selected.back()) << c.what;
            // A row is 15 pixels high and the border takes one pixel at the top and bottom, so 62
            // / 15 gives 4 full rows.
            EXPECT_GT(top + 4, c.selected.back()) << c.what;  // 64 pixels show 4 rows
        }
        WinDestroyWindow(l);
    }
}

TEST_F(ControlTest, ListBoxEnterClickAndDoubleClick) {
    HWND l = Make(WC_LISTBOX, "", WS_TABSTOP, 120, 64);
    for (const char* n : {"A", "B", "C"}) WinSendMsg(l, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(n));
    support::ClearRecorded();
    // TRUE says that the list used the key itself, which is why the owner sees LN_ENTER but no
    // WM_CHAR.
    EXPECT_EQ(SHORT1FROMMR(SendVirtualKey(l, VK_NEWLINE, 0x0D)), TRUE);
    EXPECT_EQ(Notes(WM_CONTROL), (std::vector<Pair>{{7, LN_ENTER}}));
    EXPECT_TRUE(support::Recorded().Of(owner).Only({WM_CHAR}).empty());  // Enter is the list's own
    support::ClearRecorded();
    // Rows from the top: 1 pixel of border, then 15 pixels a row.
    Click(l, 10, 64 - 1 - 15 - 7);
    // Window coordinates count upwards. The click at y = 41 is 23 pixels below the top edge, in
    // the middle of the second row, which covers 16 to 31.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 1);
    EXPECT_EQ(Notes(WM_CONTROL), (std::vector<Pair>{{7, LN_SELECT}}));
    support::ClearRecorded();
    // y = 26 is 38 pixels below the top, in the third row. The double click must select that item
    // as well as report it.
    Click(l, 10, 64 - 1 - 30 - 7, WM_BUTTON1DBLCLK);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0)), 2);
    auto notes = Notes(WM_CONTROL);
    ASSERT_FALSE(notes.empty());
    // Only the last note is compared, because selecting the item may be reported before LN_ENTER.
    EXPECT_EQ(notes.back(), (Pair{7, LN_ENTER}));
    support::ClearRecorded();
    // y = 2 lies 62 pixels below the top, while the three rows end at 46.
    Click(l, 10, 2, WM_BUTTON1DBLCLK);  // below the last item: nothing
    EXPECT_TRUE(Notes(WM_CONTROL).empty());
}

TEST_F(ControlTest, ListBoxScrollBarAndTopIndex) {
    // 62 less two border pixels is exactly four rows of 15.
    HWND l = Make(WC_LISTBOX, "", WS_TABSTOP, 120, 62);  // 4 rows
    for (int i = 0; i < 30; ++i) WinSendMsg(l, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_SETTOPINDEX, MPFROMSHORT(10), 0)), TRUE);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_QUERYTOPINDEX, 0, 0)), 10);
    // With 30 items there is no item 40, so the call is refused; item 29 below exists and is
    // accepted but limited.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_SETTOPINDEX, MPFROMSHORT(40), 0)), FALSE);
    WinSendMsg(l, LM_SETTOPINDEX, MPFROMSHORT(29), 0);
    // Four rows and 30 items make 26 the highest top index, since 26 to 29 fill the window.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_QUERYTOPINDEX, 0, 0)), 26);  // no empty rows below
    // The scroll bar at the right is a child window: its down arrow at the
    // bottom, up at the top.
    auto clickAt = [&](LONG x, LONG y) {
        // Takes a point in the list's coordinates, checks that the scroll bar is the window lying
        // there, and converts the point to the bar's own coordinates before clicking.
        POINTL pt{x, y};
        HWND hit = WinWindowFromPoint(l, &pt, TRUE, FALSE);
        EXPECT_EQ(hit, WinWindowFromID(l, FID_VERTSCROLL));
        WinMapWindowPoints(l, hit, &pt, 1);
        Click(hit, static_cast<SHORT>(pt.x), static_cast<SHORT>(pt.y));
    };
    // Near the top edge, so this is the up arrow: the top index goes from 26 to 25. The click at y
    // = 2 is the down arrow and brings it back.
    clickAt(115, 60);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_QUERYTOPINDEX, 0, 0)), 25);
    clickAt(115, 2);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(l, LM_QUERYTOPINDEX, 0, 0)), 26);
    // Scrolling moves the view only; it must not select anything.
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(l, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0))),
              LIT_NONE);
}

// Deleting from the end of a list scrolled to its end, or making it
// taller, brings hidden items down rather than leaving rows empty.
TEST_F(ControlTest, ListBoxFillsItsRowsAfterDeletingAndGrowing) {
    HWND l = Make(WC_LISTBOX, "", WS_TABSTOP, 120, 64);  // 4 rows
    for (int i = 0; i < 30; ++i) WinSendMsg(l, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"));
    auto top = [&] { return SHORT1FROMMR(WinSendMsg(l, LM_QUERYTOPINDEX, 0, 0)); };
    // Scrolled to the very end: items 26 to 29 fill the four rows.
    WinSendMsg(l, LM_SETTOPINDEX, MPFROMSHORT(26), 0);
    for (SHORT last : {29, 28}) WinSendMsg(l, LM_DELETEITEM, MPFROMSHORT(last), 0);
    // 28 items are left, and 28 - 4 rows = 24.
    EXPECT_EQ(top(), 24);
    // (94 - 2) / 15 gives six rows, so the top index falls to 28 - 6 = 22.
    WinSetWindowPos(l, 0, 0, 0, 120, 94, SWP_SIZE);  // 6 rows
    EXPECT_EQ(top(), 22);
    for (int i = 0; i < 26; ++i) WinSendMsg(l, LM_DELETEITEM, MPFROMSHORT(0), 0);
    EXPECT_EQ(top(), 0);  // two items left, both shown
}

// A list box reaching past its parent paints its scroll bar only where
// the parent lets it, as it does its rows.
TEST_F(ControlTest, ListBoxScrollBarStaysInsideItsParent) {
    // The pane covers x from 10 to 70 in the owner. The list box made in it below starts at 10 +
    // 20 = 30 and is 80 wide, so it reaches 110, which is 40 pixels past the pane's edge.
    HWND pane = WinCreateWindow(owner, WC_STATIC, "", WS_VISIBLE | SS_TEXT, 10, 10, 60, 80, owner, HWND_TOP,
                                8, nullptr, nullptr);
    support::Pump();
    SWP at{};
    WinQueryWindowPos(owner, &at);
    // Owner pixels right of the pane, where the list box's scroll bar would lie.
    const int y = at.y + 10 + 40;
    const pm::gfx::Surface& screen = pm::win::ComposedScreen();
    std::vector<pm::gfx::Rgb> before;
    // Takes the colours from x = 75 to 109, right of the pane but within the list's width. They
    // must be read before the list is created, as the later check wants them unchanged.
    for (int x = at.x + 75; x < at.x + 110; ++x) before.push_back(screen.Pixel(x, y));

    // The parent is the pane, which does the clipping, while the owner is still the test's window.
    HWND l = WinCreateWindow(pane, WC_LISTBOX, "", WS_VISIBLE, 20, 0, 80, 80, owner, HWND_TOP, 9, nullptr,
                             nullptr);
    for (int i = 0; i < 30; ++i) WinSendMsg(l, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"));
    support::Pump();
    const pm::gfx::Surface& after = pm::win::ComposedScreen();
    for (int x = at.x + 75; x < at.x + 110; ++x)
        EXPECT_EQ(after.Pixel(x, y), before[static_cast<std::size_t>(x - at.x - 75)]) << "x " << x;
    // Destroying the pane destroys the list box with it, as it is its child.
    WinDestroyWindow(pane);
}

// Gives each test an empty entry field `e` that has the focus, with a margin and automatic
// scrolling. It still has the default limit of 32 characters, so tests with longer text must raise
// it first.
class EntryFieldTest : public ControlTest {
protected:
    void SetUp() override {
        // Must come first: the field is created in the owner that the base class sets up.
        ControlTest::SetUp();
        e = Make(WC_ENTRYFIELD, "", WS_TABSTOP | ES_MARGIN | ES_AUTOSCROLL, 190, 15);
    }
    std::string Text() {
        // Larger than the highest limit set in these tests, 200, so the text is not cut by the
        // buffer.
        char buf[300];
        WinQueryWindowText(e, sizeof buf, buf);
        return buf;
    }
    // The two ends of the selection, lower one first. When nothing is selected both are the
    // cursor's position.
    std::pair<USHORT, USHORT> Sel() {
        MRESULT r = WinSendMsg(e, EM_QUERYSEL, 0, 0);
        return {SHORT1FROMMR(r), SHORT2FROMMR(r)};
    }
    HWND e = 0;
};

TEST_F(EntryFieldTest, LimitOf100With120Typed) {
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(e, EM_SETTEXTLIMIT, MPFROMSHORT(100), 0)), TRUE);
    std::string typed;
    for (int i = 0; i < 120; ++i) {
        // Runs through the alphabet, so a lost or doubled character would shift all that follow
        // and be seen.
        char ch = static_cast<char>('a' + i % 26);
        typed += ch;
        SendChar(e, static_cast<unsigned char>(ch));
    }
    EXPECT_EQ(Text(), typed.substr(0, 100));
    EXPECT_EQ(Sel(), (std::pair<USHORT, USHORT>{100, 100}));
    // One hundred characters do not fit into 190 pixels, so the first one shown can no longer be
    // number 0.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(e, EM_QUERYFIRSTCHAR, 0, 0)) > 0, true);  // scrolled to the cursor
    // The 20 characters over the limit are dropped without a note.
    EXPECT_EQ(Notes(WM_CONTROL).size(), 100u);  // EN_CHANGE for each accepted character
}

TEST_F(EntryFieldTest, DefaultLimitIs32) {
    for (int i = 0; i < 40; ++i) SendChar(e, 'x');
    EXPECT_EQ(Text().size(), 32u);
    WinSetWindowText(e, std::string(50, 'y').c_str());
    EXPECT_EQ(Text(), std::string(32, 'y'));  // set text is cut to the limit too
}

TEST_F(EntryFieldTest, TextGivenAtCreationIsCutToTheLimitToo) {
    const std::string made(40, 'z');
    HWND f = Make(WC_ENTRYFIELD, made.c_str(), WS_TABSTOP, 190, 15);
    char buf[64];
    WinQueryWindowText(f, sizeof buf, buf);
    EXPECT_EQ(std::string(buf), std::string(32, 'z'));  // what it holds is what it reports
    // Text given at creation does not count as a change, whereas setting it later does, as the
    // next test shows.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(f, EM_QUERYCHANGED, 0, 0)), FALSE);
    WinDestroyWindow(f);
}

TEST_F(EntryFieldTest, TypingOverASelectionAndChangedFlag) {
    WinSendMsg(e, EM_SETTEXTLIMIT, MPFROMSHORT(100), 0);
    WinSetWindowText(e, "Night Work");
    // Asking clears the flag, which is why the second query gives FALSE.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(e, EM_QUERYCHANGED, 0, 0)), TRUE);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(e, EM_QUERYCHANGED, 0, 0)), FALSE);
    // Selects all ten characters of "Night Work". The D replaces them and the other two letters
    // are added after it.
    WinSendMsg(e, EM_SETSEL, MPFROM2SHORT(0, 10), 0);
    EXPECT_EQ(Sel(), (std::pair<USHORT, USHORT>{0, 10}));
    for (char ch : std::string("Day")) SendChar(e, static_cast<unsigned char>(ch));
    EXPECT_EQ(Text(), "Day");
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(e, EM_QUERYCHANGED, 0, 0)), TRUE);
}

TEST_F(EntryFieldTest, EightBitText) {
    // The test types 128 characters, four times the default limit.
    WinSendMsg(e, EM_SETTEXTLIMIT, MPFROMSHORT(200), 0);
    std::string expected;
    for (int b = 0x80; b <= 0xFF; ++b) {
        // The cast to unsigned char keeps bytes from 0x80 on from becoming negative numbers where
        // char is signed.
        SendChar(e, static_cast<unsigned char>(b));
        expected += static_cast<char>(b);
    }
    EXPECT_EQ(Text(), expected);
}

TEST_F(EntryFieldTest, EditingKeys) {
    struct Case {
        std::vector<USHORT> keys;
        const char* text;
        std::pair<USHORT, USHORT> sel;
    } cases[] = {
        {{VK_BACKSPACE}, "abc", {3, 3}},
        {{VK_HOME, VK_DELETE}, "bcd", {0, 0}},
        {{VK_LEFT, VK_LEFT, VK_BACKSPACE}, "acd", {1, 1}},
        {{VK_HOME, VK_RIGHT, VK_DELETE}, "acd", {1, 1}},
        {{VK_HOME, VK_END}, "abcd", {4, 4}},
        {{VK_RIGHT, VK_DELETE}, "abcd", {4, 4}},
    };
    for (const auto& c : cases) {
        // Setting the text leaves the cursor at its end, 4. So two steps left put it at 2, and
        // Backspace removes the b: "acd" with the cursor at 1.
        WinSetWindowText(e, "abcd");
        // Every key must be reported as used, even Right and Delete at the end of the text, where
        // they change nothing.
        for (USHORT vk : c.keys)
            EXPECT_EQ(SHORT1FROMMR(SendVirtualKey(e, vk, vk == VK_BACKSPACE ? 0x08 : 0)), TRUE);
        EXPECT_EQ(Text(), c.text);
        EXPECT_EQ(Sel(), c.sel);
    }
    // Goes on from the last case, which left "abcd" with the cursor at 4. Shift keeps that end
    // fixed, so Home selects 0 to 4.
    SendVirtualKey(e, VK_HOME, 0, KC_SHIFT);
    EXPECT_EQ(Sel(), (std::pair<USHORT, USHORT>{0, 4}));
}

TEST_F(EntryFieldTest, KeysItDoesNotUseGoToTheOwner) {
    for (USHORT vk : {VK_NEWLINE, VK_ESC, VK_TAB, VK_F1, VK_F10, VK_UP})
        SendVirtualKey(e, vk, vk == VK_NEWLINE ? 0x0D : 0);
    // Each of the six keys reaches the owner once, even Up, which has no use in a field of one
    // line.
    EXPECT_EQ(support::Recorded().Of(owner).Only({WM_CHAR}).size(), 6u);
    EXPECT_EQ(Text(), "");
    SendChar(e, 'a', KC_CTRL);  // Ctrl+letter is not typing
    EXPECT_EQ(Text(), "");
}

TEST_F(EntryFieldTest, MarginLiesOutsideTheGivenRectangle) {
    SWP swp;
    WinQueryWindowPos(e, &swp);
    EXPECT_LT(swp.x, 10);
    EXPECT_LT(swp.y, 10);
    EXPECT_GT(swp.cx, 190);
    EXPECT_GT(swp.cy, 15);
    // A margin of m on each side gives x = 10 - m and a width of 190 + 2m, so the centre stays at
    // 105.
    EXPECT_EQ(swp.x + swp.cx / 2, 10 + 190 / 2);  // still centred on it
}

TEST_F(ControlTest, StaticIconTakesTheIconsSize) {
    // 8 + 2 * 16 * 8 / 8 makes 40 bytes; only the width and height are set.
    static std::vector<unsigned char> icon = [] {
        std::vector<unsigned char> b(8 + 2 * 16 * 8 / 8, 0);
        b[0] = 16;  // width
        b[2] = 8;   // height
        return b;
    }();
    // The entry points into the icon's bytes, so both are static and stay valid after the test has
    // ended.
    static const pm::resources::Entry entry{RT_POINTER, 77, icon.data(), icon.size()};
    pm::resources::Register(&entry, 1);
    // The "#77" refers to the resource with id 77. The size asked for, 2 by 2, gives way to the
    // icon's 16 by 8, while the position stays.
    HWND s = Make(WC_STATIC, "#77", SS_ICON, 2, 2);
    SWP swp;
    WinQueryWindowPos(s, &swp);
    EXPECT_EQ(swp.cx, 16);
    EXPECT_EQ(swp.cy, 8);
    EXPECT_EQ(swp.x, 10);
    HWND missing = Make(WC_STATIC, "#78", SS_ICON, 2, 2);  // no such icon: left as it is
    WinQueryWindowPos(missing, &swp);
    EXPECT_EQ(swp.cx, 2);
}

// A text that fits stands where the style says: at the left, at the right
// (ES_RIGHT) or centred (ES_CENTER); one too long for the field scrolls
// from the left whatever the style.  Where the text is shows twice: in the
// pixels painted and in where a click puts the cursor.
class EntryAlignment : public ControlTest {
protected:
    static constexpr SHORT kWidth = 120, kHeight = 20;
    HWND Field(ULONG style, const char* text) {
        HWND e = Make(WC_ENTRYFIELD, text, style, kWidth, kHeight);
        support::Pump();
        return e;
    }
    // Where a click at `x` (window coordinate) puts the cursor.
    static USHORT CursorAfterClickAt(HWND e, SHORT x) {
        // A plain click leaves nothing selected, so the low half of the answer is the cursor's
        // position.
        Click(e, x, kHeight / 2);
        return SHORT1FROMMR(WinSendMsg(e, EM_QUERYSEL, 0, 0));
    }
    // The leftmost and rightmost window columns holding text-coloured
    // pixels (the glyphs, and the cursor after them).
    static std::pair<int, int> Ink(HWND e) {
        // The composed screen is read in desktop coordinates, so the field's origin is converted
        // first.
        POINTL origin{0, 0};
        WinMapWindowPoints(e, HWND_DESKTOP, &origin, 1);
        const auto text = static_cast<pm::gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOWTEXT, 0));
        int first = -1, last = -1;
        // Goes column by column from the left, so the first hit is the leftmost column and the
        // last one the rightmost. Without any hit both stay at -1.
        for (int x = 0; x < kWidth; ++x)
            for (int y = 0; y < kHeight; ++y)
                if (pm::win::ComposedScreen().Pixel(origin.x + x, origin.y + y) == text) {
                    if (first < 0) first = x;
                    last = x;
                }
        return {first, last};
    }
};

TEST_F(EntryAlignment, AFittingTextStandsWhereTheStyleSays) {
    // Four characters fit easily into 120 pixels, and the ink is expected in one third of them: 0
    // to 40, 80 to 120 or 40 to 80. A click beside the text goes to its nearer end, so a click in
    // the middle gives 4 for text at the left and 0 for text at the right. In centred text it
    // falls between the second and third characters, which is 2.
    struct Case {
        const char* name;
        ULONG style;
        USHORT atLeft, atMiddle, atRight;  // the cursor after a click there
        int inkFrom, inkTo;                // the columns the text's ink lies in
    } cases[] = {
        {"left", ES_LEFT, 0, 4, 4, 0, kWidth / 3},
        {"right", ES_RIGHT, 0, 0, 4, 2 * kWidth / 3, kWidth},
        {"centred", ES_CENTER, 0, 2, 4, kWidth / 3, 2 * kWidth / 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HWND e = Field(c.style, "1234");
        // Read before the clicks, because the cursor counts as ink and each click may move it.
        const auto [first, last] = Ink(e);
        EXPECT_GE(first, c.inkFrom);
        EXPECT_LE(last, c.inkTo);
        // Also fails if nothing was painted, as both are -1 then.
        EXPECT_GT(last, first);
        EXPECT_EQ(CursorAfterClickAt(e, 2), c.atLeft);
        EXPECT_EQ(CursorAfterClickAt(e, kWidth / 2), c.atMiddle);
        EXPECT_EQ(CursorAfterClickAt(e, kWidth - 2), c.atRight);
        WinDestroyWindow(e);
    }
}

TEST_F(EntryAlignment, ATextTooLongForTheFieldStartsAtTheLeft) {
    // The default limit keeps 32 of these 40 digits, which is still too wide for the field.
    const std::string longText(40, '8');
    for (ULONG style : {ES_LEFT, ES_RIGHT, ES_CENTER}) {
        SCOPED_TRACE(style);
        HWND e = Field(style, longText.c_str());
        EXPECT_LE(Ink(e).first, 4);
        // Position 0 at the left edge shows that no characters are scrolled out of view there.
        EXPECT_EQ(CursorAfterClickAt(e, 1), 0);
        WinDestroyWindow(e);
    }
}

}  // namespace
}  // namespace dialog_test
