// The trace holds the program's calls: those its own procedures and hooks
// make wherever the stand-in runs them, and none the stand-in makes for
// itself.  The program's resources give the menu and a dialog to load.
#include <string>
#include <vector>
#include "desk.h"
#include "resource_ids.h"
#include "trace/trace.h"

namespace {

using desk::DeskTest;
using pm::trace::Hwnd;

class ProgramTrace : public DeskTest {};

// StandIn mutes the trace and Program inside it opens it again. Each must put back the state it
// found, so after the inner scope ends the trace is muted once more, not simply on.
TEST_F(ProgramTrace, ScopesMuteAndUnmuteOnlyWhileTheyLast) {
    ASSERT_TRUE(pm::trace::Enabled());
    {
        pm::trace::StandIn standIn;
        EXPECT_FALSE(pm::trace::Enabled());
        {
            pm::trace::Program program;
            EXPECT_TRUE(pm::trace::Enabled());
            EXPECT_FALSE(pm::trace::InStandIn());
        }
        EXPECT_TRUE(pm::trace::InStandIn());
        std::size_t mark = support::Trace().Mark();
        // Written while muted, so the line must be dropped; holding it back until the scope ends
        // would not do.
        pm::trace::Line("muted");
        EXPECT_TRUE(support::Trace().Since(mark).empty());
    }
    EXPECT_FALSE(pm::trace::InStandIn());
    EXPECT_TRUE(pm::trace::Enabled());
}

TEST_F(ProgramTrace, CallsOfAProcedureRunByWinDispatchMsgAreTraced) {
    HWND w = TopLevel(0, 0, 10, 10);
    support::React([](HWND hwnd, USHORT msg, MPARAM, MPARAM) -> std::optional<MRESULT> {
        if (msg == WM_USER + 1) WinSetWindowText(hwnd, "seen");
        return std::nullopt;
    });
    // Without this the first paint would still be waiting, and the later Pump would return more
    // than the one posted message.
    support::Pump();  // its first WM_PAINT
    std::size_t mark = support::Trace().Mark();
    ASSERT_TRUE(WinPostMsg(w, WM_USER + 1, MPVOID, MPVOID));
    ASSERT_EQ(support::Pump().size(), 1u);
    // WM_USER is 4096, so the message shows as 4097. The call made inside the procedure follows
    // the post that caused it.
    EXPECT_EQ(support::Trace().Since(mark),
              (std::vector<std::string>{"WinPostMsg(" + Hwnd(w) + ", 4097, 0, 0)",
                                        "WinSetWindowText(" + Hwnd(w) + ", \"seen\")"}));
}

// An entry field redraws and sets its own text as keys arrive; only what the
// owner does on being told of the change is the program's.
TEST_F(ProgramTrace, AControlsOwnCallsAreNotTracedButItsOwnersAre) {
    HWND owner = TopLevel(0, 0, 200, 100);
    HWND field = WinCreateWindow(owner, WC_ENTRYFIELD, "", WS_VISIBLE, 10, 10, 100, 20, owner, HWND_TOP, 5,
                                 nullptr, nullptr);
    ASSERT_NE(field, 0u);
    support::React([owner](HWND hwnd, USHORT msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
        // WM_CONTROL packs the control's id in the low half and the notification code in the high
        // half. Testing the window as well keeps the reaction to the owner alone.
        if (hwnd == owner && msg == WM_CONTROL && SHORT2FROMMP(mp1) == EN_CHANGE)
            WinSetWindowText(owner, "changed");
        return std::nullopt;
    });
    WinSetFocus(HWND_DESKTOP, field);
    std::size_t mark = support::Trace().Mark();
    // Sending the key runs the field's procedure directly. Neither this call nor the later text
    // query appears in the expected trace, which holds just the owner's answer to EN_CHANGE.
    WinSendMsg(field, WM_CHAR, MPFROMSH2CH(KC_CHAR, 1, 0), MPFROM2SHORT('x', 0));
    support::Pump();
    char text[8] = {};
    WinQueryWindowText(field, sizeof text, text);
    EXPECT_STREQ(text, "x");
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinSetWindowText(" + Hwnd(owner) + ", \"changed\")"});
}

