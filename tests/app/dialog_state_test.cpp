// The dialog procedures on their real templates: what each ending does to
// AppState and the list.
#include <gtest/gtest.h>

#include <string.h>
#include <ostream>

#include <string>
#include <vector>

#include "appstate.h"
#include "dialogs.h"
#include "preferences.h"
#include "resource_ids.h"
#include "support/case_name.h"
#include "support/desk.h"

namespace {

// Drives the Restore, Save As and Delete dialog procedures on their own templates and checks what
// each way out leaves behind. The fixture fills slots 1 to 3 of the preference list with A, B and
// C and creates an owner window whose procedure does only default processing. A test then sets the
// state it starts from, loads one dialog, changes its controls by messages and sends the closing
// command. AppState and the list are global, so each test starts and finishes with a reset. Item n
// of a list box stands for slot n + 1, because slot 0 holds no listed name.
MRESULT EXPENTRY OwnerClient(HWND w, USHORT m, MPARAM a, MPARAM b) { return WinDefWindowProc(w, m, a, b); }

class DialogState : public testing::Test {
protected:
    // The list must have room before AddPreferenceSlot can hand out a slot, hence the grow first.
    // A fatal failure here makes GoogleTest skip the test body, while TearDown still runs.
    void SetUp() override {
        ResetAppState();
        ASSERT_TRUE(GrowPreferenceList());
        for (const char* name : {"A", "B", "C"}) {
            SHORT slot = AddPreferenceSlot();
            ASSERT_GT(slot, 0);
            preferenceList.records[slot] = DefaultPreference;
            strcpy(preferenceList.records[slot].name, name);
        }
        // The flag is separate from the count, so filling the slots by hand means setting it by
        // hand as well.
        appState.listEmpty = FALSE;
        WinRegisterClass(support::TheDesk().Hab(), "OwnerClient", OwnerClient, 0, 0);
        // None of the flags asks for a menu, an icon or an accelerator table, so the frame can be
        // created with resource id 0.
        ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
        appState.frameWindow = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "OwnerClient", "Varnek", 0, 0, 0,
                                                  &appState.clientWindow);
        ASSERT_NE(appState.frameWindow, 0u);
    }
    // The dialog goes before the frame whose client owns it. The segment is freed while
    // preferenceList still holds its selector, ahead of the reset.
    void TearDown() override {
        if (dialog_) WinDestroyWindow(dialog_);
        WinDestroyWindow(appState.frameWindow);
        DosFreeSeg(preferenceList.selector);
        ResetAppState();
    }
    HWND Load(PFNWP procedure, USHORT id) {
        // WinLoadDlg returns as soon as the dialog exists, without running a modal loop, so the
        // test itself can send what a user would cause. The handle is kept for Item, Command and
        // TearDown.
        dialog_ = WinLoadDlg(HWND_DESKTOP, appState.clientWindow, procedure, 0, id, NULL);
        return dialog_;
    }
    MRESULT Item(USHORT id, USHORT message, MPARAM mp1 = MPVOID, MPARAM mp2 = MPVOID) {
        return WinSendDlgItemMsg(dialog_, id, message, mp1, mp2);
    }
    void Command(USHORT command) {
        // Sent, not posted: the procedure has dealt with the command by the time this returns, and
        // the state can be checked at once.
        WinSendMsg(dialog_, WM_COMMAND, MPFROMSHORT(command), MPFROM2SHORT(CMDSRC_PUSHBUTTON, FALSE));
    }
    std::vector<std::string> Names(USHORT list) {
        std::vector<std::string> names;
        SHORT count = SHORT1FROMMR(Item(list, LM_QUERYITEMCOUNT));
        for (SHORT i = 0; i < count; i++) {
            // Cleared on each pass, so an item whose text is not delivered shows up as an empty
            // name and not as the one before it.
            char text[NAME_SIZE] = "";
            Item(list, LM_QUERYITEMTEXT, MPFROM2SHORT(i, NAME_SIZE), MPFROMP(text));
            names.push_back(text);
        }
        return names;
    }
    HWND dialog_ = 0;
};

TEST_F(DialogState, RestoreOpensWithTheNamesTheFirstSelectedAndTheBoxAsLeft) {
    appState.makePermanent = TRUE;
    ASSERT_NE(Load(RESTOREDLGPROC, IDD_RESTORE), 0u);
    EXPECT_EQ(Names(IDC_RESTORELIST), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ((SHORT)SHORT1FROMMR(Item(IDC_RESTORELIST, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST))), 0);
    EXPECT_EQ(SHORT1FROMMR(Item(IDC_PERMANENT, BM_QUERYCHECK)), 1);
}

