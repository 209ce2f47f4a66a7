/* Opening the help window for a topic, or giving the open one a new topic. */
#include "appstate.h"
#include "geometry.h"
#include "help.h"
#include "title.h"

namespace {

const ULONG kHelpFrameFlags = FCF_TITLEBAR | FCF_SYSMENU | FCF_SIZEBORDER | FCF_MAXBUTTON |
                              FCF_VERTSCROLL;
const USHORT kShowFlags = SWP_SIZE | SWP_MOVE | SWP_ZORDER | SWP_SHOW | SWP_ACTIVATE;

VOID LoadTopic(USHORT topic) {
    WinSendMsg(appState.helpFrameWindow, WM_LOADTOPIC, MPFROM2SHORT(topic, 0), MPVOID);
}

VOID ShowInOpenWindow(USHORT topic) {
    LoadTopic(topic);
    /* The topic may have closed the window: nothing is left to activate. */
    if (appState.helpWindowOpen) WinSetActiveWindow(HWND_DESKTOP, appState.helpFrameWindow);
}

/* A frame that could not be made leaves no window open, so that the next
   request tries again. */
VOID ShowInNewWindow(USHORT topic) {
    appState.helpWindowOpen = TRUE;
    ULONG flags = kHelpFrameFlags;
    appState.helpFrameWindow = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "HelpText",
                                                  HELP_TITLE, 0, 0, 0,
                                                  &appState.helpClientWindow);
    if (!appState.helpFrameWindow) {
        appState.helpWindowOpen = FALSE;
        return;
    }
    LoadTopic(topic);
    if (!appState.helpWindowOpen) return;
    if (appState.helpGeometry.cx == 0) appState.helpGeometry = FirstHelpGeometry();
    USHORT show = kShowFlags;
    if (appState.helpMaximized) show |= SWP_MAXIMIZE;
    const HelpGeometry &g = appState.helpGeometry;
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, g.x, g.y, g.cx, g.cy, show);
}

}  // namespace

VOID ShowHelp(USHORT topic) {
    if (appState.helpWindowOpen)
        ShowInOpenWindow(topic);
    else
        ShowInNewWindow(topic);
}
