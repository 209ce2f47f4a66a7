/* HELPWNDPROC, the window procedure of the help client "HelpText". */
#include "appstate.h"
#include "handlers.h"
#include "help.h"
#include "layout.h"

namespace {

MRESULT HelpDestroy(VOID) {
    FreeTopicText();
    return 0;
}

/* Closing the help window never ends the program: no WM_QUIT here. */
MRESULT HelpClose(VOID) {
    appState.helpWindowOpen = FALSE;
    WinDestroyWindow(appState.helpFrameWindow);
    return 0;
}

MRESULT HelpColorChange(VOID) {
    QueryHelpColors(appState.helpColors);
    return 0;
}

/* Whether the frame is maximized after this change.  A change that neither
   moves, sizes, maximizes nor restores (bringing it to the top) leaves it. */
MRESULT HelpAdjustPosition(const SWP *swp) {
    const USHORT placing = SWP_MOVE | SWP_SIZE | SWP_MAXIMIZE | SWP_RESTORE | SWP_MINIMIZE;
    if (swp && (swp->fs & placing)) appState.helpMaximized = (swp->fs & SWP_MAXIMIZE) ? 1 : 0;
    return 0;
}

/* Only the virtual key counts, so a key's release acts like its press. */
MRESULT HelpChar(HWND window, MPARAM mp1, MPARAM mp2) {
    switch (SHORT2FROMMP(mp2)) {
        case VK_UP:
        case VK_DOWN:
        case VK_PAGEUP:
        case VK_PAGEDOWN:
            return WinSendMsg(appState.helpScrollBar, WM_CHAR, mp1, mp2);
        case VK_ESC:
        case VK_F3:
            WinSendMsg(appState.helpClientWindow, WM_CLOSE, MPVOID, MPVOID);
            return MRFROMSHORT(TRUE);
        default:
            return WinDefWindowProc(window, WM_CHAR, mp1, mp2);
    }
}

}  // namespace

MRESULT EXPENTRY HELPWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_CREATE:
            return HelpCreate(window);
        case WM_DESTROY:
            return HelpDestroy();
        case WM_MOVE:
            SaveHelpGeometry();
            return 0;
        case WM_SIZE:
            return HelpSize(static_cast<SHORT>(SHORT1FROMMP(mp2)), static_cast<SHORT>(SHORT2FROMMP(mp2)));
        case WM_PAINT:
            return HelpPaint(window);
        case WM_VSCROLL:
            return HelpScroll(window, SHORT2FROMMP(mp2), static_cast<SHORT>(SHORT1FROMMP(mp2)));
        case WM_CLOSE:
            return HelpClose();
        case WM_SYSCOLORCHANGE:
            return HelpColorChange();
        case WM_ADJUSTWINDOWPOS:
            return HelpAdjustPosition(static_cast<const SWP *>(PVOIDFROMMP(mp1)));
        case WM_CHAR:
            return HelpChar(window, mp1, mp2);
        case WM_LOADTOPIC:
            return HelpLoadTopic(window, SHORT1FROMMP(mp1));
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}
