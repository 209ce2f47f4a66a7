// The action bar and its pull-downs: loading, item attributes, menu mode
// from the keyboard and the mouse, choices and help requests.
#include <array>
#include <cctype>
#include <functional>
#include "menu_fixture.h"

namespace menutest {
namespace {

// Plays a user at the action bar of a recording owner and checks what the menu shows, reports and
// gives back. A test usually enters menu mode with ToBar or Click, carries on with Type or Mouse,
// and then reads visibility, highlight, focus and capture directly. Commands are posted, so tests
// call support::Pump before looking for them in the recording. Hooks are plain functions without a
// context argument, so what they observe is kept in variables at namespace scope. This constant is
// what Selected gives when nothing is highlighted.
constexpr USHORT kNone = 0xFFFF;

class Menus : public MenuFixture {};

TEST_F(Menus, LoadMenuMakesTheActionBarAndHiddenPulldowns) {
    EXPECT_EQ(WinWindowFromID(owner, FID_MENU), bar);
    EXPECT_EQ(WinQueryWindow(bar, QW_OWNER, FALSE), owner);
    EXPECT_TRUE(WinQueryWindowULong(bar, QWL_STYLE) & MS_ACTIONBAR);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMCOUNT, 0, 0)), 2);
    // Positions count from 0, so 1 is the second item and 2 is already past the end. The cast to
    // SHORT below is needed because the extracted 0xFFFF would not equal a negative code.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(1), 0)), 512);
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMIDFROMPOSITION, MPFROMSHORT(2), 0))),
              MIT_ERROR);
    for (USHORT id : {256, 512}) {
        HWND sub = Submenu(id);
        ASSERT_NE(sub, 0u);
        EXPECT_EQ(WinQueryWindowUShort(sub, QWS_ID), id);
        // A child is clipped to its parent, so a pull-down is a child of the desktop to be able to
        // reach beyond the owner.
        EXPECT_EQ(WinQueryWindow(sub, QW_PARENT, FALSE), HWND_DESKTOP);
        EXPECT_FALSE(WinIsWindowVisible(sub));
    }
    char text[32] = {};
    // Item 258 lives in a pull-down, yet the bar finds its text. The returned length leaves out
    // the terminator: 13 characters, the tab and 8 more make 22.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(258, sizeof text), MPFROMP(text))),
              22);
    EXPECT_STREQ(text, "~Undo Restore\tAlt+Bksp");
    char small[5] = {};
    // The size counts the terminator, so a buffer of 5 takes 4 characters and the text is cut to
    // "~Und".
    EXPECT_EQ(
        SHORT1FROMMR(WinSendMsg(bar, MM_QUERYITEMTEXT, MPFROM2SHORT(258, sizeof small), MPFROMP(small))), 4);
    EXPECT_STREQ(small, "~Und");
}

TEST_F(Menus, LoadMenuFailsCleanlyOnMissingOrDamagedResources) {
    EXPECT_EQ(WinLoadMenu(owner, 0, 7199), 0u);
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(support::TheDesk().Hab())), PMERR_RESOURCE_NOT_FOUND);
    std::vector<std::uint8_t> bytes = MenuBytes(ProgramMenu());
    // Cutting the last 3 bytes leaves a valid beginning, so the loader meets the damage only after
    // it has started reading items.
    bytes.resize(bytes.size() - 3);
    Bind(RT_MENU, 7198, bytes);
    // The loader names the damaged resource on stderr, so the capture has to start before the
    // call.
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinLoadMenu(owner, 0, 7198), 0u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("menu resource 7198"), std::string::npos) << err;
    EXPECT_EQ(WinWindowFromID(owner, FID_MENU), bar);  // the old one is kept
}

