// Radio buttons, groups and labels in a dialog: which messages the dialog
// procedure gets for clicks, arrows, Tab and mnemonics, and which button is
// checked after.
#include <gtest/gtest.h>
#include <utility>
#include "harness.h"
#include "window/core.h"

namespace dialog_test {
namespace {

constexpr USHORT kGroups = 320;
constexpr USHORT kFirst = 21, kSecond = 22, kThird = 23, kManual = 24, kLabelled = 25, kBox = 26, kAfter = 27,
                 kLabel = 28;

// Three auto radio buttons in one group, a hand-checked radio button in a
// group of its own, a labelled entry field and a push button.
Win GroupsDialog() {
    const ULONG visible = WS_VISIBLE, tab = WS_TABSTOP, group = WS_GROUP;
    Win d{"#1", "", kDialogStyle, kGroups, 20, 20, 200, 120, 0, {}};
    d.children = {
        {"#5", "Choices", visible | SS_GROUPBOX, kBox, 4, 40, 120, 76, 0, {}},
        {"#3", "~One", visible | tab | group | BS_AUTORADIOBUTTON, kFirst, 8, 94, 80, 10, 0, {}},
        {"#3", "T~wo", visible | BS_AUTORADIOBUTTON, kSecond, 8, 82, 80, 10, 0, {}},
        {"#3", "T~hree", visible | BS_AUTORADIOBUTTON, kThird, 8, 70, 80, 10, 0, {}},
        {"#3", "~Manual", visible | tab | group | BS_RADIOBUTTON, kManual, 8, 50, 80, 10, 0, {}},
        {"#5", "~Name:", visible | group | SS_TEXT | DT_MNEMONIC, kLabel, 130, 100, 60, 8, 0, {}},
        {"#6", "", visible | tab | group, kLabelled, 130, 88, 60, 8, 0, {}},
        {"#3", "OK", visible | tab | group | BS_PUSHBUTTON | BS_DEFAULT, kAfter, 8, 4, 38, 12, 0, {}},
    };
    return d;
}

// The WM_CONTROL notes of the radio buttons, as (id, code), in order.
std::vector<std::pair<USHORT, USHORT>> notes;

MRESULT EXPENTRY RecordingDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CONTROL && SHORT1FROMMP(mp1) >= kFirst && SHORT1FROMMP(mp1) <= kManual)
        notes.push_back({SHORT1FROMMP(mp1), SHORT2FROMMP(mp1)});
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class GroupsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        support::TheDesk().Hab();
        RegisterDialog(kGroups, GroupsDialog());
    }
    void SetUp() override {
        owner = MakeOwner();
        dialog = WinLoadDlg(HWND_DESKTOP, owner, RecordingDlgProc, 0, kGroups, nullptr);
        ASSERT_NE(dialog, 0u);
        WinShowWindow(dialog, TRUE);
        support::Pump();
        notes.clear();
    }
    void TearDown() override {
        WinDestroyWindow(dialog);
        WinDestroyWindow(owner);
        support::Pump();
    }
    HWND Item(USHORT id) { return WinWindowFromID(dialog, id); }
    HWND Focus() { return WinQueryFocus(HWND_DESKTOP, FALSE); }
    bool Checked(USHORT id) { return SHORT1FROMMR(WinSendMsg(Item(id), BM_QUERYCHECK, 0, 0)) == 1; }
    SHORT CheckIndex() {
        return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(Item(kThird), BM_QUERYCHECKINDEX, 0, 0)));
    }
    // The radio buttons' notes since the last look.
    std::vector<std::pair<USHORT, USHORT>> Notes() {
        support::Pump();
        return std::exchange(notes, {});
    }
    // A press and release of button 1 at (x, y) of `hwnd`, as the mouse makes it.
    void Click(HWND hwnd, LONG x, LONG y) {
        POINTL at{x, y};
        WinMapWindowPoints(hwnd, HWND_DESKTOP, &at, 1);
        for (auto kind : {pm::input::Kind::ButtonDown, pm::input::Kind::ButtonUp}) {
            pm::input::Event e;
            e.kind = kind;
            e.x = static_cast<int>(at.x);
            e.y = static_cast<int>(at.y);
            pm::win::HandleInput(e);
        }
        support::Pump();
    }
    void Press(USHORT vk, USHORT ch = 0, USHORT flags = 0) {
        PostVirtualKey(Focus(), vk, ch, flags);
        support::Pump();
    }

    HWND owner = 0, dialog = 0;
};

using NoteList = std::vector<std::pair<USHORT, USHORT>>;

TEST_F(GroupsTest, ClickChecksOneAutoRadioButtonOfTheGroup) {
    EXPECT_EQ(CheckIndex(), -1);
    WinSendMsg(Item(kSecond), WM_BUTTON1DOWN, MPFROM2SHORT(3, 3), MPVOID);
    WinSendMsg(Item(kSecond), WM_BUTTON1UP, MPFROM2SHORT(3, 3), MPVOID);
    EXPECT_EQ(Notes(), (NoteList{{kSecond, BN_CLICKED}}));
    EXPECT_TRUE(Checked(kSecond));
    EXPECT_EQ(CheckIndex(), 1);
    EXPECT_EQ(Focus(), Item(kSecond));

    WinSendMsg(Item(kThird), BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
    EXPECT_EQ(Notes(), (NoteList{{kThird, BN_CLICKED}}));
    EXPECT_FALSE(Checked(kFirst));
    EXPECT_FALSE(Checked(kSecond));
    EXPECT_TRUE(Checked(kThird));
    EXPECT_EQ(CheckIndex(), 2);
    EXPECT_FALSE(Checked(kManual));  // another group is left alone
    // BM_SETCHECK is the program's own: it clears no other button.
    WinSendMsg(Item(kFirst), BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    EXPECT_TRUE(Checked(kThird));
    EXPECT_EQ(CheckIndex(), 0);  // the first checked one
    EXPECT_TRUE(Notes().empty());
}

TEST_F(GroupsTest, PlainRadioButtonOnlyNotifies) {
    WinSendMsg(Item(kManual), BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
    EXPECT_EQ(Notes(), (NoteList{{kManual, BN_CLICKED}}));
    EXPECT_FALSE(Checked(kManual));
    WinSendMsg(Item(kManual), BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    EXPECT_TRUE(Checked(kManual));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(Item(kManual), BM_QUERYCHECKINDEX, 0, 0)), 0);
    // A check box or push button has no check index.
    EXPECT_EQ(static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(Item(kAfter), BM_QUERYCHECKINDEX, 0, 0))), -1);
}