TEST_F(ProgramTrace, PointerParametersShowTheirTextOrPtrNeverAnAddress) {
    HWND owner = TopLevel(0, 0, 200, 100);
    HWND list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE, 0, 0, 100, 80, owner, HWND_TOP, 7, nullptr,
                                nullptr);
    ASSERT_NE(list, 0u);
    std::size_t mark = support::Trace().Mark();
    WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("Say \"hi\""));
    char buffer[16] = {};
    WinSendMsg(list, LM_QUERYITEMTEXT, MPFROM2SHORT(0, sizeof buffer), MPFROMP(buffer));
    EXPECT_STREQ(buffer, "Say \"hi\"");
    support::Pump();
    const std::string l = Hwnd(list);
    // LIT_END is -1 and shows as the unsigned 65535. The packed pair (0, 16) shows as 16 * 65536 =
    // 1048576. Text passed in is quoted with its quotation marks escaped, while a buffer to be
    // filled shows as ptr.
    EXPECT_EQ(support::Trace().Since(mark),
              (std::vector<std::string>{"WinSendMsg(" + l + ", LM_INSERTITEM, 65535, \"Say \\\"hi\\\"\")",
                                        "WinSendMsg(" + l + ", LM_QUERYITEMTEXT, 1048576, ptr)"}));
}

TEST_F(ProgramTrace, AMenuItemIsTracedAsPtrAndItsText) {
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, nullptr, "Rec", "Menu", 0, 0, 0, nullptr);
    ASSERT_TRUE(WinLoadMenu(frame, 0, ID_VARNEK));
    HWND bar = WinWindowFromID(frame, FID_MENU);
    MENUITEM item{MIT_END, MIS_TEXT, 0, 900, 0, 0};
    std::size_t mark = support::Trace().Mark();
    // SHORT1FROMMR gives an unsigned value, so the negative MIT_ERROR is cast to match. Without
    // the cast the two would never be equal, and a failed insert would pass.
    ASSERT_NE(SHORT1FROMMR(WinSendMsg(bar, MM_INSERTITEM, MPFROMP(&item), MPFROMP("~Extra"))),
              static_cast<USHORT>(MIT_ERROR));
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinSendMsg(" + Hwnd(bar) + ", MM_INSERTITEM, ptr, \"~Extra\")"});
}

// One frame to build. The name becomes the last part of the test's name, so it must be unique and
// hold only letters, digits or underscores.
struct BuildCase {
    const char* name;
    ULONG flags;
};

class MenuBuilding : public DeskTest, public ::testing::WithParamInterface<BuildCase> {};

// The action bar with its pull-downs and the system menu are built from
// MM_INSERTITEM messages, the frame lays out and sizes its controls, reads
// its resources: none of it is the program's.
TEST_P(MenuBuilding, LeavesOnlyTheCallsOwnLine) {
    // WinCreateStdWindow takes a pointer to its flags, so a local copy that can be written to is
    // passed.
    ULONG flags = GetParam().flags;
    std::size_t mark = support::Trace().Mark();
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Rec", "Built", 0, 0, ID_VARNEK, &client);
    ASSERT_NE(frame, 0u);
    // Confirms that the system menu was really built; without one the single trace line would
    // prove little.
    ASSERT_NE(WinWindowFromID(frame, FID_SYSMENU), 0u);
    std::vector<std::string> lines = support::Trace().Since(mark);
    ASSERT_EQ(lines.size(), 1u) << lines.back();
    EXPECT_EQ(lines[0].rfind("WinCreateStdWindow(", 0), 0u);

    // A frame made with FCF_MENU already has its action bar. The other case goes on to load the
    // same resource in a separate call, which must also leave exactly one line.
    if (flags & FCF_MENU) return;
    mark = support::Trace().Mark();
    HWND bar = WinLoadMenu(frame, 0, ID_VARNEK);
    ASSERT_NE(bar, 0u);
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinLoadMenu(" + Hwnd(frame) + ", 0, 1) = " + Hwnd(bar)});
}

INSTANTIATE_TEST_SUITE_P(
    Frames, MenuBuilding,
    ::testing::Values(BuildCase{"ActionBarFromTheFlags", FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_MINMAX |
                                                             FCF_SIZEBORDER | FCF_ICON | FCF_ACCELTABLE},
                      BuildCase{"ActionBarLoadedLater", FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER}),
    [](const ::testing::TestParamInfo<BuildCase>& info) { return std::string(info.param.name); });

