// The last error is the program's: what a frame does on its own (laying
// out, painting, passing messages, opening menus) looks up controls the
// frame may lack, and a miss there must not replace the program's error.
#include <gtest/gtest.h>
#include <functional>
#include "desktop.h"

namespace {

using namespace frametest;

// The program's own failed call: a QW_ code that does not exist.
constexpr USHORT kProgramError = PMERR_PARAMETER_OUT_OF_RANGE;

// Leaves exactly one known error pending. Call it after the frame is made and settled, since it
// throws away whatever error was set before.
void FailAsTheProgram(HWND frame) {
    // Reading the last error also clears it, so this loop ends once nothing older is left that
    // could be taken for the error set next.
    while (WinGetLastError(Hab())) {
    }
    ASSERT_EQ(WinQueryWindow(frame, 999, FALSE), 0u);
}

// Sends the key message straight to one window and waits for it to be handled, unlike the helper
// of the same name in frametest, which goes through desktop input and the message queue.
void Key(HWND to, USHORT flags, USHORT ch, USHORT vk) {
    WinSendMsg(to, WM_CHAR, MPFROMSH2CH(flags, 1, 0), MPFROM2SHORT(ch, vk));
}

// Takes a menu that took the focus out of menu mode.
void Escape() {
    // If nothing has the focus there is no menu to leave, and no key is sent.
    if (HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE)) Key(focus, KC_VIRTUALKEY, 0, VK_ESC);
}

// `run` gets a fresh frame that already has the program's error pending, and must not read the
// last error itself, for that would clear it.
struct Activity {
    const char* name;
    std::function<void(HWND frame)> run;
};

// Every activity runs on every kind of frame, 16 times 7 combinations, including those where the
// control it aims at is missing, such as F10 on a frame without an action bar.
const Activity kActivities[] = {
    {"a layout", [](HWND f) { WinSetWindowPos(f, 0, 0, 0, 310, 230, SWP_SIZE); }},
    {"a move", [](HWND f) { WinSetWindowPos(f, 0, 20, 30, 0, 0, SWP_MOVE); }},
    {"painting",
     [](HWND f) {
         WinInvalidateRect(f, nullptr, TRUE);
         // Invalidating only marks the window. The painting, and any lookup it makes, happens
         // while messages are pumped.
         support::Pump();
     }},
    {"a message for the client", [](HWND f) { WinSendMsg(f, WM_USER + 3, 0, 0); }},
    {"a command", [](HWND f) { WinSendMsg(f, WM_COMMAND, MPFROMSHORT(100), 0); }},
    {"activation",
     [](HWND f) {
         WinSetActiveWindow(HWND_DESKTOP, f);
         // Sent directly as well, so that the frame handles the message even if it was active
         // already and the call above changed nothing.
         WinSendMsg(f, WM_ACTIVATE, MPFROMSHORT(TRUE), 0);
     }},
    {"a new title", [](HWND f) { WinSetWindowText(f, "Renamed"); }},
    {"F10",
     [](HWND f) {
         Key(f, KC_VIRTUALKEY, 0, VK_F10);
         support::Pump();
         // Leaves the menu that F10 may have opened, so that the frame is not destroyed in menu
         // mode. The activities below that open menus end in the same way.
         Escape();
         support::Pump();
     }},
    {"Alt+Space",
     [](HWND f) {
         Key(f, KC_CHAR | KC_ALT, ' ', 0);
         support::Pump();
         Escape();
         support::Pump();
     }},
    {"Alt with a letter",
     [](HWND f) {
         Key(f, KC_CHAR | KC_ALT, 'w', 0);
         support::Pump();
         Escape();
         support::Pump();
     }},
    {"Alt+Space in the action bar",
     [](HWND f) {
         Key(f, KC_VIRTUALKEY, 0, VK_F10);
         // After F10 the focus may have moved to the action bar, so the key goes to whichever
         // window has it now, not to the frame.
         if (HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE)) Key(focus, KC_CHAR | KC_ALT, ' ', 0);
         support::Pump();
         Escape();
         support::Pump();
     }},
    {"an accelerator",
     [](HWND f) {
         // Built by hand and never queued. It matches the Ctrl+W entry of the registered
         // accelerator table, which only some of the frames have loaded.
         QMSG q{f, WM_CHAR, MPFROMSH2CH(KC_CHAR | KC_CTRL, 1, 0), MPFROM2SHORT('w', 0), 0, {0, 0}};
         WinTranslateAccel(Hab(), f, 0, &q);
     }},
    {"the system menu command",
     [](HWND f) {
         WinSendMsg(f, WM_SYSCOMMAND, MPFROMSHORT(SC_SYSMENU), 0);
         support::Pump();
         Escape();
         support::Pump();
     }},
    {"the action bar command",
     [](HWND f) {
         WinSendMsg(f, WM_SYSCOMMAND, MPFROMSHORT(SC_APPMENU), 0);
         support::Pump();
         Escape();
         support::Pump();
     }},
    {"minimise and restore",
     [](HWND f) {
         // Neither SWP_MOVE nor SWP_SIZE is given, so the zero position and size are ignored here
         // and in the restore.
         WinSetWindowPos(f, 0, 0, 0, 0, 0, SWP_MINIMIZE);
         support::Pump();
         WinSetWindowPos(f, 0, 0, 0, 0, 0, SWP_RESTORE);
         support::Pump();
     }},
    {"closing", [](HWND f) { WinSendMsg(f, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), 0); }},
};

