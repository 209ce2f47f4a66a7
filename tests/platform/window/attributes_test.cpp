// Window words, text, class names, relatives and the switch list.
#include <cstring>
#include "desk.h"
#include "trace/trace.h"

namespace {

using desk::DeskTest;

TEST_F(DeskTest, WindowWordsKeepTheirValuesAndRefuseOutOfRange) {
    support::RegisterRecordingClass("Worded", 0, 8);
    HWND w = WinCreateWindow(HWND_DESKTOP, "Worded", "", 0, 0, 0, 1, 1, 0, HWND_TOP, 42, nullptr, nullptr);
    EXPECT_EQ(WinQueryWindowUShort(w, QWS_ID), 42);
    // The class has 8 extra bytes, so a ULONG at offset 4 fills exactly the last four and leaves
    // the USHORT at 0 alone.
    EXPECT_TRUE(WinSetWindowULong(w, 4, 0xDEADBEEF));
    EXPECT_TRUE(WinSetWindowUShort(w, 0, 0x1234));
    EXPECT_EQ(WinQueryWindowULong(w, 4), 0xDEADBEEFu);
    EXPECT_EQ(WinQueryWindowUShort(w, 0), 0x1234);
    // QWL_USER is a pointer of its own beside the class's bytes.
    int cookie = 0;
    EXPECT_TRUE(WinSetWindowPtr(w, QWL_USER, &cookie));
    EXPECT_EQ(WinQueryWindowPtr(w, QWL_USER), &cookie);
    EXPECT_EQ(WinQueryWindowUShort(w, 0), 0x1234);
    // The whole value has to fit: four bytes at offset 5 would end at 9, past the 8 there are.
    // Offset 8 starts beyond the end, and -7 is refused as well.
    for (SHORT bad : {SHORT(5), SHORT(8), SHORT(-7)}) {
        EXPECT_FALSE(WinSetWindowULong(w, bad, 1)) << bad;
        EXPECT_EQ(ERRORIDERROR(WinGetLastError(hab_)), PMERR_PARAMETER_OUT_OF_RANGE);
    }
}

TEST_F(DeskTest, TextIsKeptTheClassIsToldAndTheCallTraced) {
    HWND w = TopLevel(0, 0, 1, 1, 0);
    // Cleared and marked after the window is made, so the messages and calls of its creation do
    // not enter the comparisons.
    support::ClearRecorded();
    std::size_t mark = support::Trace().Mark();
    ASSERT_TRUE(WinSetWindowText(w, "Varnek - Work"));
    EXPECT_EQ(support::Recorded().Of(w).Names(), "WM_SETWINDOWPARAMS");
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinSetWindowText(" + pm::trace::Hwnd(w) + ", \"Varnek - Work\")"});
    EXPECT_EQ(WinQueryWindowTextLength(w), 13);
    char buf[7];
    // A short buffer gets what fits, terminated.
    EXPECT_EQ(WinQueryWindowText(w, sizeof buf, buf), 6);
    EXPECT_STREQ(buf, "Varnek");
    char name[8];
    EXPECT_EQ(WinQueryClassName(w, sizeof name, name), 3);
    EXPECT_STREQ(name, "Rec");
}

TEST_F(DeskTest, ShowAndEnableChangeStateOnceAndTellTheWindow) {
    HWND w = TopLevel(0, 0, 1, 1, 0);
    support::ClearRecorded();
    std::size_t mark = support::Trace().Mark();
    EXPECT_FALSE(WinIsWindowVisible(w));
    WinShowWindow(w, TRUE);
    // The repeated call changes nothing and so must send nothing; the list below has a single
    // WM_SHOW and a single WM_ENABLE.
    WinShowWindow(w, TRUE);
    EXPECT_TRUE(WinIsWindowVisible(w));
    WinEnableWindow(w, FALSE);
    WinEnableWindow(w, FALSE);
    EXPECT_FALSE(WinIsWindowEnabled(w));
    EXPECT_EQ(support::Recorded().Of(w).Only({WM_SHOW, WM_ENABLE}).Names(), "WM_SHOW WM_ENABLE");
    // Only the first traced line is checked, as later calls add their own.
    EXPECT_EQ(support::Trace().Since(mark).front(), "WinShowWindow(" + pm::trace::Hwnd(w) + ", 1)");
    // A child of a hidden window is not visible however it is styled.
    WinShowWindow(w, FALSE);
    // Visibility depends on the parents too, so the child is asked about while its parent w is
    // hidden.
    HWND child = Child(w, 1, 0, 0, 1, 1);
    EXPECT_FALSE(WinIsWindowVisible(child));
}