TEST_F(Menus, SetItemAttrSearchesSubmenusOnlyWhenAsked) {
    // The mask limits the answer to the two bits under test, so other attributes cannot disturb
    // the comparisons.
    auto attr = [&](HWND menu, USHORT id, BOOL deep) {
        return SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMATTR, MPFROM2SHORT(id, deep),
                                       MPFROMSHORT(MIA_DISABLED | MIA_CHECKED)));
    };
    // Not searched: the bar has no item 257.
    EXPECT_FALSE(
        WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(257, FALSE), MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED)));
    // The refused request must also have left the item in the submenu untouched.
    EXPECT_EQ(attr(Submenu(256), 257, FALSE), 0);
    // Searched: found in the Preference submenu.
    EXPECT_TRUE(
        WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(257, TRUE), MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED)));
    EXPECT_EQ(attr(bar, 257, TRUE), MIA_DISABLED);
    EXPECT_EQ(attr(Submenu(256), 257, FALSE), MIA_DISABLED);
    EXPECT_FALSE(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(257, TRUE), 0));
    // Only the masked bits change.
    EXPECT_TRUE(WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(257, TRUE),
                           MPFROM2SHORT(MIA_CHECKED, MIA_CHECKED | MIA_DISABLED)));
    EXPECT_EQ(attr(bar, 257, TRUE), MIA_DISABLED | MIA_CHECKED);
    EXPECT_TRUE(WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(257, TRUE), MPFROM2SHORT(MIA_DISABLED, 0)));
    // Mask MIA_DISABLED with value 0 clears that bit alone: disabled and checked becomes checked,
    // where a plain overwrite would have lost the check mark too.
    EXPECT_EQ(attr(bar, 257, TRUE), MIA_CHECKED);
    EXPECT_TRUE(WinSendMsg(bar, MM_ISITEMVALID, MPFROM2SHORT(257, TRUE), 0));
    EXPECT_FALSE(
        WinSendMsg(bar, MM_SETITEMATTR, MPFROM2SHORT(999, TRUE), MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED)));
}

// Starts as true so that the test's EXPECT_FALSE also fails when the hook never runs.
bool visibleAtInitMenu = true;
void NoteVisibility(HWND, USHORT, HWND submenu) { visibleAtInitMenu = WinIsWindowVisible(submenu); }

TEST_F(Menus, InitMenuIsSentToTheOwnerBeforeThePulldownOpens) {
    // The owner is recreated here, so submenu handles must be fetched after this call, not before.
    UseInitMenu(NoteVisibility);
    ToBar(Char('p', KC_ALT));
    // Requires the message to have been sent, not posted, and makes both parameters part of the
    // comparison. A posted message would arrive too late for the owner to adjust items before they
    // are shown.
    const unsigned sentFor = support::sent | support::hasMp1 | support::hasMp2;
    const support::Step preference{WM_INITMENU, sentFor, 256, Submenu(256), owner};
    EXPECT_TRUE(support::Follows(support::Recorded().Only({WM_INITMENU}), {preference}));
    EXPECT_FALSE(visibleAtInitMenu);
    EXPECT_TRUE(WinIsWindowVisible(Submenu(256)));
    // Moving on to Help asks again, for Help.
    Type(Virtual(VK_RIGHT));
    EXPECT_TRUE(support::Follows(support::Recorded().Only({WM_INITMENU}),
                                 {preference, {WM_INITMENU, sentFor, 512, Submenu(512), owner}}));
    EXPECT_FALSE(WinIsWindowVisible(Submenu(256)));
    EXPECT_TRUE(WinIsWindowVisible(Submenu(512)));
}

TEST_F(Menus, PulldownHangsUnderItsItem) {
    ToBar(Char('h', KC_ALT));
    SWP swp{};
    WinQueryWindowPos(Submenu(512), &swp);
    POINTL barCorner{0, 0};
    WinMapWindowPoints(bar, HWND_DESKTOP, &barCorner, 1);
    // The point (0, 0) is the bar's lower left corner, so the pull-down's top edge must touch the
    // bar's bottom edge.
    EXPECT_EQ(swp.y + swp.cy, barCorner.y);
    EXPECT_GT(swp.x, barCorner.x);  // under the second item, not the first
    EXPECT_LT(swp.x, BarItem(1).x);
}

