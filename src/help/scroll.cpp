/* WM_VSCROLL of the help client: whole lines at a time, moving the picture
   and painting only the strip that comes into view. */
#include "appstate.h"
#include "handlers.h"
#include "layout.h"

namespace {

SHORT PageStep(VOID) {
    SHORT lines = static_cast<SHORT>(helpLayout.clientHeight / helpLayout.lineHeight);
    return lines < 1 ? 1 : lines;
}

SHORT RequestedStep(USHORT command, SHORT sliderPosition) {
    switch (command) {
        case SB_LINEUP:
            return -1;
        case SB_LINEDOWN:
            return 1;
        case SB_PAGEUP:
            return static_cast<SHORT>(-PageStep());
        case SB_PAGEDOWN:
            return PageStep();
        case SB_SLIDERTRACK:
            return static_cast<SHORT>(sliderPosition - helpLayout.topLine);
        default:
            return 0;
    }
}

VOID SetSlider(VOID) {
    WinSendMsg(appState.helpScrollBar, SBM_SETPOS, MPFROMSHORT(helpLayout.topLine), MPVOID);
}

}  // namespace

MRESULT HelpScroll(HWND window, USHORT command, SHORT sliderPosition) {
    /* Without live updates the slider is set once, where the drag ended. */
    if (command == SB_SLIDERPOSITION) {
        if (!appState.liveSliderUpdate) SetSlider();
        return 0;
    }
    SHORT step = RequestedStep(command, sliderPosition);
    SHORT room = static_cast<SHORT>(helpLayout.maxTopLine - helpLayout.topLine);
    if (step > room) step = room;
    if (step < -helpLayout.topLine) step = static_cast<SHORT>(-helpLayout.topLine);
    if (step == 0) return 0;

    helpLayout.topLine = static_cast<SHORT>(helpLayout.topLine + step);
    WinScrollWindow(window, 0, static_cast<SHORT>(step * helpLayout.lineHeight), NULL, NULL, 0, NULL,
                    SW_INVALIDATERGN);
    if (appState.liveSliderUpdate || command != SB_SLIDERTRACK) SetSlider();
    WinUpdateWindow(window);
    return 0;
}
