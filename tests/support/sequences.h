// Named message sequences of the stand-in's windows, to check with Follows:
// each is what the windows it names receive, in the order they receive it,
// and sequences join with + into a longer story.
//
//   EXPECT_TRUE(support::Follows(support::Recorded().Without({WM_PAINT}),
//                                support::FrameActivation({f1, c1}, {f2, c2})));
//
// A window given as 0 is none (as when no window was active before): no
// step goes to it.  For a window the test does not record, keep the others'
// side with SeenBy.
#pragma once
#include <vector>

#include "support/recorder.h"

namespace support {

using Sequence = std::vector<Step>;
Sequence operator+(Sequence first, const Sequence& then);
// The steps of `sequence` that `hwnd` receives, to check against Recorded().Of(hwnd).
Sequence SeenBy(const Sequence& sequence, HWND hwnd);

// WM_ACTIVATE FALSE to the window that was active (naming the new one),
// then TRUE to the new one (naming the old one, 0 when there was none).
Sequence Activation(HWND from, HWND to);
// WM_SETFOCUS FALSE to the window losing the focus (naming the one that
// gets it), then TRUE to the window getting it (naming the one that lost it).
Sequence FocusChange(HWND from, HWND to);

// A frame window and its client.
struct FrameAndClient {
    HWND frame = 0, client = 0;
};
// Another frame made active: the frames are activated, the focus goes
// from one client to the other (the frames themselves get no WM_SETFOCUS).
Sequence FrameActivation(FrameAndClient from, FrameAndClient to);

// WM_CONTROL (id, code) sent to `owner` by `control`, such as the
// EN_SETFOCUS an entry field sends when it gets the focus.
Sequence ControlNotice(HWND owner, USHORT id, USHORT code, HWND control);

// What a dialog procedure receives while WinLoadDlg makes the dialog:
// WM_INITDLG (the window that will get the focus, the creation
// parameters) once its controls exist, then its activation.
Sequence DialogCreation(HWND dialog, HWND focus, ULONG params, HWND wasActive = 0);

// WinDlgBox from the dialog's and its owner's side, the owner being the
// active window with the focus.  Starting: the dialog is made and
// activated, the focus leaves the owner for the control `focus` (which
// tells the dialog `focusNotice`), the owner is disabled and the dialog
// shown.  Ending, once dismissed: the owner is activated again and gets
// the focus back, the dialog is hidden, the owner enabled and the dialog
// destroyed.  How each message came is not checked: the modal loop is the
// stand-in's own.
Sequence DlgBoxStart(HWND dialog, HWND owner, HWND focus, ULONG params, const Sequence& focusNotice = {});
Sequence DlgBoxEnd(HWND dialog, HWND owner, HWND focus, const Sequence& focusNotice = {});

// What the owner of a push button gets for a click: WM_COMMAND posted,
// with the button's id and whether the pointer pressed it.
Sequence PushButtonClick(HWND owner, USHORT id, bool byPointer);
// What the owner of a check box gets for a click: BN_CLICKED sent.
Sequence CheckBoxClick(HWND owner, USHORT id, HWND box);

// What the owner of a scroll bar gets when an arrow (or a page area) is
// pressed, held for `repeats` - 1 timer ticks and let go: `command` at
// `position` for each, then SB_ENDSCROLL, all sent as WM_VSCROLL or
// WM_HSCROLL (`message`) with the bar's id.
Sequence ScrollArrow(HWND owner, USHORT message, USHORT id, SHORT position, USHORT command, int repeats = 1);

}  // namespace support