// Frames that lack different controls, so that different lookups miss.
struct FrameKind {
    const char* name;
    ULONG flags;
    bool client;
};

const FrameKind kFrames[] = {
    {"title bar only", FCF_TITLEBAR, true},
    {"system menu and sizing border", FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER, true},
    {"action bar without buttons", FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_SIZEBORDER, true},
    {"action bar without system menu", FCF_TITLEBAR | FCF_MENU | FCF_ACCELTABLE, true},
    {"accelerators without action bar", FCF_TITLEBAR | FCF_SYSMENU | FCF_ACCELTABLE, true},
    {"buttons and a scroll bar", FCF_TITLEBAR | FCF_MINMAX | FCF_VERTSCROLL | FCF_SIZEBORDER, true},
    {"no client", FCF_TITLEBAR | FCF_SYSMENU | FCF_BORDER, false},
};

HWND Make(const FrameKind& kind) {
    HWND frame = 0;
    if (kind.client) {
        HWND client = 0;
        frame = StdWindow(kind.flags, &client, kClient, WS_VISIBLE);
    } else {
        Hab();
        // WinCreateWindow has no parameter for frame creation flags, so they travel in the control
        // data. The resource id can be 0 because the one kind without a client asks for no menu or
        // accelerator table.
        FRAMECDATA data{sizeof(FRAMECDATA), kind.flags, 0, 0};
        frame = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "Alone", WS_VISIBLE, 10, 10, 200, 150, 0, HWND_TOP, 7,
                                &data, nullptr);
    }
    if (frame) WinSetWindowPos(frame, HWND_TOP, 40, 40, 300, 220, SWP_MOVE | SWP_SIZE | SWP_SHOW);
    // Works off the messages left from creating and showing the frame, so that they do not run in
    // the middle of the activity under test.
    support::Pump();
    return frame;
}

TEST(LastError, FrameActivityLeavesTheProgramsError) {
    for (const FrameKind& kind : kFrames) {
        for (const Activity& activity : kActivities) {
            HWND frame = Make(kind);
            ASSERT_NE(frame, 0u) << kind.name;
            // Must stand between making the frame and the activity: earlier, creation would be
            // tested too; later, the activity would run with no error to lose.
            FailAsTheProgram(frame);
            activity.run(frame);
            // Compares severity and code together. An activity that cleared the error would give 0
            // here, one whose lookup missed would give another code.
            EXPECT_EQ(WinGetLastError(Hab()), MAKEERRORID(SEVERITY_ERROR, kProgramError))
                << activity.name << " on a frame with " << kind.name;
            WinDestroyWindow(frame);
            support::Pump();
        }
    }
}

// Creating a frame loads its menu and accelerator table; their success
// does not wipe an error the program had not read yet.
TEST(LastError, LoadingAFramesResourcesLeavesTheProgramsError) {
    HWND client = 0;
    // Needs neither menu nor accelerator table, so it can serve as the window for the failing call
    // without loading anything.
    HWND first = StdWindow(FCF_TITLEBAR, &client);
    ASSERT_NE(first, 0u);
    FailAsTheProgram(first);
    // Nothing reads the last error between the failing call and this one, so the loads of the menu
    // and the accelerator table happen while it is pending.
    HWND second = StdWindow(FCF_TITLEBAR | FCF_SYSMENU | FCF_MENU | FCF_ACCELTABLE, &client);
    ASSERT_NE(second, 0u);
    EXPECT_EQ(WinGetLastError(Hab()), MAKEERRORID(SEVERITY_ERROR, kProgramError));
    WinDestroyWindow(second);
    WinDestroyWindow(first);
    support::Pump();
}

// The program's own lookup of a control a frame lacks still reports it.
TEST(LastError, ProgramsLookupOfAMissingControlFails) {
    HWND client = 0;
    HWND frame = StdWindow(FCF_TITLEBAR, &client);
    ASSERT_NE(frame, 0u);
    // Empties the last error, so that the one read below can only come from the lookup.
    while (WinGetLastError(Hab())) {
    }
    EXPECT_EQ(WinWindowFromID(frame, FID_MENU), 0u);
    // This read also clears the error, which is why the 0 after the successful lookup shows that
    // finding a control sets none.
    EXPECT_EQ(WinGetLastError(Hab()), MAKEERRORID(SEVERITY_ERROR, PMERR_WINDOW_NOT_FOUND));
    EXPECT_EQ(WinWindowFromID(frame, FID_CLIENT), client);
    EXPECT_EQ(WinGetLastError(Hab()), 0u) << "a found control sets no error";
    WinDestroyWindow(frame);
    support::Pump();
}

}  // namespace