TEST_F(ProgramTrace, ARetitledFrameLeavesOneLine) {
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_MINMAX;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "Rec", "Before", 0, 0, 0, nullptr);
    std::size_t mark = support::Trace().Mark();
    ASSERT_TRUE(WinSetWindowText(frame, "After"));
    // The repaint that the new title causes is pumped before the trace is read, so calls made
    // while drawing it would be caught too.
    support::Pump();
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinSetWindowText(" + Hwnd(frame) + ", \"After\")"});
    char title[16] = {};
    WinQueryWindowText(WinWindowFromID(frame, FID_TITLEBAR), sizeof title, title);
    EXPECT_STREQ(title, "After");  // the title bar was told, untraced
}

// The dialog procedure is a plain function and cannot capture, so it leaves the handles here. They
// are needed after the dialog has gone, to build the expected lines.
HWND dialogSeen = 0, itemSeen = 0;

// Does all its work in WM_INITDLG and dismisses the dialog there with 7, so WinDlgBox returns
// without any user input.
MRESULT EXPENTRY RenamingDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_INITDLG) {
        dialogSeen = hwnd;
        itemSeen = WinWindowFromID(hwnd, IDC_SAVEASNAME);
        WinSetWindowText(hwnd, "Renamed");
        WinSendDlgItemMsg(hwnd, IDC_SAVEASNAME, EM_SETTEXTLIMIT, MPFROMSHORT(9), MPVOID);
        WinDismissDlg(hwnd, 7);
        // FALSE tells the dialog manager that the procedure has not moved the focus itself.
        return MRFROMSHORT(FALSE);
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

TEST_F(ProgramTrace, ADialogProceduresCallsInsideWinDlgBoxAreTraced) {
    HWND owner = TopLevel(0, 0, 200, 100);
    // Reset first, so that non-zero handles afterwards prove this run reached WM_INITDLG.
    dialogSeen = itemSeen = 0;
    std::size_t mark = support::Trace().Mark();
    ASSERT_EQ(WinDlgBox(HWND_DESKTOP, owner, RenamingDlgProc, 0, IDD_SAVEAS, nullptr), 7);
    ASSERT_NE(dialogSeen, 0u);
    ASSERT_NE(itemSeen, 0u);
    const std::string d = Hwnd(dialogSeen);
    // The line for WinDlgBox comes last because it carries the result, known only when the dialog
    // ends. WinSendDlgItemMsg shows as a WinSendMsg to the item, and WinDismissDlg leaves no line.
    EXPECT_EQ(support::Trace().Since(mark),
              (std::vector<std::string>{"WinSetWindowText(" + d + ", \"Renamed\")",
                                        "WinSendMsg(" + Hwnd(itemSeen) + ", EM_SETTEXTLIMIT, 9, 0)",
                                        "WinDlgBox(HWND_DESKTOP, " + Hwnd(owner) + ", 0, 512) = 7"}));
}

USHORT helpTopic = 0;

// Changes the desktop's text only to make a call that the trace can show. TRUE reports the help
// request as handled.
BOOL EXPENTRY TitlingHelpHook(HAB, SHORT, SHORT topic, SHORT, PRECTL) {
    helpTopic = static_cast<USHORT>(topic);
    WinSetWindowText(HWND_DESKTOP, "help");
    return TRUE;
}

TEST_F(ProgramTrace, AHelpHookRunByTheDefaultProcedureIsTraced) {
    HWND w = TopLevel(0, 0, 10, 10);
    // Installed for this thread's message queue. It must be released with the same queue, kind and
    // procedure, or it would go on answering help requests.
    ASSERT_TRUE(WinSetHook(hab_, hmq_, HK_HELP, reinterpret_cast<PFN>(TitlingHelpHook), 0));
    std::size_t mark = support::Trace().Mark();
    // No reaction answers WM_HELP, so it reaches the default procedure, which runs the hook. The
    // expected trace holds the hook's call but not this WinSendMsg.
    WinSendMsg(w, WM_HELP, MPVOID, MPVOID);
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinSetWindowText(HWND_DESKTOP, \"help\")"});
    EXPECT_TRUE(WinReleaseHook(hab_, hmq_, HK_HELP, reinterpret_cast<PFN>(TitlingHelpHook), 0));
}

}  // namespace
