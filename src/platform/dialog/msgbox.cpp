// WinMessageBox: a modal box built on the dialog manager from a layout
// made in memory.
#include <string>
#include "dlgmanager.h"
#include "dlgstate.h"
#include "keys.h"
#include "msgboxlayout.h"
#include "pm_sys.h"
#include "trace/trace.h"
#include "window/class_state.h"
#include "window/internal.h"

namespace pm::dialog {
namespace {

// What one open box keeps from WM_INITDLG on: the caller's style and the buttons derived from it,
// which decide the commands that may close it.
struct BoxState {
    USHORT style = 0;
    std::vector<MessageButton> buttons;
};

using States = win::WindowState<BoxState>;

bool HasButton(const BoxState& s, USHORT id) {
    for (const auto& b : s.buttons)
        if (b.id == id) return true;
    return false;
}

// Goes through the button itself, so a key press takes the same WM_COMMAND path as a mouse click.
// Does nothing when the box has no such button.
void Press(HWND box, USHORT id) {
    HWND button = win::ChildFromId(box, id);
    if (button) WinSendMsg(button, BM_CLICK, MPFROMSHORT(FALSE), MPVOID);
}

MRESULT EXPENTRY MessageBoxProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    // Null until WM_INITDLG has made the state, so messages sent during creation must pass the
    // checks on s below.
    BoxState* s = States::Find(hwnd);
    switch (msg) {
        case WM_INITDLG: {
            auto* style = static_cast<const USHORT*>(PVOIDFROMMP(mp2));
            BoxState* made = States::Make(hwnd);
            if (!made) return MRFROMSHORT(FALSE);
            BoxState& state = *made;
            // mp2 points at a local variable of WinMessageBox, so the style is copied here rather
            // than the pointer kept.
            state.style = *style;
            state.buttons = ButtonsOf(state.style);
            if (!state.buttons.empty()) {
                std::size_t def = DefaultButtonOf(state.style, state.buttons.size());
                WinSetFocus(HWND_DESKTOP, win::ChildFromId(hwnd, state.buttons[def].id));
            }
            // TRUE tells the dialog manager that the focus has been set here and must not be moved
            // to the first control.
            return MRFROMSHORT(TRUE);
        }
        case WM_CHAR: {
            Key key = Key::From(mp1, mp2);
            // "Cancel" has no marked letter, yet c presses it.
            if (s && !key.Up() && (key.flags & KC_CHAR) && !key.Ctrl() && (key.ch == 'c' || key.ch == 'C') &&
                HasButton(*s, MBID_CANCEL)) {
                Press(hwnd, MBID_CANCEL);
                return MRFROMSHORT(TRUE);
            }
            break;
        }
        case WM_COMMAND: {
            if (!s) break;
            USHORT id = SHORT1FROMMP(mp1);
            // The source matters because the Cancel button and Esc both send DID_CANCEL. In a
            // Yes/No box Esc therefore ends here without an answer, and the box stays open.
            if (SHORT1FROMMP(mp2) != CMDSRC_PUSHBUTTON && id == DID_CANCEL) {
                // Esc or a close request: Cancel where there is one, OK in an
                // OK box, nothing otherwise.
                if (HasButton(*s, MBID_CANCEL)) WinDismissDlg(hwnd, MBID_CANCEL);
                else if ((s->style & 0x000F) == MB_OK) WinDismissDlg(hwnd, MBID_OK);
                return 0;
            }
            // Returning 0 keeps the command from WinDefDlgProc, which would dismiss the dialog
            // with any id, even one that is not a button of this box.
            if (HasButton(*s, id)) WinDismissDlg(hwnd, id);
            return 0;
        }
        case WM_ADJUSTWINDOWPOS:
            // Only a movable box follows its title bar.
            if (s && !(s->style & MB_MOVEABLE) && WinIsWindowVisible(hwnd)) {
                // Dropping only SWP_MOVE leaves sizing, ordering and showing intact. The
                // visibility test lets the box be positioned before it is first shown.
                auto* swp = static_cast<PSWP>(PVOIDFROMMP(mp1));
                if (swp) swp->fs &= static_cast<USHORT>(~SWP_MOVE);
            }
            break;
        default: break;
    }
    return WinDefDlgProc(hwnd, msg, mp1, mp2);
}

}  // namespace

}  // namespace pm::dialog

using namespace pm::dialog;

USHORT APIENTRY WinMessageBox(HWND parent, HWND owner, PCSZ text, PCSZ caption, USHORT idWindow,
                              USHORT style) {
    USHORT result = pm::trace::AsStandIn([&] {
        // A style whose low four bits name no button set fails before any window is made, since
        // such a box could not be answered.
        if (ButtonsOf(style).empty()) return static_cast<USHORT>(MBID_ERROR);
        // A null caption becomes "Error", while an empty one stays empty.
        DialogLayout layout = MessageBoxLayout(text ? text : "", caption ? caption : "Error", style,
                                               static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN)),
                                               static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CYSCREEN)));
        layout.id = idWindow;
        // Must outlive CreateDialog, which hands its address to WM_INITDLG.
        USHORT params = style;
        pm::win::OwnProcedure(MessageBoxProc);
        HWND box = CreateDialog(parent ? parent : HWND_DESKTOP, owner, MessageBoxProc, layout, &params);
        if (!box) return static_cast<USHORT>(MBID_ERROR);
        USHORT answer = WinProcessDlg(box);
        // WinDismissDlg only hides the box and ends the modal loop, so the window still has to be
        // destroyed, after the answer is taken.
        WinDestroyWindow(box);
        return answer == DID_ERROR ? static_cast<USHORT>(MBID_ERROR) : answer;
    });
    if (pm::trace::Enabled())
        pm::trace::Line("WinMessageBox(" + pm::trace::Hwnd(parent) + ", " + pm::trace::Hwnd(owner) + ", " +
                        pm::trace::Str(text) + ", " + pm::trace::Str(caption) + ", " +
                        std::to_string(idWindow) + ", " + pm::trace::Hex4(style) +
                        ") = " + std::to_string(result));
    return result;
}