TEST_F(DeskTest, RelativesFollowTheZOrder) {
    HWND top = TopLevel(0, 0, 100, 100);
    HWND a = Child(top, 1, 0, 0, 10, 10);
    HWND b = Child(top, 2, 0, 0, 10, 10);  // made later: on top
    EXPECT_EQ(WinQueryWindow(top, QW_TOP, FALSE), b);
    EXPECT_EQ(WinQueryWindow(top, QW_BOTTOM, FALSE), a);
    EXPECT_EQ(WinQueryWindow(b, QW_NEXT, FALSE), a);
    EXPECT_EQ(WinQueryWindow(a, QW_PREV, FALSE), b);
    EXPECT_EQ(WinQueryWindow(a, QW_PARENT, FALSE), top);
    EXPECT_EQ(WinQueryWindow(a, QW_OWNER, FALSE), top);
    EXPECT_EQ(WinQueryWindow(top, QW_PARENT, FALSE), HWND_DESKTOP);
    EXPECT_EQ(WinWindowFromID(top, 2), b);
    EXPECT_EQ(WinWindowFromID(top, 3), 0u);
    // With SWP_ZORDER as the only flag the zero position and size are ignored, and a just rises
    // above b.
    WinSetWindowPos(a, HWND_TOP, 0, 0, 0, 0, SWP_ZORDER);
    EXPECT_EQ(WinQueryWindow(top, QW_TOP, FALSE), a);
    HWND other = TopLevel(0, 0, 10, 10);
    ASSERT_TRUE(WinSetParent(a, other, FALSE));
    EXPECT_EQ(WinQueryWindow(a, QW_PARENT, FALSE), other);
    // After the move above, other is the parent of a, so this would close a loop of parents.
    EXPECT_FALSE(WinSetParent(other, a, FALSE)) << "a window cannot go inside itself";
}

TEST_F(DeskTest, SwitchEntryIsTracedAndAnUnterminatedTitleIsCut) {
    HWND w = TopLevel(0, 0, 1, 1, 0);
    SWCNTRL entry{};
    entry.hwnd = w;
    std::strcpy(entry.szSwtitle, "Varnek");
    std::size_t mark = support::Trace().Mark();
    EXPECT_NE(WinAddSwitchEntry(&entry), 0u);
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinAddSwitchEntry(\"Varnek\", " + pm::trace::Hwnd(w) + ")"});
    // Fills the title to its last byte, leaving no zero to stop at. The traced title must end
    // after 60 characters and not run on into the memory behind it.
    std::memset(entry.szSwtitle, 'x', sizeof entry.szSwtitle);
    // A fresh mark makes front() the second entry's line and not the first's.
    mark = support::Trace().Mark();
    EXPECT_NE(WinAddSwitchEntry(&entry), 0u);
    EXPECT_EQ(support::Trace().Since(mark).front(),
              "WinAddSwitchEntry(\"" + std::string(60, 'x') + "\", " + pm::trace::Hwnd(w) + ")");
}

TEST_F(DeskTest, PointersAreSetByNameAndQueried) {
    HPOINTER wait = WinQuerySysPointer(HWND_DESKTOP, SPTR_WAIT, FALSE);
    ASSERT_NE(wait, 0u);
    std::size_t mark = support::Trace().Mark();
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, wait));
    EXPECT_EQ(WinQueryPointer(HWND_DESKTOP), wait);
    ASSERT_TRUE(WinSetPointer(HWND_DESKTOP, WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE)));
    // The trace shows pointers by their SPTR_ names, not as handles. The WinQuerySysPointer call
    // made after the mark adds no line of its own.
    EXPECT_EQ(support::Trace().Since(mark),
              (std::vector<std::string>{"WinSetPointer(HWND_DESKTOP, SPTR_WAIT)",
                                        "WinSetPointer(HWND_DESKTOP, SPTR_ARROW)"}));
    // An index that names no system pointer gives a null handle.
    EXPECT_EQ(WinQuerySysPointer(HWND_DESKTOP, 99, FALSE), 0u);
}

}  // namespace