TEST_F(Menus, AltLetterHighlightsTheFirstItemAMouseClickNone) {
    ToBar(Char('P', KC_ALT));
    EXPECT_TRUE(InMenuMode());
    EXPECT_EQ(Selected(Submenu(256)), 257);
    // The first Esc closes the pull-down and the second leaves menu mode, so the click below
    // starts from a closed menu.
    Type(Virtual(VK_ESC));
    Type(Virtual(VK_ESC));
    ASSERT_FALSE(InMenuMode());

    Click(BarItem(0));
    EXPECT_TRUE(InMenuMode());
    EXPECT_TRUE(WinIsWindowVisible(Submenu(256)));
    EXPECT_EQ(Selected(Submenu(256)), kNone);
    // The pointer moving onto an item highlights it.
    Mouse(WM_MOUSEMOVE, Row(256, 2));
    // Rows count from 0, so row 2 is the third item: 257, 258, 259.
    EXPECT_EQ(Selected(Submenu(256)), 259);
}

TEST_F(Menus, UpAndDownWrapAndSkipSeparators) {
    // Each case starts on 257, which opening by key highlights. The order is 257 to 261, a
    // separator, then SC_CLOSE, so four Downs reach 261 and the fifth lands on SC_CLOSE.
    struct Case {
        std::vector<USHORT> keys;
        USHORT selected;
    } cases[] = {
        {{}, 257},
        {{VK_DOWN}, 258},
        {{VK_UP}, SC_CLOSE},      // wraps to the end
        {{VK_UP, VK_DOWN}, 257},  // and back to the start
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, 261},
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN, VK_DOWN}, SC_CLOSE},  // over the separator
        {{VK_UP, VK_UP}, 261},                                      // and back over it
    };
    for (const Case& c : cases) {
        ToBar(Char('p', KC_ALT));
        for (USHORT vk : c.keys) Type(Virtual(vk));
        EXPECT_EQ(Selected(Submenu(256)), c.selected) << c.keys.size() << " keys";
        // Leaves menu mode so that the next case opens the pull-down afresh instead of continuing
        // from this highlight.
        WinSendMsg(bar, MM_ENDMENUMODE, 0, 0);
    }
}

TEST_F(Menus, DisabledItemsCanBeHighlightedButNotChosen) {
    UseInitMenu(DisableSave);
    ToBar(Char('p', KC_ALT));
    Type(Virtual(VK_DOWN));
    Type(Virtual(VK_DOWN));
    EXPECT_EQ(Selected(Submenu(256)), 259);
    // Enter on the disabled item must neither post a command nor close the pull-down; the mnemonic
    // and the click below are held to the same rule.
    Type(Virtual(VK_NEWLINE));
    Type(Char('s'));  // its mnemonic only highlights it
    support::Pump();
    EXPECT_TRUE(support::Recorded().Only({WM_COMMAND}).empty());
    EXPECT_TRUE(InMenuMode());
    EXPECT_EQ(Selected(Submenu(256)), 259);
    Click(Row(256, 2));
    support::Pump();
    EXPECT_TRUE(support::Recorded().Only({WM_COMMAND}).empty());
    EXPECT_TRUE(WinIsWindowVisible(Submenu(256)));
    // Separators are never highlighted, not even by the mouse.
    Mouse(WM_MOUSEMOVE, Row(256, 5));
    // Row 5 is the separator after items 257 to 261, so pointing at it leaves the highlight where
    // it was.
    EXPECT_EQ(Selected(Submenu(256)), 259);
}

