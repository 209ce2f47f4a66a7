/*
 * Gives each test its own anchor and message queue, released in reverse order, and makes the
 * windows of class "Rec" that tests act on.
 */
#include "desk.h"

namespace desk {

void RunUntilQuit() {
    QMSG q;
    while (WinGetMsg(1, &q, 0, 0, 0)) support::Dispatch(q);
}

void DeskTest::SetUp() {
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, 0u);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    ASSERT_NE(hmq_, 0u);
    support::RegisterRecordingClass("Rec");
    support::ClearRecorded();
    support::ClearReactions();
}

void DeskTest::TearDown() {
    // Reactions go first, so none left by a test can answer while the queue ends.
    support::ClearReactions();
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
}

HWND DeskTest::TopLevel(SHORT x, SHORT y, SHORT cx, SHORT cy, ULONG style) {
    return WinCreateWindow(HWND_DESKTOP, "Rec", "", style, x, y, cx, cy, 0, HWND_TOP, 0, nullptr, nullptr);
}

HWND DeskTest::Child(HWND parent, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy, ULONG style) {
    return WinCreateWindow(parent, "Rec", "", style, x, y, cx, cy, parent, HWND_TOP, id, nullptr, nullptr);
}

}  // namespace desk