struct RestoreCase {
    const char* what;
    SHORT select;  // the item to select, -1 for none
    BOOL tick;
    USHORT command;  // 0: Enter on the list (LN_ENTER)
    // The values expected afterwards: two slot numbers, where 0 is the original preference, and
    // the permanence flag.
    SHORT current, previous, permanent;
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const RestoreCase& c, std::ostream* os) { *os << c.what; }

class RestoreEnding : public DialogState, public testing::WithParamInterface<RestoreCase> {};

// Starting with B current after A, the box not ticked.
TEST_P(RestoreEnding, SetsTheSlotsAndPermanence) {
    const RestoreCase& c = GetParam();
    appState.currentIndex = 2;
    appState.previousIndex = 1;
    ASSERT_NE(Load(RESTOREDLGPROC, IDD_RESTORE), 0u);
    // The dialog opens with item 0 selected, so "nothing selected" has to be made by taking that
    // selection away.
    if (c.select < 0) Item(IDC_RESTORELIST, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(FALSE));
    else Item(IDC_RESTORELIST, LM_SELECTITEM, MPFROMSHORT(c.select), MPFROMSHORT(TRUE));
    Item(IDC_PERMANENT, BM_SETCHECK, MPFROMSHORT(c.tick));
    // Enter in the list reaches a dialog as a WM_CONTROL notification from the list box and not as
    // a command, so it takes its own path through the procedure.
    if (c.command) Command(c.command);
    else WinSendMsg(dialog_, WM_CONTROL, MPFROM2SHORT(IDC_RESTORELIST, LN_ENTER), MPVOID);
    EXPECT_EQ(appState.currentIndex, c.current);
    EXPECT_EQ(appState.previousIndex, c.previous);
    EXPECT_EQ(appState.makePermanent, c.permanent);
}

// In the first row item 2 is C in slot 3, so current goes from 2 to 3 and previous takes the old
// 2. Original ignores the selected item and goes to slot 0, but still honours the box. Cancel, and
// OK without a selection, leave 2 and 1 as they were and drop the tick.
INSTANTIATE_TEST_SUITE_P(Table, RestoreEnding,
                         testing::Values(RestoreCase{"OK on C ticked", 2, TRUE, DID_OK, 3, 2, 1},
                                         RestoreCase{"OK on A", 0, FALSE, DID_OK, 1, 2, 0},
                                         RestoreCase{"Enter on C", 2, FALSE, 0, 3, 2, 0},
                                         RestoreCase{"Original", 1, FALSE, IDC_ORIGINAL, 0, 2, 0},
                                         RestoreCase{"Original ticked", 1, TRUE, IDC_ORIGINAL, 0, 2, 1},
                                         RestoreCase{"Cancel ticked", 2, TRUE, DID_CANCEL, 2, 1, 0},
                                         RestoreCase{"OK with nothing selected", -1, TRUE, DID_OK, 2, 1, 0}),
                         [](const testing::TestParamInfo<RestoreCase>& info) {
                             return apptest::CaseName(info.param.what);
                         });

// Names the file or Save As gave hold any code page 850 byte, blanks only,
// brackets or the full 99 characters; both lists show them unchanged.
TEST_F(DialogState, ListsShowEveryNameAsItIs) {
    const std::vector<std::string> names = {"Caf\x82 \x9C\xFE", "   ", std::string(NAME_SIZE - 1, ']')};
    // Item 0 belongs in slot 1. The longest name is NAME_SIZE - 1 bytes, which leaves exactly the
    // byte strcpy needs for the terminator.
    for (std::size_t i = 0; i < names.size(); ++i)
        strcpy(preferenceList.records[i + 1].name, names[i].c_str());
    ASSERT_NE(Load(RESTOREDLGPROC, IDD_RESTORE), 0u);
    EXPECT_EQ(Names(IDC_RESTORELIST), names);
    // Load overwrites dialog_, and TearDown destroys only the handle it finds there, so the first
    // dialog must go now.
    WinDestroyWindow(dialog_);
    ASSERT_NE(Load(DELETEDLGPROC, IDD_DELETE), 0u);
    EXPECT_EQ(Names(IDC_DELETELIST), names);
}

