// The state the stand-in's classes keep per window: kept by the window core
// beside the window, several kinds to a window, gone with it; and the
// window words it leaves to programs.
#include "window/class_state.h"
#include <string>
#include "desk.h"
#include "pm_menu.h"

namespace {

int alive = 0;  // Counted values now in existence

struct Counted {
    Counted() { ++alive; }
    ~Counted() { --alive; }
    Counted(const Counted&) = delete;
    Counted& operator=(const Counted&) = delete;
    int value = 7;
};

struct Other {
    std::string text = "fresh";
};

using Counts = pm::win::WindowState<Counted>;
using Others = pm::win::WindowState<Other>;

class ClassState : public desk::DeskTest {};

TEST_F(ClassState, KindsAreKeptApartOnOneWindow) {
    HWND w = TopLevel(10, 10, 50, 50);
    EXPECT_EQ(Counts::Find(w), nullptr);
    Counted* c = Counts::Make(w);
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->value, 7);
    EXPECT_EQ(Others::Find(w), nullptr);
    Others::Make(w)->text = "kept";
    EXPECT_EQ(Counts::Find(w), c);
    EXPECT_EQ(Others::Find(w)->text, "kept");
    Others::Drop(w);
    EXPECT_EQ(Others::Find(w), nullptr);
    EXPECT_EQ(Counts::Find(w), c);
    // Another window has its own.
    HWND v = TopLevel(70, 10, 50, 50);
    EXPECT_EQ(Counts::Find(v), nullptr);
    WinDestroyWindow(v);
    WinDestroyWindow(w);
}

TEST_F(ClassState, MakingAgainStartsAfresh) {
    HWND w = TopLevel(10, 10, 50, 50);
    Counts::Make(w)->value = 99;
    EXPECT_EQ(Counts::Make(w)->value, 7);
    EXPECT_EQ(alive, 1);
    WinDestroyWindow(w);
}

TEST_F(ClassState, StateGoesWithTheWindowAndItsChildren) {
    HWND w = TopLevel(10, 10, 50, 50);
    HWND child = Child(w, 1, 0, 0, 10, 10);
    Counts::Make(w);
    Counts::Make(child);
    EXPECT_EQ(alive, 2);
    WinDestroyWindow(w);  // no class dropped anything
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Counts::Find(w), nullptr);
    EXPECT_EQ(Counts::Find(child), nullptr);
}

TEST_F(ClassState, NoWindowNoState) {
    EXPECT_EQ(Counts::Make(0xBEEF), nullptr);
    EXPECT_EQ(alive, 0);
    EXPECT_EQ(Counts::Find(0xBEEF), nullptr);
    Counts::Drop(0xBEEF);  // nothing to do, nothing breaks
}

// Every class of the stand-in leaves QWL_USER to the program: it reads 0,
// and a program storing its own pointer there does not disturb the control.
TEST_F(ClassState, ControlsLeaveTheWindowWordsToPrograms) {
    struct Case {
        PCSZ cls;
        ULONG style;
        USHORT set, query;
        MPARAM setMp1, setMp2;
        ULONG want;
    } cases[] = {
        {WC_SCROLLBAR, SBS_VERT, SBM_SETSCROLLBAR, SBM_QUERYRANGE, MPFROMSHORT(3), MPFROM2SHORT(2, 9),
         0x00090002},
        {WC_LISTBOX, 0, LM_INSERTITEM, LM_QUERYITEMCOUNT, MPFROMSHORT(LIT_END), MPFROMP("item"), 1},
        {WC_ENTRYFIELD, 0, EM_SETTEXTLIMIT, EM_QUERYCHANGED, MPFROMSHORT(10), 0, 0},
        {WC_BUTTON, BS_CHECKBOX, BM_SETCHECK, BM_QUERYCHECK, MPFROMSHORT(1), 0, 1},
        {WC_STATIC, SS_TEXT, WM_NULL, WM_NULL, 0, 0, 0},
    };
    HWND owner = TopLevel(10, 10, 200, 200);
    int mine = 0;
    for (const Case& c : cases) {
        HWND w = WinCreateWindow(owner, c.cls, "", WS_VISIBLE | c.style, 5, 5, 60, 60, owner, HWND_TOP, 9,
                                 nullptr, nullptr);
        ASSERT_NE(w, 0u) << c.cls;
        EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), nullptr) << c.cls;
        WinSetWindowPtr(w, QWL_USER, &mine);
        WinSendMsg(w, c.set, c.setMp1, c.setMp2);
        EXPECT_EQ(LONGFROMMR(WinSendMsg(w, c.query, 0, 0)), c.want) << c.cls;
        WinInvalidateRect(w, nullptr, FALSE);
        support::Pump();  // it paints with its own state, not the program's pointer
        EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &mine) << c.cls;
        WinDestroyWindow(w);
    }
    // A menu and a frame with its controls, likewise.
    HWND menu = WinCreateWindow(owner, WC_MENU, "", MS_ACTIONBAR, 0, 0, 100, 20, owner, HWND_TOP, FID_MENU,
                                nullptr, nullptr);
    EXPECT_EQ(WinQueryWindowPtr(menu, QWL_USER), nullptr);
    WinSetWindowPtr(menu, QWL_USER, &mine);
    MENUITEM item{MIT_END, MIS_TEXT, 0, 42, 0, 0};
    WinSendMsg(menu, MM_INSERTITEM, MPFROMP(&item), MPFROMP("~File"));
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(menu, MM_QUERYITEMCOUNT, 0, 0)), 1);
    ULONG flags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MINMAX | FCF_VERTSCROLL;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, nullptr, "t", 0, 0, 0, &client);
    ASSERT_NE(frame, 0u);
    for (USHORT id : {FID_TITLEBAR, FID_SYSMENU, FID_MINMAX, FID_VERTSCROLL}) {
        HWND control = WinWindowFromID(frame, id);
        EXPECT_EQ(WinQueryWindowPtr(control, QWL_USER), nullptr) << id;
        WinSetWindowPtr(control, QWL_USER, &mine);
    }
    WinSetWindowPtr(frame, QWL_USER, &mine);
    WinSetWindowPos(frame, 0, 20, 20, 300, 200, SWP_MOVE | SWP_SIZE);
    support::Pump();
    SWP at{};
    WinQueryWindowPos(WinWindowFromID(frame, FID_VERTSCROLL), &at);
    EXPECT_EQ(at.cy, 200 - 2 * WinQuerySysValue(HWND_DESKTOP, SV_CYSIZEBORDER) -
                         WinQuerySysValue(HWND_DESKTOP, SV_CYTITLEBAR));
    WinDestroyWindow(frame);
    WinDestroyWindow(owner);
}

}  // namespace
