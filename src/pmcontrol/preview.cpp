/* PREVIEWWNDPROC: the desktop's picture of the scheme being edited, drawn
   by the desktop itself (PmDrawSchemePreview) in the edited colours and
   border width, not the live ones, and outlined in the live frame colour as
   a control of this dialog. */
#include "panel.h"

static MRESULT OnPaint(HWND window) {
    RECTL all;
    HPS ps = BeginRgbPaint(window, &all);
    SCHEMEPREVIEW scheme;
    for (int i = 0; i < COLOUR_COUNT; i++) scheme.alColor[i] = panel.edited.colours[i];
    scheme.lBorderWidth = panel.edited.values[VALUE_BORDER];
    PmDrawSchemePreview(ps, &all, &scheme);
    OutlineBox(ps, all.xLeft, all.yBottom, all.xRight, all.yTop, 1, LiveColour(SYSCLR_WINDOWFRAME));
    WinEndPaint(ps);
    return 0;
}

MRESULT EXPENTRY PREVIEWWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_PAINT:
            return OnPaint(window);
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}
