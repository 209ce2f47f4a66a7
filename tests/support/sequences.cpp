#include "support/sequences.h"

#include <algorithm>

namespace support {
namespace {

ULONG Pair(USHORT low, USHORT high) { return LONGFROMMP(MPFROM2SHORT(low, high)); }

// A step of a window the test may not record: none when `hwnd` is 0.
Sequence To(HWND hwnd, USHORT msg, unsigned flags, ULONG mp1, ULONG mp2) {
    if (!hwnd) return {};
    return {{msg, flags | hasMp1 | hasMp2, mp1, mp2, hwnd}};
}

// Steps whose way of coming is not checked.
Sequence Unchecked(Sequence steps) {
    for (Step& s : steps) s.flags &= ~(sent | posted);
    return steps;
}

}  // namespace

Sequence operator+(Sequence first, const Sequence& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

Sequence SeenBy(const Sequence& sequence, HWND hwnd) {
    Sequence out;
    std::copy_if(sequence.begin(), sequence.end(), std::back_inserter(out),
                 [hwnd](const Step& s) { return s.hwnd == hwnd; });
    return out;
}

Sequence Activation(HWND from, HWND to) {
    return To(from, WM_ACTIVATE, sent, FALSE, to) + To(to, WM_ACTIVATE, sent, TRUE, from);
}

Sequence FocusChange(HWND from, HWND to) {
    return To(from, WM_SETFOCUS, sent, to, FALSE) + To(to, WM_SETFOCUS, sent, from, TRUE);
}

Sequence FrameActivation(FrameAndClient from, FrameAndClient to) {
    return Activation(from.frame, to.frame) + FocusChange(from.client, to.client);
}

Sequence ControlNotice(HWND owner, USHORT id, USHORT code, HWND control) {
    return To(owner, WM_CONTROL, sent, Pair(id, code), control);
}

Sequence DialogCreation(HWND dialog, HWND focus, ULONG params, HWND wasActive) {
    return To(dialog, WM_INITDLG, 0, focus, params) + Activation(wasActive, dialog);
}

// The modal loop that calls the dialog procedure is the stand-in's own,
// so these leave how each message came unchecked.
Sequence DlgBoxStart(HWND dialog, HWND owner, HWND focus, ULONG params, const Sequence& focusNotice) {
    // The focused control is not recorded: only the owner's side of the change.
    return Unchecked(DialogCreation(dialog, focus, params, owner) + SeenBy(FocusChange(owner, focus), owner) +
                     focusNotice + To(owner, WM_ENABLE, 0, FALSE, 0) + To(dialog, WM_SHOW, 0, TRUE, 0));
}

Sequence DlgBoxEnd(HWND dialog, HWND owner, HWND focus, const Sequence& focusNotice) {
    return Unchecked(Activation(dialog, owner) + focusNotice + SeenBy(FocusChange(focus, owner), owner) +
                     To(dialog, WM_SHOW, 0, FALSE, 0) + To(owner, WM_ENABLE, 0, TRUE, 0) +
                     To(dialog, WM_DESTROY, 0, 0, 0));
}

Sequence PushButtonClick(HWND owner, USHORT id, bool byPointer) {
    return To(owner, WM_COMMAND, posted, id, Pair(CMDSRC_PUSHBUTTON, byPointer ? TRUE : FALSE));
}

Sequence CheckBoxClick(HWND owner, USHORT id, HWND box) { return ControlNotice(owner, id, BN_CLICKED, box); }

Sequence ScrollArrow(HWND owner, USHORT message, USHORT id, SHORT position, USHORT command, int repeats) {
    Sequence out;
    for (int i = 0; i < repeats; ++i) out = out + To(owner, message, sent, id, Pair(position, command));
    return out + To(owner, message, sent, id, Pair(position, SB_ENDSCROLL));
}

}  // namespace support