// The box is listed before the buttons it frames, so it lies over them; a
// click inside it still reaches the button under the pointer, and one on a
// part of the box with nothing under it, or on a label, changes nothing.
TEST_F(GroupsTest, AClickInsideAGroupBoxReachesTheControlUnderIt) {
    HWND box = Item(kBox);
    POINTL inButton{3, 3};
    WinMapWindowPoints(Item(kSecond), dialog, &inButton, 1);
    ASSERT_EQ(WinWindowFromPoint(dialog, &inButton, FALSE, FALSE), box) << "the box lies over the button";
    Click(Item(kSecond), 3, 3);
    EXPECT_EQ(Notes(), (NoteList{{kSecond, BN_CLICKED}}));
    EXPECT_TRUE(Checked(kSecond));
    EXPECT_EQ(Focus(), Item(kSecond));

    RECTL r{};
    WinQueryWindowRect(box, &r);
    Click(box, r.xRight - 4, r.yBottom + 4);  // right of the buttons, low in the box
    Click(box, r.xRight - 4, r.yTop - 2);     // on its title line
    Click(Item(kLabel), 2, 2);
    EXPECT_TRUE(Notes().empty());
    EXPECT_TRUE(Checked(kSecond));
    EXPECT_EQ(Focus(), Item(kSecond));
}

// Arrows move round the group and check what they reach; they never leave it.
TEST_F(GroupsTest, ArrowsMoveAndCheckWithinTheGroup) {
    WinSetFocus(HWND_DESKTOP, Item(kFirst));
    Press(VK_DOWN);
    EXPECT_EQ(Focus(), Item(kSecond));
    EXPECT_EQ(Notes(), (NoteList{{kSecond, BN_CLICKED}}));
    EXPECT_TRUE(Checked(kSecond));
    Press(VK_RIGHT);
    Press(VK_DOWN);
    EXPECT_EQ(Focus(), Item(kFirst));  // round from the last to the first
    EXPECT_EQ(Notes(), (NoteList{{kThird, BN_CLICKED}, {kFirst, BN_CLICKED}}));
    Press(VK_UP);
    EXPECT_EQ(Focus(), Item(kThird));
    Press(VK_LEFT);
    EXPECT_EQ(Focus(), Item(kSecond));
    EXPECT_EQ(CheckIndex(), 1);
    // A disabled member is passed over.
    WinEnableWindow(Item(kThird), FALSE);
    Notes();
    Press(VK_DOWN);
    EXPECT_EQ(Focus(), Item(kFirst));
    EXPECT_EQ(Notes(), (NoteList{{kFirst, BN_CLICKED}}));
    // A group of one: the arrow is not used and nothing moves.
    WinSetFocus(HWND_DESKTOP, Item(kAfter));
    Press(VK_DOWN);
    EXPECT_EQ(Focus(), Item(kAfter));
    EXPECT_TRUE(Notes().empty());
}

TEST_F(GroupsTest, TabEntersARadioGroupAtItsCheckedButton) {
    WinSendMsg(Item(kThird), BM_SETCHECK, MPFROMSHORT(1), MPVOID);
    WinSetFocus(HWND_DESKTOP, Item(kAfter));
    Press(VK_TAB);
    EXPECT_EQ(Focus(), Item(kThird));
    Press(VK_TAB);
    EXPECT_EQ(Focus(), Item(kManual));
    Press(VK_BACKTAB);
    EXPECT_EQ(Focus(), Item(kThird));
    EXPECT_TRUE(Notes().empty());  // moving by Tab checks nothing
}

// A label's mnemonic gives the focus to the field after it; a button's
// mnemonic presses the button.
TEST_F(GroupsTest, MnemonicsOfLabelsAndButtons) {
    WinSetFocus(HWND_DESKTOP, Item(kAfter));
    PostChar(Focus(), 'n');
    support::Pump();
    EXPECT_EQ(Focus(), Item(kLabelled));
    EXPECT_TRUE(Notes().empty());
    WinSetFocus(HWND_DESKTOP, Item(kAfter));
    PostChar(Focus(), 'h', KC_ALT);
    support::Pump();
    EXPECT_EQ(Focus(), Item(kThird));
    EXPECT_EQ(Notes(), (NoteList{{kThird, BN_CLICKED}}));
    EXPECT_TRUE(Checked(kThird));
    // The group box's title is no label.
    WinSetFocus(HWND_DESKTOP, Item(kAfter));
    PostChar(Focus(), 'c');
    support::Pump();
    EXPECT_EQ(Focus(), Item(kAfter));
}

}  // namespace
}  // namespace dialog_test