// One way of choosing an item and the message expected from it; `what` also supplies the test's
// name, so it must differ between cases.
struct Choice {
    const char* what;
    char barMnemonic;
    std::vector<Key> keys;  // after the pull-down opened
    int clickRow;           // -1: keys only
    USHORT msg, id;
};

class Choosing : public Menus, public ::testing::WithParamInterface<Choice> {};

TEST_P(Choosing, PostsTheItemsMessageToTheFrame) {
    const Choice& c = GetParam();
    // Maps the letter to the pull-down it opens: 'p' to 256, anything else to 512, so a case for
    // another menu would need a change here.
    USHORT submenu = c.barMnemonic == 'p' ? 256 : 512;
    ToBar(Char(c.barMnemonic, KC_ALT));
    for (const Key& k : c.keys) Type(k);
    if (c.clickRow >= 0) Click(Row(submenu, c.clickRow));
    // The choice ends menu mode at once and gives the focus back.
    EXPECT_FALSE(WinIsWindowVisible(Submenu(submenu)));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), owner);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
    EXPECT_EQ(Selected(bar), kNone);
    // The checks above run before the pump on purpose: the menu has to be gone before the owner
    // handles the posted message.
    support::Pump();
    // Filtering for all three kinds at once means the single entry also proves that no second
    // message of another kind was posted.
    const support::Recording got = support::Recorded().Only({WM_COMMAND, WM_SYSCOMMAND, WM_HELP});
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].hwnd, owner);
    EXPECT_TRUE(got[0].posted);
    EXPECT_EQ(got[0].msg, c.msg);
    EXPECT_EQ(got[0].mp1, c.id);
    BOOL byMouse = c.clickRow >= 0;
    // The low half of mp2 names the menu as the source, and the high half tells whether the mouse
    // was used.
    EXPECT_EQ(got[0].mp2, LONGFROMMP(MPFROM2SHORT(CMDSRC_MENU, byMouse)));
}

// Covers the three messages an item can lead to here. Click rows include separators, so Delete is
// row 4 and Exit is row 6, with the separator at 5.
INSTANTIATE_TEST_SUITE_P(
    Items, Choosing,
    ::testing::Values(Choice{"Enter on Restore", 'p', {Virtual(VK_NEWLINE)}, -1, WM_COMMAND, 257},
                      Choice{"keypad Enter on Save",
                             'p',
                             {Virtual(VK_DOWN), Virtual(VK_DOWN), Virtual(VK_ENTER)},
                             -1,
                             WM_COMMAND,
                             259},
                      Choice{"mnemonic of Exit", 'p', {Char('x')}, -1, WM_SYSCOMMAND, SC_CLOSE},
                      Choice{"mnemonic in upper case", 'p', {Char('A', KC_SHIFT)}, -1, WM_COMMAND, 260},
                      Choice{"Varnek Help", 'h', {Virtual(VK_NEWLINE)}, -1, WM_HELP, 513},
                      Choice{"About", 'h', {Char('a')}, -1, WM_COMMAND, 514},
                      Choice{"click on Delete", 'p', {}, 4, WM_COMMAND, 261},
                      Choice{"click on Exit", 'p', {}, 6, WM_SYSCOMMAND, SC_CLOSE},
                      Choice{"click on Varnek Help", 'h', {}, 0, WM_HELP, 513}),
    [](const ::testing::TestParamInfo<Choice>& info) {
        // Test names cannot hold spaces or punctuation, so each becomes an underscore: "Enter on
        // Restore" turns into "Enter_on_Restore".
        std::string name;
        for (const char* p = info.param.what; *p; ++p)
            name += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
        return name;
    });

std::vector<std::array<SHORT, 3>> helpCalls;
// Returning TRUE marks the request as handled, which keeps it from going on to further help hooks.
BOOL EXPENTRY RecordHelp(HAB, SHORT mode, SHORT topic, SHORT subtopic, PRECTL) {
    helpCalls.push_back({mode, topic, subtopic});
    return TRUE;
}

