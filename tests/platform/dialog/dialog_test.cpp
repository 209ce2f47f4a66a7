// The dialog manager: creation order, focus, the keyboard interface,
// dismissal, the modal loop and its owner.
#include <gtest/gtest.h>
#include "dialog/dlgunits.h"
#include "gfx/font.h"
#include "harness.h"
#include "resources/resources.h"
#include "support/sequences.h"

namespace dialog_test {
namespace {

// Loads dialogs from two templates built in memory and checks what the dialog manager does with
// them. The fixture registers both templates once, gives each test a new owner window, and loads
// dialogs with RecordingDlgProc, which logs each message before acting on it or passing it to
// WinDefDlgProc. Tests steer that procedure through file-level flags set before loading and read
// back what it saw from other flags and from the recorded messages. WinProcessDlg and WinDlgBox do
// not return until the dialog is dismissed, so whatever ends a dialog has to be queued or done
// beforehand, or posted from WM_INITDLG.
constexpr USHORT kDialog = 300, kNoDefault = 301;
constexpr USHORT kEntry = 10, kList = 11, kCheck = 12, kLater = 13;

// Builds either template from the same seven controls. They differ only in the dialog id and in
// bit 0x400 of the OK button's style, so a difference in how Enter behaves comes from the default
// button alone.
Win TestDialog(bool withDefault) {
    Win d{"#1", "", kDialogStyle, static_cast<SHORT>(withDefault ? kDialog : kNoDefault), 20, 20, 200, 100,
          0,    {}};
    // The order matters: the Tab test expects the focus to follow it, kLater must stay last for
    // the check in WM_INITDLG, and ControlsArePlacedInDialogUnits picks children by index.
    d.children = {
        {"#5", "Caption", 0x80010001, -1, 8, 88, 180, 8, 0, {}},
        {"#6", "", 0x8002000C, kEntry, 10, 74, 150, 8, 0, {}},
        {"#7", "", 0x80020000, kList, 8, 30, 100, 40, 0, {}},
        {"#3", "~Keep", 0x80030002, kCheck, 120, 40, 70, 10, 0, {}},
        {"#3", "OK", withDefault ? 0x80030400u : 0x80030000u, DID_OK, 8, 4, 38, 12, 0, {}},
        {"#3", "Cancel", 0x80030000, DID_CANCEL, 56, 4, 38, 12, 0, {}},
        {"#3", "~Later", 0xC0030000, kLater, 104, 4, 38, 12, 0, {}},  // disabled
    };
    return d;
}

// Input to RecordingDlgProc. It is read during WinLoadDlg, so a test must set it before Load;
// SetUp puts it back to false.
bool initReturnsTrue = false;
bool controlsExistedAtInit = false;
// This and the next flag are written only on WM_USER and are not reset by SetUp, so they mean
// something only after a dialog in the same test has handled that message.
HWND ownerSeenAtUser = 0;
bool ownerEnabledAtUser = true;

MRESULT EXPENTRY RecordingDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    support::Record({hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)});
    switch (msg) {
        case WM_INITDLG:
            // kLater is the last child of the template, so finding it shows that creation has got
            // through the whole list.
            controlsExistedAtInit = WinWindowFromID(hwnd, kLater) != 0;
            if (initReturnsTrue) {
                WinSetFocus(HWND_DESKTOP, WinWindowFromID(hwnd, DID_CANCEL));
                // TRUE tells the dialog manager that the focus has been set here; otherwise it
                // would move it to the first tab stop.
                return MRFROMSHORT(TRUE);
            }
            break;
        // WM_USER is the tests' own request to end: mp1 carries the result. The owner's state is
        // sampled before WinDismissDlg, while the dialog is still running modally.
        case WM_USER: {
            HWND owner = WinQueryWindow(hwnd, QW_OWNER, FALSE);
            ownerSeenAtUser = owner;
            ownerEnabledAtUser = WinIsWindowEnabled(owner);
            WinDismissDlg(hwnd, static_cast<USHORT>(LONGFROMMP(mp1)));
            return 0;
        }
        default: break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

class DialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        support::TheDesk().Hab();
        RegisterDialog(kDialog, TestDialog(true));
        RegisterDialog(kNoDefault, TestDialog(false));
    }
    void SetUp() override {
        support::ClearRecorded();
        initReturnsTrue = false;
        owner = MakeOwner();
    }
    void TearDown() override {
        // Tests that load in a loop destroy their dialogs themselves and leave an old handle in
        // the member, hence the WinIsWindow check. The final pump drains what is still queued
        // before the next test starts.
        if (dialog && WinIsWindow(support::TheDesk().Hab(), dialog)) WinDestroyWindow(dialog);
        WinDestroyWindow(owner);
        support::Pump();
    }
    // Keeps the handle for Item, Commands and TearDown. A second call overwrites it, so a test
    // that loads repeatedly must destroy the previous dialog first.
    HWND Load(USHORT id = kDialog, PVOID params = nullptr) {
        dialog = WinLoadDlg(HWND_DESKTOP, owner, RecordingDlgProc, 0, id, params);
        return dialog;
    }
    HWND Item(USHORT id) { return WinWindowFromID(dialog, id); }
    HWND Focus() { return WinQueryFocus(HWND_DESKTOP, FALSE); }
    // Returns the ids of the WM_COMMAND messages the dialog itself received, in order of arrival,
    // so a comparison with a one-element vector also catches a command sent twice.
    std::vector<USHORT> Commands() {
        std::vector<USHORT> ids;
        for (const auto& r : support::Recorded().Of(dialog).Only({WM_COMMAND}))
            ids.push_back(static_cast<USHORT>(r.mp1));
        return ids;
    }

