/* WM_LOADTOPIC: a topic's text resource replaces the one on show. */
#include "appstate.h"
#include "handlers.h"
#include "layout.h"

namespace {
const USHORT kHelpTextType = 1024;
}

// A non-null topicText marks that a segment is held, so a second call does nothing. The entries of
// helpLayout.lines point into the freed segment until WrapHelpText runs again.
VOID FreeTopicText(VOID) {
    if (!appState.topicText) return;
    DosFreeSeg(appState.topicSelector);
    appState.topicText = NULL;
    appState.topicSelector = 0;
    appState.topicTextSize = 0;
}

MRESULT HelpLoadTopic(HWND window, USHORT topic) {
    FreeTopicText();
    SEL selector = 0;
    if (DosGetResource(0, kHelpTextType, topic, &selector) != NO_ERROR) {
        /* Closes as if the user had; the window is gone after this. */
        WinSendMsg(appState.helpClientWindow, WM_CLOSE, MPVOID, MPVOID);
        return 0;
    }
    ULONG size = 0;
    DosSizeSeg(selector, &size);
    appState.topicSelector = selector;
    appState.topicText = static_cast<const UCHAR *>(MAKEP(selector, 0));
    appState.topicTextSize = appState.topicText ? size : 0;

    WrapHelpText(appState.topicText, appState.topicTextSize, helpLayout.wrapWidth,
                 helpLayout.charWidths, helpLayout.lines, &helpLayout.lineCount);
    WinInvalidateRect(window, NULL, FALSE);
    // Needs the lineCount the wrapping has just set: 40 lines in a client 200 high, at a
    // lineHeight of 16, show 12 whole lines and give 28.
    helpLayout.maxTopLine = HelpMaxTopLine();
    helpLayout.topLine = 0;
    SetHelpScrollBar();
    return 0;
}