TEST_F(Menus, F1AsksTheHelpHookForTheMenuAndItem) {
    WinSetHook(support::TheDesk().Hab(), support::TheDesk().Hmq(), HK_HELP, reinterpret_cast<PFN>(RecordHelp),
               0);
    // Each `reach` puts the menu into one state. The topic is then the id of the open or
    // highlighted menu, and the subtopic is the highlighted item in the pull-down or kNone.
    struct Case {
        const char* what;
        std::function<void()> reach;
        USHORT topic, subtopic;
    } cases[] = {
        {"an item highlighted",
         [this] {
             ToBar(Char('p', KC_ALT));
             Type(Virtual(VK_DOWN));
         },
         256, 258},
        {"Exit",
         [this] {
             ToBar(Char('p', KC_ALT));
             Type(Virtual(VK_UP));
         },
         256, SC_CLOSE},
        {"a disabled item",
         [this] {
             ToBar(Char('h', KC_ALT));
             // The item is disabled after the pull-down opened on 513; Up then wraps to 514, the
             // last item.
             WinSendMsg(Bar(), MM_SETITEMATTR, MPFROM2SHORT(514, TRUE),
                        MPFROM2SHORT(MIA_DISABLED, MIA_DISABLED));
             Type(Virtual(VK_UP));
         },
         512, 514},
        {"opened by the mouse, nothing highlighted", [this] { Click(BarItem(1)); }, 512, kNone},
        {"the action bar only", [this] { ToBar(Virtual(VK_F10)); }, 256, kNone},
        {"the action bar, second item",
         [this] {
             ToBar(Virtual(VK_F10));
             Type(Virtual(VK_RIGHT));
         },
         512, kNone},
    };
    for (const Case& c : cases) {
        helpCalls.clear();
        c.reach();
        // Finds the open pull-down, or 0 when the highlight is on the action bar alone, so its
        // state can be compared before and after F1.
        HWND sub = WinIsWindowVisible(Submenu(256))   ? Submenu(256)
                   : WinIsWindowVisible(Submenu(512)) ? Submenu(512)
                                                      : 0;
        USHORT before = sub ? Selected(sub) : kNone;
        Type(Virtual(VK_F1));
        ASSERT_EQ(helpCalls.size(), 1u) << c.what;
        EXPECT_EQ(helpCalls[0][0], HLPM_MENU) << c.what;
        EXPECT_EQ(static_cast<USHORT>(helpCalls[0][1]), c.topic) << c.what;
        // The hook receives signed values, so 0xFFFF arrives as -1 and must be cast back before
        // comparing.
        EXPECT_EQ(static_cast<USHORT>(helpCalls[0][2]), c.subtopic) << c.what;
        // Menu mode stays as it was.
        EXPECT_TRUE(InMenuMode()) << c.what;
        if (sub) {
            EXPECT_TRUE(WinIsWindowVisible(sub)) << c.what;
            EXPECT_EQ(Selected(sub), before) << c.what;
        }
        WinSendMsg(bar, MM_ENDMENUMODE, 0, 0);
    }
    // The hook belongs to the queue, which outlives this test, so it is released with the same
    // arguments it was set with.
    WinReleaseHook(support::TheDesk().Hab(), support::TheDesk().Hmq(), HK_HELP,
                   reinterpret_cast<PFN>(RecordHelp), 0);
}

TEST_F(Menus, EscClosesThePulldownThenLeavesMenuMode) {
    ToBar(Char('h', KC_ALT));
    Type(Virtual(VK_ESC));
    EXPECT_FALSE(WinIsWindowVisible(Submenu(512)));
    EXPECT_TRUE(InMenuMode());
    EXPECT_EQ(Selected(bar), 512);
    Type(Virtual(VK_ESC));
    EXPECT_FALSE(InMenuMode());
    EXPECT_EQ(Selected(bar), kNone);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), owner);
    const support::Recording end = support::Recorded().Only({WM_MENUEND});
    // The count spans both Esc keys: closing the Help pull-down reports its end once, and leaving
    // the bar adds no second report.
    ASSERT_EQ(end.size(), 1u);
    EXPECT_EQ(end[0].mp1, 512u);
}