    HWND owner = 0, dialog = 0;
};

TEST_F(DialogTest, InitDlgComesAfterTheControlsThenTheFocusGoesToTheFirstTabStop) {
    int params = 0;
    ASSERT_TRUE(Load(kDialog, &params));
    // WM_INITDLG names the window that will get the focus, which tells the
    // dialog it has it once the dialog is active.
    const ULONG given = static_cast<ULONG>(reinterpret_cast<uintptr_t>(&params));
    EXPECT_TRUE(support::Follows(support::Recorded().Of(dialog),
                                 support::DialogCreation(dialog, Item(kEntry), given) +
                                     support::ControlNotice(dialog, kEntry, EN_SETFOCUS, Item(kEntry))));
    EXPECT_TRUE(controlsExistedAtInit);
    EXPECT_EQ(Focus(), Item(kEntry));
    EXPECT_FALSE(WinIsWindowVisible(dialog));  // shown by WinProcessDlg
    EXPECT_EQ(WinQueryWindow(dialog, QW_OWNER, FALSE), owner);
}

TEST_F(DialogTest, InitDlgReturningTrueKeepsTheFocusItChose) {
    initReturnsTrue = true;
    ASSERT_TRUE(Load());
    EXPECT_EQ(Focus(), Item(DID_CANCEL));
}

TEST_F(DialogTest, TabAndShiftTabWalkTheTabStopsAndWrap) {
    ASSERT_TRUE(Load());
    // The walk starts at kEntry, which got the focus on loading. The static caption and the
    // disabled kLater are passed over, and the second kList shows that the walk goes on after
    // wrapping. It ends on kList, which is why the backward list begins with kEntry.
    const std::vector<USHORT> order = {kList, kCheck, DID_OK, DID_CANCEL, kEntry, kList};
    for (USHORT id : order) {
        SendVirtualKey(Focus(), VK_TAB, 0x09);
        EXPECT_EQ(Focus(), Item(id)) << "tab to " << id;
    }
    const std::vector<USHORT> back = {kEntry, DID_CANCEL, DID_OK, kCheck};
    for (USHORT id : back) {
        SendVirtualKey(Focus(), VK_BACKTAB, 0, KC_SHIFT);
        EXPECT_EQ(Focus(), Item(id)) << "shift+tab to " << id;
    }
    SendVirtualKey(Focus(), VK_TAB, 0x09, KC_SHIFT);  // Shift+Tab as some keyboards report it
    EXPECT_EQ(Focus(), Item(kList));
}

