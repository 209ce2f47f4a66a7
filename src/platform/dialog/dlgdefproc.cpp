// WinDefDlgProc: the keyboard interface of every dialog, and dismissal by
// command.
#include <algorithm>
#include <string>
#include "dlgmanager.h"
#include "dlgstate.h"
#include "frame/frame.h"
#include "gfx/mnemonic.h"
#include "groups.h"
#include "keys.h"
#include "trace/trace.h"
#include "window/class_table.h"

namespace pm::dialog {
namespace {

// The control that holds the focus, or is the focus window's ancestor.
int FocusIndex(const DialogState& state) {
    for (HWND f = WinQueryFocus(HWND_DESKTOP, FALSE); f && f != HWND_DESKTOP;
         f = WinQueryWindow(f, QW_PARENT, FALSE))
        for (std::size_t i = 0; i < state.controls.size(); ++i)
            if (state.controls[i] == f) return static_cast<int>(i);
    return -1;
}

// Tab into a group of radio buttons lands on the checked one.
HWND TabTarget(HWND c) {
    HWND checked = IsRadio(c) ? CheckedRadio(c) : 0;
    return checked && Usable(checked) ? checked : c;
}

// The focus moved by the keyboard (Tab, Shift+Tab, a label's mnemonic).
// An entry field reached so has its whole text selected, so what is typed
// replaces it; selected before the focus comes, so that the owner, told
// by EN_SETFOCUS, may still choose another selection.  A click places
// the cursor instead, and a dialog's first focus is the program's to set.
void FocusByKey(HWND c) {
    if (Answers(c, pm::win::kDialogEntryField)) WinSendMsg(c, EM_SETSEL, MPFROM2SHORT(0, 0xFFFF), MPVOID);
    WinSetFocus(HWND_DESKTOP, c);
}

void MoveFocus(const DialogState& state, int step) {
    int n = static_cast<int>(state.controls.size());
    if (n == 0) return;
    int at = FocusIndex(state);
    if (at < 0) at = step > 0 ? n - 1 : 0;
    for (int i = 1; i <= n; ++i) {
        HWND c = state.controls[((at + step * i) % n + n) % n];
        if (Focusable(c)) {
            FocusByKey(TabTarget(c));
            return;
        }
    }
}

// The arrow keys move to the next usable control of the focus's group,
// round at its ends; an auto radio button moved to is checked as well.
bool MoveInGroup(const DialogState& state, int step) {
    int at = FocusIndex(state);
    if (at < 0) return false;
    std::vector<HWND> group = GroupOf(state.controls[at]);
    int n = static_cast<int>(group.size());
    int here = static_cast<int>(std::find(group.begin(), group.end(), state.controls[at]) - group.begin());
    for (int i = 1; i < n; ++i) {
        HWND c = group[((here + step * i) % n + n) % n];
        if (!Usable(c)) continue;
        WinSetFocus(HWND_DESKTOP, c);
        if (IsRadio(c) && ButtonKind(c) == BS_AUTORADIOBUTTON)
            WinSendMsg(c, BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
        return true;
    }
    return false;
}

bool IsPushButton(HWND w) { return IsButtonClass(w) && ButtonKind(w) == BS_PUSHBUTTON; }

bool IsMnemonicText(HWND w) {
    const ULONG style = WinQueryWindowULong(w, QWL_STYLE);
    return Answers(w, pm::win::kDialogStatic) && (style & 0xFF) == SS_TEXT && (style & DT_MNEMONIC);
}

// A text's mnemonic gives the focus to the first tab stop after it, the
// way a label names the field it stands before.
void FocusAfter(const DialogState& state, std::size_t label) {
    for (std::size_t i = label + 1; i < state.controls.size(); ++i)
        if (Focusable(state.controls[i])) {
            FocusByKey(TabTarget(state.controls[i]));
            return;
        }
}

// Enter presses the push button that has the focus, else the default one;
// a dialog without either gets DID_OK.
void PressDefault(HWND dialog, const DialogState& state) {
    int at = FocusIndex(state);
    if (at >= 0 && IsPushButton(state.controls[at])) {
        WinSendMsg(state.controls[at], BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
        return;
    }
    for (HWND c : state.controls)
        if (IsPushButton(c) && (WinQueryWindowULong(c, QWL_STYLE) & BS_DEFAULT) && Usable(c)) {
            WinSendMsg(c, BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
            return;
        }
    WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_OK), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
}

bool PressMnemonic(const DialogState& state, unsigned char ch) {
    for (std::size_t i = 0; i < state.controls.size(); ++i) {
        HWND c = state.controls[i];
        const bool label = IsMnemonicText(c);
        if (!Usable(c) || (!label && !IsButtonClass(c))) continue;
        char text[256] = {};
        WinQueryWindowText(c, sizeof text, text);
        if (!gfx::MnemonicMatches(text, ch)) continue;
        if (label) {
            FocusAfter(state, i);
        } else {
            WinSetFocus(HWND_DESKTOP, c);
            WinSendMsg(c, BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
        }
        return true;
    }
    return false;
}

MRESULT DialogChar(HWND dialog, const DialogState& state, const Key& key) {
    if (key.Up()) return MRFROMSHORT(FALSE);
    if (key.Virtual(VK_BACKTAB) || (key.Virtual(VK_TAB) && key.Shift())) {
        MoveFocus(state, -1);
    } else if (key.Virtual(VK_TAB)) {
        MoveFocus(state, +1);
    } else if (key.Enter()) {
        PressDefault(dialog, state);
    } else if (key.Virtual(VK_UP) || key.Virtual(VK_LEFT)) {
        return MRFROMSHORT(MoveInGroup(state, -1));
    } else if (key.Virtual(VK_DOWN) || key.Virtual(VK_RIGHT)) {
        return MRFROMSHORT(MoveInGroup(state, +1));
    } else if (key.Virtual(VK_ESC)) {
        WinPostMsg(dialog, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    } else if ((key.flags & KC_CHAR) && !key.Ctrl() && key.ch > ' ' && key.ch <= 0xFF) {
        return MRFROMSHORT(PressMnemonic(state, static_cast<unsigned char>(key.ch)));
    } else {
        return MRFROMSHORT(FALSE);  // keys no control uses have no effect
    }
    return MRFROMSHORT(TRUE);
}

}  // namespace

}  // namespace pm::dialog

using namespace pm::dialog;

MRESULT APIENTRY WinDefDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    pm::trace::StandIn side;
    DialogState* state = Dialogs::Find(hwnd);
    if (!state) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    switch (msg) {
        case WM_INITDLG: return MRFROMSHORT(FALSE);
        case WM_CHAR: {
            if (pm::frame::IsTracking(hwnd)) break;  // the frame is being moved or sized
            const MRESULT used = DialogChar(hwnd, *state, Key::From(mp1, mp2));
            // The keys no control uses that open a frame's system menu
            // (Alt+Space, F10 or a lone Alt) open the dialog's, if it has one.
            MRESULT result = 0;
            if (!SHORT1FROMMR(used) && pm::frame::FrameKey(hwnd, mp1, mp2, &result)) return result;
            return used;
        }
        case WM_COMMAND: WinDismissDlg(hwnd, SHORT1FROMMP(mp1)); return 0;
        case WM_CONTROL: return 0;
        case WM_SYSCOMMAND:
            if (SHORT1FROMMP(mp1) != SC_CLOSE) break;
            [[fallthrough]];
        case WM_CLOSE:
            WinPostMsg(hwnd, WM_COMMAND, MPFROMSHORT(DID_CANCEL), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
            return 0;
        case WM_DESTROY: {
            PFNWP frameProc = state->frameProc;
            Dialogs::Drop(hwnd);  // what comes after is the frame's
            return frameProc ? frameProc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
        }
        default: break;
    }
    return state->frameProc ? state->frameProc(hwnd, msg, mp1, mp2) : WinDefWindowProc(hwnd, msg, mp1, mp2);
}