TEST_F(Menus, LeftAndRightMoveAlongTheActionBar) {
    // With a pull-down open the neighbour's opens, first item highlighted.
    ToBar(Char('p', KC_ALT));
    Type(Virtual(VK_LEFT));  // wraps to Help
    EXPECT_TRUE(WinIsWindowVisible(Submenu(512)));
    EXPECT_FALSE(WinIsWindowVisible(Submenu(256)));
    EXPECT_EQ(Selected(Submenu(512)), 513);
    Type(Virtual(VK_ESC));
    // With none open only the highlight moves; Down opens.
    Type(Virtual(VK_RIGHT));
    // The highlight was on 512, the last item, so Right wraps round to 256.
    EXPECT_EQ(Selected(bar), 256);
    EXPECT_FALSE(WinIsWindowVisible(Submenu(256)));
    Type(Virtual(VK_DOWN));
    EXPECT_TRUE(WinIsWindowVisible(Submenu(256)));
    EXPECT_EQ(Selected(Submenu(256)), 257);
}

TEST_F(Menus, F10AndALoneAltReachTheActionBarAndLeaveIt) {
    // Alt counts when it is released with no other key pressed in between, which is what the two
    // flags say; F10 counts as an ordinary press.
    for (Key k : {Virtual(VK_F10), Virtual(VK_ALT, KC_KEYUP | KC_LONEKEY)}) {
        ToBar(k);
        EXPECT_TRUE(InMenuMode());
        EXPECT_EQ(Selected(bar), 256);  // first item highlighted, no pull-down open
        EXPECT_FALSE(WinIsWindowVisible(Submenu(256)));
        Type(Virtual(VK_NEWLINE));  // Enter on the action bar opens
        EXPECT_TRUE(WinIsWindowVisible(Submenu(256)));
        Type(k);  // the same key again leaves menu mode
        EXPECT_FALSE(InMenuMode());
        EXPECT_FALSE(WinIsWindowVisible(Submenu(256)));
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), owner);
    }
}

TEST_F(Menus, KeysTheMenuDoesNotUseOutsideMenuModeAreRefused) {
    // The frame hands these on; an unused one must come back unused, not
    // travel back up to the frame.
    EXPECT_FALSE(WinSendMsg(bar, WM_CHAR, Char('q', KC_ALT).mp1, Char('q', KC_ALT).mp2));
    EXPECT_FALSE(WinSendMsg(bar, WM_CHAR, Virtual(VK_DOWN).mp1, Virtual(VK_DOWN).mp2));
    EXPECT_FALSE(InMenuMode());
    // The owner records what it gets, so a WM_CHAR passed up by the menu would show here.
    EXPECT_TRUE(support::Recorded().Only({WM_CHAR}).empty());
}

TEST_F(Menus, PressDragAndReleaseChooses) {
    // The button stays down from here until the release over the chosen row, so one gesture opens,
    // switches and chooses.
    Mouse(WM_BUTTON1DOWN, BarItem(0));
    EXPECT_TRUE(WinIsWindowVisible(Submenu(256)));
    Mouse(WM_MOUSEMOVE, Row(256, 0));
    Mouse(WM_MOUSEMOVE, Row(256, 1));
    EXPECT_EQ(Selected(Submenu(256)), 258);
    // Dragging across to Help switches pull-downs.
    Mouse(WM_MOUSEMOVE, BarItem(1));
    EXPECT_TRUE(WinIsWindowVisible(Submenu(512)));
    Mouse(WM_MOUSEMOVE, Row(512, 2));
    Mouse(WM_BUTTON1UP, Row(512, 2));
    support::Pump();
    const support::Recording cmd = support::Recorded().Only({WM_COMMAND});
    ASSERT_EQ(cmd.size(), 1u);
    // Row 2 of Help is 514, and just the item under the release counts: 258, highlighted on the
    // way, posts nothing.
    EXPECT_EQ(cmd[0].mp1, 514u);
    EXPECT_EQ(cmd[0].mp2, LONGFROMMP(MPFROM2SHORT(CMDSRC_MENU, TRUE)));
}