TEST_F(DialogTest, KeysEndTheDialogWithTheRightCommand) {
    struct Case {
        const char* what;
        USHORT dialogId;
        USHORT focusId;  // 0: the first tab stop
        USHORT vk, ch;
        USHORT result;
    } cases[] = {
        {"Enter presses the default button", kDialog, 0, VK_NEWLINE, 0x0D, DID_OK},
        {"keypad Enter too", kDialog, 0, VK_ENTER, 0x0D, DID_OK},
        {"Esc cancels", kDialog, 0, VK_ESC, 0x1B, DID_CANCEL},
        {"Enter on a focused push button presses it", kDialog, DID_CANCEL, VK_NEWLINE, 0x0D, DID_CANCEL},
        {"Enter without a default button is DID_OK", kNoDefault, kCheck, VK_NEWLINE, 0x0D, DID_OK},
        {"Space presses the focused push button", kDialog, DID_CANCEL, VK_SPACE, ' ', DID_CANCEL},
    };
    // Each round uses a new dialog and an empty record. Press and release are both queued before
    // WinProcessDlg starts, and the expected id must come back twice: as the loop's result and as
    // the only WM_COMMAND.
    for (const auto& c : cases) {
        support::ClearRecorded();
        ASSERT_TRUE(Load(c.dialogId)) << c.what;
        if (c.focusId) WinSetFocus(HWND_DESKTOP, Item(c.focusId));
        PostVirtualKey(Focus(), c.vk, c.ch);
        PostRelease(Focus(), c.vk, c.ch);
        EXPECT_EQ(WinProcessDlg(dialog), c.result) << c.what;
        EXPECT_EQ(Commands(), std::vector<USHORT>{c.result}) << c.what;
        // WinProcessDlg hides a dismissed dialog but leaves the window in existence, so it is
        // destroyed here before the next Load replaces the handle.
        WinDestroyWindow(dialog);
    }
}

TEST_F(DialogTest, KeysThatNoControlUsesChangeNothing) {
    ASSERT_TRUE(Load());
    WinSetFocus(HWND_DESKTOP, Item(DID_OK));
    for (USHORT vk : {VK_F5, VK_F12, VK_UP, VK_HOME, VK_INSERT, VK_PAGEDOWN})
        EXPECT_FALSE(SHORT1FROMMR(SendVirtualKey(Focus(), vk))) << vk;
    EXPECT_FALSE(SHORT1FROMMR(SendChar(Focus(), 'q')));  // no such mnemonic
    EXPECT_FALSE(SHORT1FROMMR(SendChar(Focus(), 'l')));  // "~Later" is disabled
    EXPECT_FALSE(SHORT1FROMMR(SendChar(Focus(), 'z', KC_CTRL)));
    // Commands could be posted rather than sent, so the queue is emptied before checking that none
    // arrived.
    support::Pump();
    EXPECT_EQ(Focus(), Item(DID_OK));
    EXPECT_TRUE(Commands().empty());
    EXPECT_TRUE(WinIsWindow(support::TheDesk().Hab(), dialog));
    EXPECT_EQ(WinSendDlgItemMsg(dialog, kCheck, BM_QUERYCHECK, 0, 0), MRFROMSHORT(0));
    EXPECT_TRUE(support::Recorded().Of(owner).Only({WM_CHAR}).empty());  // nothing leaked out of the dialog
}

TEST_F(DialogTest, MnemonicPressesItsButtonInEitherCase) {
    ASSERT_TRUE(Load());
    WinSetFocus(HWND_DESKTOP, Item(DID_OK));
    SendChar(Focus(), 'k');
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dialog, kCheck, BM_QUERYCHECK, 0, 0)), 1);
    EXPECT_EQ(Focus(), Item(kCheck));
    // The first key checked the box and moved the focus to it, so this one starts from the check
    // box itself and toggles the state from 1 back to 0.
    SendChar(Focus(), 'K', KC_ALT);
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dialog, kCheck, BM_QUERYCHECK, 0, 0)), 0);
}

TEST_F(DialogTest, UnhandledCommandsDismissWithTheirIdAndCloseMeansCancel) {
    struct Case {
        USHORT msg;
        ULONG mp1;
        USHORT result;
    } cases[] = {{WM_COMMAND, 42, 42}, {WM_SYSCOMMAND, SC_CLOSE, DID_CANCEL}, {WM_CLOSE, 0, DID_CANCEL}};
    // RecordingDlgProc has no case for these messages, so the dismissal comes from WinDefDlgProc:
    // command 42 ends the dialog with 42, while both ways of closing give DID_CANCEL.
    for (const auto& c : cases) {
        ASSERT_TRUE(Load());
        WinPostMsg(dialog, c.msg, MPFROMLONG(c.mp1), MPVOID);
        EXPECT_EQ(WinProcessDlg(dialog), c.result) << c.msg;
        WinDestroyWindow(dialog);
    }
}

TEST_F(DialogTest, TheOwnerIsDisabledWhileTheDialogRunsAndActiveAfterwards) {
    ASSERT_TRUE(Load());
    // The 77 travels in mp1 to RecordingDlgProc, from there to WinDismissDlg, and comes out as the
    // result of WinProcessDlg.
    WinPostMsg(dialog, WM_USER, MPFROMLONG(77), MPVOID);
    EXPECT_EQ(WinProcessDlg(dialog), 77);
    EXPECT_EQ(ownerSeenAtUser, owner);
    EXPECT_FALSE(ownerEnabledAtUser);
    EXPECT_TRUE(WinIsWindowEnabled(owner));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), owner);
    EXPECT_FALSE(WinIsWindowVisible(dialog));
}

