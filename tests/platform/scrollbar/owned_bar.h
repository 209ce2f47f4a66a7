// What the scroll bar tests set up alike: a bar of the test's own in a
// recording owner window (see CreateOwner), ranging over 0..40 at 0, with
// what making it sent already cleared from the recording.
#pragma once
#include <utility>
#include <vector>
#include "desk.h"
#include "scrollbar/scroll_bar.h"

namespace menutest {

class OwnedBar {
protected:
    // In SetUp: a fatal failure when the bar cannot be made.
    void MakeBar(ULONG style, const RECTL& place, USHORT id);
    // In TearDown: the owner and its bar go, and what that posted is taken.
    void DestroyBar();

    SHORT Pos() const { return static_cast<SHORT>(SHORT1FROMMR(WinSendMsg(sb, SBM_QUERYPOS, 0, 0))); }
    void Tick() const { WinSendMsg(sb, WM_TIMER, MPFROMSHORT(pm::scrollbar::kRepeatTimer), 0); }
    pm::scrollbar::ScrollGeometry Geometry() const { return pm::scrollbar::GeometryOf(sb); }
    // (position, command) of every `message` the owner got from the bar.
    std::vector<std::pair<SHORT, USHORT>> Reports(USHORT message) const {
        return ScrollReports(owner, id_, message);
    }

    HWND owner = 0, sb = 0;

private:
    USHORT id_ = 0;
};

}  // namespace menutest