TEST_F(DialogState, SaveAsOffersTheCurrentNameSelected) {
    strcpy(appState.currentName, "Work");
    ASSERT_NE(Load(SAVEASDLGPROC, IDD_SAVEAS), 0u);
    char text[NAME_SIZE] = "";
    WinQueryWindowText(WinWindowFromID(dialog_, IDC_SAVEASNAME), sizeof text, text);
    EXPECT_STREQ(text, "Work");
    // The low half is the start of the selection and the high half its end: 0 and 4 cover all of
    // "Work", so typing replaces it.
    ULONG selection = LONGFROMMR(Item(IDC_SAVEASNAME, EM_QUERYSEL));
    EXPECT_EQ(LOUSHORT(selection), 0);
    EXPECT_EQ(HIUSHORT(selection), 4);
}

struct SaveAsCase {
    const char* what;
    std::string field;
    USHORT command;
    std::string saveAsName;  // "untouched" keeps the earlier value
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const SaveAsCase& c, std::ostream* os) { *os << c.what; }

class SaveAsEnding : public DialogState, public testing::WithParamInterface<SaveAsCase> {};

TEST_P(SaveAsEnding, TakesTheNameAsTyped) {
    // A marker that tells Cancel from OK on an empty field: OK stores "", Cancel leaves the
    // marker.
    strcpy(appState.saveAsName, "untouched");
    ASSERT_NE(Load(SAVEASDLGPROC, IDD_SAVEAS), 0u);
    WinSetWindowText(WinWindowFromID(dialog_, IDC_SAVEASNAME), GetParam().field.c_str());
    Command(GetParam().command);
    EXPECT_EQ(std::string(appState.saveAsName), GetParam().saveAsName);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveAsEnding,
                         testing::Values(SaveAsCase{"blanks only", "  ", DID_OK, "  "},
                                         SaveAsCase{"empty", "", DID_OK, ""},
                                         SaveAsCase{"bracket and code page 850", "x]\xE9", DID_OK, "x]\xE9"},
                                         SaveAsCase{"100 characters cut at 99", std::string(100, 'q'), DID_OK,
                                                    std::string(99, 'q')},
                                         SaveAsCase{"cancel", "Work", DID_CANCEL, "untouched"}),
                         [](const testing::TestParamInfo<SaveAsCase>& info) {
                             return apptest::CaseName(info.param.what);
                         });

TEST_F(DialogState, DeleteRemovesEverySelectedName) {
    appState.currentIndex = 3;
    ASSERT_NE(Load(DELETEDLGPROC, IDD_DELETE), 0u);
    // LIT_NONE is negative, so the unsigned half of the result is cast to SHORT before the two are
    // compared.
    EXPECT_EQ((SHORT)SHORT1FROMMR(Item(IDC_DELETELIST, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST))), LIT_NONE);
    Item(IDC_DELETELIST, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
    Item(IDC_DELETELIST, LM_SELECTITEM, MPFROMSHORT(2), MPFROMSHORT(TRUE));
    Command(DID_OK);
    // Slot 0 and B are left. B has moved from slot 2 to slot 1, so the remaining records stay
    // contiguous.
    ASSERT_EQ(preferenceList.count, 2);
    EXPECT_STREQ(preferenceList.records[1].name, "B");
    EXPECT_TRUE(appState.listChanged);
    EXPECT_FALSE(appState.listEmpty);
    EXPECT_EQ(appState.currentName[0], '\0');
}

TEST_F(DialogState, DeletingEveryNameEmptiesTheList) {
    ASSERT_NE(Load(DELETEDLGPROC, IDD_DELETE), 0u);
    for (SHORT i = 0; i < 3; i++) Item(IDC_DELETELIST, LM_SELECTITEM, MPFROMSHORT(i), MPFROMSHORT(TRUE));
    Command(DID_OK);
    // Slot 0 outlives every deletion, so an emptied list has a count of 1 and not 0.
    EXPECT_EQ(preferenceList.count, 1);
    EXPECT_TRUE(appState.listEmpty);
}

TEST_F(DialogState, DeleteCancelKeepsEverything) {
    ASSERT_NE(Load(DELETEDLGPROC, IDD_DELETE), 0u);
    Item(IDC_DELETELIST, LM_SELECTITEM, MPFROMSHORT(1), MPFROMSHORT(TRUE));
    Command(DID_CANCEL);
    EXPECT_EQ(preferenceList.count, 4);
    EXPECT_FALSE(appState.listChanged);
}

}  // namespace