// The modal loop has to restore the owner's earlier state; enabling it unconditionally at the end
// would fail here.
TEST_F(DialogTest, AnOwnerDisabledBeforeStaysDisabled) {
    WinEnableWindow(owner, FALSE);
    ASSERT_TRUE(Load());
    WinPostMsg(dialog, WM_USER, MPFROMLONG(5), MPVOID);
    EXPECT_EQ(WinProcessDlg(dialog), 5);
    EXPECT_FALSE(WinIsWindowEnabled(owner));
}

TEST_F(DialogTest, DismissedDuringInitDlgReturnsAtOnce) {
    ASSERT_TRUE(Load());
    // The dismissal falls between loading and running, so the 9 must be remembered until
    // WinProcessDlg asks for it. A loop that waited for a new dismissal would never return.
    WinDismissDlg(dialog, 9);
    EXPECT_EQ(WinProcessDlg(dialog), 9);
}

TEST_F(DialogTest, DlgBoxWithAClientOwnerIsOwnedByItsFrame) {
    WinRegisterClass(support::TheDesk().Hab(), "DialogTestClient", WinDefWindowProc, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    HWND client = 0;
    HWND frame =
        WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "DialogTestClient", "Main", 0, 0, 0, &client);
    ASSERT_TRUE(frame);
    ASSERT_TRUE(client);
    // The dialog asks itself to end once it runs.
    struct Poster {
        static MRESULT EXPENTRY Proc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
            // WinDlgBox loads and runs in one call, leaving the test no moment to post in between.
            // A message posted from WM_INITDLG waits in the queue until the modal loop fetches it.
            if (msg == WM_INITDLG) WinPostMsg(hwnd, WM_USER, MPFROMLONG(1), MPVOID);
            return RecordingDlgProc(hwnd, msg, mp1, mp2);
        }
    };
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, client, Poster::Proc, 0, kDialog, nullptr), 1);
    EXPECT_EQ(ownerSeenAtUser, frame);
    EXPECT_FALSE(ownerEnabledAtUser);
    EXPECT_TRUE(WinIsWindowEnabled(frame));
    EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), frame);
    WinDestroyWindow(frame);
}

// The focus goes into the dialog and back to the owner as WinDlgBox runs it.
TEST_F(DialogTest, DlgBoxTakesTheFocusFromItsOwnerAndGivesItBack) {
    // Static because a member function of a local class cannot use the automatic variables of the
    // enclosing function.
    static HWND running = 0, entry = 0;
    struct OkAtOnce {
        static MRESULT EXPENTRY Proc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
            if (msg == WM_INITDLG) {
                running = hwnd;
                entry = WinWindowFromID(hwnd, kEntry);
                WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_OK), MPVOID);
            }
            return RecordingDlgProc(hwnd, msg, mp1, mp2);
        }
    };
    // The owner must hold the focus first, and the record is cleared only after the pump, so that
    // the comparison below sees just the messages caused by WinDlgBox.
    WinSetActiveWindow(HWND_DESKTOP, owner);
    support::Pump();
    ASSERT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), owner);
    support::ClearRecorded();
    int params = 0;
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, OkAtOnce::Proc, 0, kDialog, &params), DID_OK);
    // Narrowed to the integer form in which the recorder keeps mp2, so that the creation parameter
    // can be compared.
    const ULONG given = static_cast<ULONG>(reinterpret_cast<uintptr_t>(&params));
    // Covers all windows, not only the dialog, because the order between owner, dialog and entry
    // field is what counts. Paint messages are left out of the comparison.
    EXPECT_TRUE(support::Follows(
        support::Recorded().Without({WM_PAINT}),
        support::DlgBoxStart(running, owner, entry, given,
                             support::ControlNotice(running, kEntry, EN_SETFOCUS, entry)) +
            support::Sequence{{WM_COMMAND, support::hasMp1, DID_OK, 0, running}} +
            support::DlgBoxEnd(running, owner, entry,
                               support::ControlNotice(running, kEntry, EN_KILLFOCUS, entry))));
    EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), owner);
}

