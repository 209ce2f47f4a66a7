/*
 * Creates a scroll bar whose parent and owner are one window, so that destroying that window takes
 * the bar with it.
 */
#include "owned_bar.h"

#include <gtest/gtest.h>

namespace menutest {

void OwnedBar::MakeBar(ULONG style, const RECTL& place, USHORT id) {
    support::TheDesk().Hab();
    id_ = id;
    owner = CreateOwner();
    sb = WinCreateWindow(owner, WC_SCROLLBAR, "", style | WS_VISIBLE, place.xLeft, place.yBottom,
                         place.xRight - place.xLeft, place.yTop - place.yBottom, owner, HWND_TOP, id, nullptr,
                         nullptr);
    ASSERT_NE(sb, 0u);
    WinSendMsg(sb, SBM_SETSCROLLBAR, MPFROMSHORT(0), MPFROM2SHORT(0, 40));
    // Deliver what creation posted first, or it would land in the recording after the clear.
    support::Pump();
    support::ClearRecorded();
}

void OwnedBar::DestroyBar() {
    WinDestroyWindow(owner);
    support::Pump();
}

}  // namespace menutest
