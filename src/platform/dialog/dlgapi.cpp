// The public dialog calls: loading a template, the modal loop, dismissal
// and the item helpers.
#include <string>
#include "dlgmanager.h"
#include "dlgstate.h"
#include "errors/errors.h"
#include "pm_kernel.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::dialog {
namespace {

// Yields nothing both when the resource cannot be had and when it does not parse. The segment is
// freed in either parse outcome, so the caller has nothing to release.
std::optional<WindowTemplate> LoadTemplate(HMODULE hmod, USHORT id) {
    SEL sel = 0;
    if (DosGetResource(hmod, RT_DIALOG, id, &sel) != NO_ERROR) return std::nullopt;
    ULONG size = 0;
    DosSizeSeg(sel, &size);
    auto parsed = ParseDialogTemplate(static_cast<const unsigned char*>(MAKEP(sel, 0)), size);
    DosFreeSeg(sel);
    return parsed;
}

}  // namespace

}  // namespace pm::dialog

using namespace pm::dialog;

// A missing and a malformed template both report PMERR_RESOURCE_NOT_FOUND. The dialog is only
// created here; WinProcessDlg shows it and runs its loop.
HWND APIENTRY WinLoadDlg(HWND parent, HWND owner, PFNWP dlgProc, HMODULE hmod, USHORT idDlg,
                         PVOID createParams) {
    pm::trace::StandIn side;
    auto dialog = LoadTemplate(hmod, idDlg);
    if (!dialog) {
        pm::errors::Set(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    HWND hwnd = CreateDialog(parent, owner, dlgProc, LayoutFromTemplate(*dialog), createParams);
    if (!hwnd) pm::errors::Set(PMERR_INVALID_PARAMETER);
    return hwnd;
}

// Blocks until the dialog is dismissed, with its owner disabled meanwhile. The dialog is not
// destroyed here; that is left to the caller, as WinDlgBox does.
USHORT APIENTRY WinProcessDlg(HWND hwndDlg) {
    pm::trace::StandIn side;
    DialogState* state = Dialogs::Find(hwndDlg);
    if (!state) {
        pm::errors::Set(PMERR_INVALID_HWND);
        return DID_ERROR;
    }
    HWND owner = WinQueryWindow(hwndDlg, QW_OWNER, FALSE);
    bool ownerOwned = owner && owner != HWND_DESKTOP && WinIsWindow(0, owner);
    // Remembered so that an owner that was already disabled is not enabled at the end.
    bool ownerWasEnabled = ownerOwned && WinIsWindowEnabled(owner);
    if (ownerWasEnabled) WinEnableWindow(owner, FALSE);

    // WinDismissDlg may have been called before this point, for instance while the dialog was
    // being created. Then nothing is shown and the stored result is returned.
    if (!state->dismissed) {
        // Read before showing and activating, since either may move the focus.
        HWND focus = WinQueryFocus(HWND_DESKTOP, FALSE);
        WinShowWindow(hwndDlg, TRUE);
        WinSetActiveWindow(HWND_DESKTOP, hwndDlg);
        // Activation may move the focus to the frame; keep the control
        // WM_INITDLG left it on.
        if (focus && focus != WinQueryFocus(HWND_DESKTOP, FALSE) && WinIsWindow(0, focus))
            WinSetFocus(HWND_DESKTOP, focus);
        if (!RunModal(state->dismissed)) {
            // No message can be had (the program is quitting): give up.
            state = Dialogs::Find(hwndDlg);
            // Looked up again because the dialog may have been destroyed while the loop ran,
            // leaving the old pointer dangling.
            if (state) {
                state->dismissed = true;
                state->result = DID_ERROR;
            }
        }
    }
    state = Dialogs::Find(hwndDlg);  // the dialog may have gone meanwhile
    USHORT result = state ? state->result : DID_ERROR;
    // Cleared so that the same dialog can be processed again; otherwise a second call would return
    // the old result at once.
    if (state) state->dismissed = false;

    // The owner may have been destroyed during the loop, so it is tested again. It is enabled
    // before it is activated, so that it can take input when it becomes active.
    if (ownerWasEnabled && WinIsWindow(0, owner)) WinEnableWindow(owner, TRUE);
    if (ownerOwned && WinIsWindow(0, owner)) WinSetActiveWindow(HWND_DESKTOP, owner);
    return result;
}

// Records the answer and hides the window, but does not destroy it: WinProcessDlg still has to
// read the result from its state.
BOOL APIENTRY WinDismissDlg(HWND hwndDlg, USHORT result) {
    pm::trace::StandIn side;  // hiding the dialog is its own doing
    DialogState* state = Dialogs::Find(hwndDlg);
    if (!state) {
        pm::errors::Set(PMERR_INVALID_HWND);
        return FALSE;
    }
    state->dismissed = true;
    state->result = result;
    WinShowWindow(hwndDlg, FALSE);
    return TRUE;
}

USHORT APIENTRY WinDlgBox(HWND parent, HWND owner, PFNWP dlgProc, HMODULE hmod, USHORT idDlg,
                          PVOID createParams) {
    USHORT result = pm::trace::AsStandIn([&] {
        HWND dialog = WinLoadDlg(parent, owner, dlgProc, hmod, idDlg, createParams);
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        if (!dialog) return static_cast<USHORT>(DID_ERROR);
        USHORT answer = WinProcessDlg(dialog);
        WinDestroyWindow(dialog);
        return answer;
    });
    // Written after the box has closed, because the line includes the answer.
    if (pm::trace::Enabled())
        pm::trace::Line("WinDlgBox(" + pm::trace::Hwnd(parent) + ", " + pm::trace::Hwnd(owner) + ", " +
                        std::to_string(hmod) + ", " + std::to_string(idDlg) +
                        ") = " + std::to_string(result));
    return result;
}

MRESULT APIENTRY WinSendDlgItemMsg(HWND hwndDlg, USHORT id, USHORT msg, MPARAM mp1, MPARAM mp2) {
    HWND item = WinWindowFromID(hwndDlg, id);
    // A missing item gives 0, which the caller cannot tell from an item that answered 0.
    return item ? WinSendMsg(item, msg, mp1, mp2) : 0;
}

BOOL APIENTRY WinSetDlgItemText(HWND hwndDlg, USHORT id, PCSZ text) {
    HWND item = WinWindowFromID(hwndDlg, id);
    return item ? WinSetWindowText(item, text) : FALSE;
}

USHORT APIENTRY WinQueryDlgItemText(HWND hwndDlg, USHORT id, SHORT cchBufferMax, PSZ buffer) {
    HWND item = WinWindowFromID(hwndDlg, id);
    if (!item) {
        // Leaves the caller an empty string instead of old contents, provided that there is room
        // for the terminator.
        if (buffer && cchBufferMax > 0) buffer[0] = '\0';
        return 0;
    }
    return static_cast<USHORT>(WinQueryWindowText(item, cchBufferMax, buffer));
}