TEST_F(DialogTest, MissingOrBrokenTemplatesFail) {
    EXPECT_EQ(WinLoadDlg(HWND_DESKTOP, owner, RecordingDlgProc, 0, 999, nullptr), 0u);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, RecordingDlgProc, 0, 999, nullptr), DID_ERROR);
    auto broken = Encode(TestDialog(true));
    // Half of a valid encoding: the resource is found, but its data ends before the template does.
    broken.resize(broken.size() / 2);
    // The registered entry points into this vector, so both are static and outlive the test.
    static std::vector<unsigned char> bytes = broken;
    static const pm::resources::Entry entry{RT_DIALOG, 998, bytes.data(), bytes.size()};
    pm::resources::Register(&entry, 1);
    EXPECT_EQ(WinDlgBox(HWND_DESKTOP, owner, RecordingDlgProc, 0, 998, nullptr), DID_ERROR);
    // Neither failed WinDlgBox call may leave the owner disabled.
    EXPECT_TRUE(WinIsWindowEnabled(owner));
    EXPECT_EQ(WinProcessDlg(owner), DID_ERROR);  // not a dialog
    EXPECT_FALSE(WinDismissDlg(owner, 1));
}

TEST_F(DialogTest, ControlsArePlacedInDialogUnits) {
    ASSERT_TRUE(Load());
    Win t = TestDialog(true);
    // Of these, the list, OK and Cancel reach the comparisons; the caption has id -1 and is
    // skipped. The entry field is left out because its margin makes it larger than its template,
    // which is checked at the end.
    for (std::size_t i : {0u, 2u, 4u, 5u}) {
        const Win& c = t.children[i];
        SWP swp;
        WinQueryWindowPos(Item(static_cast<USHORT>(c.id)), &swp);
        if (c.id == -1) continue;
        pm::dialog::WindowTemplate u;
        u.x = c.x;
        u.y = c.y;
        u.cx = c.cx;
        u.cy = c.cy;
        auto px = pm::dialog::UnitsToPixels(u);
        EXPECT_EQ(swp.x, px.x) << c.text;
        EXPECT_EQ(swp.cx, px.cx) << c.text;
        if (c.id == kList) {
            const int kItemHeight = pm::gfx::Font::Desktop().BaselineExt();
            // The list box keeps its top edge and drops the part of a row
            // that would not show whole.
            EXPECT_EQ(swp.y + swp.cy, px.y + px.cy);
            // The height must be whole rows plus two border pixels, and less than one row may be
            // lost. With rows of 16 and a template height of 80 pixels, four rows fit: 4 * 16 + 2
            // = 66, which is above 80 - 16 = 64.
            EXPECT_LE(swp.cy, px.cy);
            EXPECT_GT(swp.cy, px.cy - kItemHeight);
            EXPECT_EQ((swp.cy - 2) % kItemHeight, 0) << swp.cy;
            continue;
        }
        EXPECT_EQ(swp.y, px.y) << c.text;
        EXPECT_EQ(swp.cy, px.cy) << c.text;
    }
    // The entry field's margin lies outside its template rectangle.
    SWP e;
    WinQueryWindowPos(Item(kEntry), &e);
    // 10 and 8 are the entry field's x and height in the template.
    EXPECT_LT(e.x, pm::dialog::UnitsToPixelsX(10));
    EXPECT_GT(e.cy, pm::dialog::UnitsToPixelsY(8));
}

TEST_F(DialogTest, ItemTextCalls) {
    ASSERT_TRUE(Load());
    EXPECT_TRUE(WinSetDlgItemText(dialog, kEntry, "Night Work"));
    char buffer[64];
    EXPECT_EQ(WinQueryDlgItemText(dialog, kEntry, sizeof buffer, buffer), 10);
    EXPECT_STREQ(buffer, "Night Work");
    // The size counts the terminating zero, so 6 bytes hold five characters.
    EXPECT_EQ(WinQueryDlgItemText(dialog, kEntry, 6, buffer), 5);
    EXPECT_STREQ(buffer, "Night");
    // An unknown id must also empty the buffer, which still holds "Night" from the call before.
    EXPECT_EQ(WinQueryDlgItemText(dialog, 555, sizeof buffer, buffer), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(WinSetDlgItemText(dialog, 555, "x"));
    EXPECT_EQ(WinSendDlgItemMsg(dialog, 555, BM_QUERYCHECK, 0, 0), nullptr);
    // BM_SETCHECK returns the state before the change, here 0, and the query that follows sees the
    // new one.
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dialog, kCheck, BM_SETCHECK, MPFROMSHORT(1), 0)), 0);
    EXPECT_EQ(SHORT1FROMMR(WinSendDlgItemMsg(dialog, kCheck, BM_QUERYCHECK, 0, 0)), 1);
}

}  // namespace
}  // namespace dialog_test
