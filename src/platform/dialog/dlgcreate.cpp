// Building a dialog window from its layout.
#include "dlgmanager.h"
#include "dlgstate.h"
#include "window/internal.h"

namespace pm::dialog {
namespace {

// Turns a parsed template into a pixel layout, creates a hidden frame and its controls from that,
// and supplies the loop that waits for a modal result. CreateDialog attaches a DialogState to the
// frame first, then records the controls in layout order, which is the order the search for the
// first focus follows.
HWND FirstTabStop(const DialogState& state) {
    for (HWND c : state.controls)
        if (Focusable(c)) return c;
    return 0;
}

}  // namespace

DialogLayout LayoutFromTemplate(const WindowTemplate& dialog) {
    DialogLayout layout;
    layout.text = dialog.text;
    layout.style = dialog.style;
    layout.createFlags = dialog.createFlags;
    // The signed template id keeps its bit pattern: -1 becomes 65535.
    layout.id = static_cast<USHORT>(dialog.id);
    layout.rect = UnitsToPixels(dialog);
    for (const auto& c : dialog.children)
        layout.controls.push_back(
            {c.className, c.text, c.style, static_cast<USHORT>(c.id), UnitsToPixels(c)});
    return layout;
}

HWND ModalOwner(HWND owner) {
    if (!owner || owner == HWND_DESKTOP || !WinIsWindow(0, owner)) return owner;
    // Climbs until the next parent is the desktop or the object window: from a button inside a
    // client it goes to the client, then to the frame.
    for (HWND parent = WinQueryWindow(owner, QW_PARENT, FALSE);
         parent && parent != HWND_DESKTOP && parent != HWND_OBJECT;
         parent = WinQueryWindow(owner, QW_PARENT, FALSE))
        owner = parent;
    return owner;
}

bool Usable(HWND control) {
    // The control's own style: the dialog itself may still be hidden.
    ULONG style = WinQueryWindowULong(control, QWL_STYLE);
    return (style & WS_VISIBLE) && !(style & WS_DISABLED);
}

bool Focusable(HWND control) {
    return Usable(control) && (WinQueryWindowULong(control, QWL_STYLE) & WS_TABSTOP);
}

HWND CreateDialog(HWND parent, HWND owner, PFNWP dlgProc, const DialogLayout& layout, PVOID createParams) {
    FRAMECDATA fcd{};
    fcd.cb = sizeof fcd;
    fcd.flCreateFlags = layout.createFlags;
    fcd.idResources = layout.id;
    // Hidden until WM_INITDLG has filled it; WinProcessDlg shows it.
    HWND dialog =
        WinCreateWindow(parent, WC_FRAME, layout.text.c_str(), layout.style & ~static_cast<ULONG>(WS_VISIBLE),
                        static_cast<SHORT>(layout.rect.x), static_cast<SHORT>(layout.rect.y),
                        static_cast<SHORT>(layout.rect.cx), static_cast<SHORT>(layout.rect.cy),
                        ModalOwner(owner), HWND_TOP, layout.id, &fcd, nullptr);
    if (!dialog) return 0;
    // WinDefDlgProc looks this state up by handle and treats a window without one as an ordinary
    // window, so it must exist before the subclassing.
    DialogState* made = Dialogs::Make(dialog);
    if (!made) return 0;
    DialogState& state = *made;
    // The dialog procedure is in place before the controls are made: an
    // owner-drawn list asks it for its item height as it is created.
    state.frameProc = WinSubclassWindow(dialog, dlgProc ? dlgProc : WinDefDlgProc);
    for (const auto& c : layout.controls) {
        HWND control = WinCreateWindow(dialog, c.className.c_str(), c.text.c_str(), c.style,
                                       static_cast<SHORT>(c.rect.x), static_cast<SHORT>(c.rect.y),
                                       static_cast<SHORT>(c.rect.cx), static_cast<SHORT>(c.rect.cy), dialog,
                                       HWND_BOTTOM, c.id, nullptr, nullptr);
        if (!control) {
            // Destroying the frame also destroys the controls already made as its children.
            WinDestroyWindow(dialog);
            return 0;
        }
        state.controls.push_back(control);
    }

    HWND focus = FirstTabStop(state);
    // A TRUE reply means the dialog procedure has placed the focus itself, so it is left alone.
    if (!SHORT1FROMMR(WinSendMsg(dialog, WM_INITDLG, MPFROMHWND(focus), createParams)))
        WinSetFocus(HWND_DESKTOP, focus ? focus : dialog);
    // The dialog procedure may have destroyed the dialog during WM_INITDLG, hence the test here
    // and in the return.
    if (WinIsWindow(0, dialog) && (layout.style & WS_VISIBLE)) WinShowWindow(dialog, TRUE);
    return WinIsWindow(0, dialog) ? dialog : 0;
}

// `done` is a reference that a handler run by WinDispatchMsg can set. It is tested before each
// fetch, so a value already true takes no message.
bool RunModal(const bool& done) {
    QMSG qmsg;
    while (!done) {
        if (!win::ModalGetMsg(0, &qmsg)) return false;
        WinDispatchMsg(0, &qmsg);
    }
    return true;
}

}  // namespace pm::dialog