TEST_F(Menus, AClickOutsideEndsMenuModeAndChoosesNothing) {
    Click(BarItem(1));
    ASSERT_TRUE(InMenuMode());
    // While the menu holds the capture, this click is routed to it even though the point lies
    // outside, which is how it learns that it should close.
    Click(POINTL{600, 20});
    EXPECT_FALSE(InMenuMode());
    EXPECT_FALSE(WinIsWindowVisible(Submenu(512)));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
    support::Pump();
    EXPECT_TRUE(support::Recorded().Only({WM_COMMAND}).empty());
    // A second click on the open item's title folds it away too.
    Click(BarItem(0));
    Click(BarItem(0));
    EXPECT_FALSE(InMenuMode());
}

TEST_F(Menus, LosingTheFocusEndsMenuMode) {
    ToBar(Char('p', KC_ALT));
    // The new window takes the focus while the pull-down is open. Unlike after a choice or Esc,
    // ending menu mode must leave the focus with the newcomer.
    HWND other = CreateOwner();  // activated and focused
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), other);
    EXPECT_FALSE(WinIsWindowVisible(Submenu(256)));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), other);  // not pulled back
    WinDestroyWindow(other);
}

TEST_F(Menus, DestroyingTheFrameTakesThePulldownsWithIt) {
    ToBar(Char('p', KC_ALT));
    // Both handles are taken while the bar still exists, as they cannot be asked for after the
    // destroy. The pull-downs are children of the desktop, so they do not go merely as children of
    // the owner.
    HWND pref = Submenu(256), help = Submenu(512);
    WinDestroyWindow(owner);
    // Drops the handle of the destroyed window so that the fixture no longer refers to it.
    owner = 0;
    EXPECT_FALSE(WinIsWindow(support::TheDesk().Hab(), pref));
    EXPECT_FALSE(WinIsWindow(support::TheDesk().Hab(), help));
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
}

TEST_F(Menus, InsertingAndRemovingItems) {
    HWND help = Submenu(512);
    // The leading 1 is the position to insert at and 600 the new item's id.
    MENUITEM mi{1, MIS_TEXT, 0, 600, 0, 0};
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(help, MM_INSERTITEM, MPFROMP(&mi), MPFROMP("~Index"))), 1);
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(help, MM_ITEMIDFROMPOSITION, MPFROMSHORT(1), 0)), 600);
    // Item 514 stood at position 2 and is pushed to 3 by the insertion at 1.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(514, TRUE), 0)), 3);
    ToBar(Char('h', KC_ALT));
    // Choosing by the new mnemonic shows that the inserted item works like a loaded one and posts
    // its own id.
    Type(Char('i'));
    support::Pump();
    ASSERT_EQ(support::Recorded().Only({WM_COMMAND}).size(), 1u);
    EXPECT_EQ(support::Recorded().Only({WM_COMMAND})[0].mp1, 600u);
    // Sent to the bar with the search flag, the request reaches the item in the Help pull-down.
    // The result is the number of items left: 4 less 1 is 3.
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(bar, MM_DELETEITEM, MPFROM2SHORT(600, TRUE), 0)), 3);
    EXPECT_EQ(
        static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(bar, MM_ITEMPOSITIONFROMID, MPFROM2SHORT(600, TRUE), 0))),
        MIT_NONE);
}

}  // namespace
}  // namespace menutest
