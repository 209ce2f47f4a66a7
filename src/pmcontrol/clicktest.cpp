/* CLICKTESTWNDPROC: the double-click test area.  Two presses count as a
   double click when the second comes within the interval being edited,
   whatever the live interval is, so it answers before anything is applied. */
#include <stdio.h>

#include "panel.h"

static ULONG lastPress;
static BOOL pressed; /* a first press waits for its second */

static MRESULT OnPaint(HWND window) {
    RECTL r;
    HPS ps = BeginRgbPaint(window, &r);
    SunkenField(ps, &r);
    OutlineBox(ps, r.xLeft + 1, r.yBottom + 1, r.xRight - 1, r.yTop - 1, 1,
               LiveColour(SYSCLR_WINDOWFRAME));
    CHAR verdict[48];
    WinQueryWindowText(window, sizeof verdict, verdict);
    DrawTextCentred(ps, r.xLeft, r.yBottom, r.xRight, r.yTop,
                    verdict[0] ? verdict : "Double-click here to test",
                    LiveColour(SYSCLR_WINDOWTEXT));
    WinEndPaint(ps);
    return 0;
}

/* The system's own double click (at the live interval) is one more press
   here.  The verdict is the window's text. */
static MRESULT OnPress(HWND window) {
    CHAR verdict[48];
    ULONG now = WinGetCurrentTime(panel.anchorBlock);
    ULONG apart = now - lastPress;
    if (pressed && apart <= (ULONG)panel.edited.values[VALUE_DBLCLK]) {
        snprintf(verdict, sizeof verdict, "Double click (%lu ms)", (unsigned long)apart);
        pressed = FALSE;
    } else {
        snprintf(verdict, sizeof verdict, "%s", pressed ? "Two clicks: too slow" : "One click");
        pressed = TRUE;
    }
    lastPress = now;
    WinSetWindowText(window, verdict);
    WinInvalidateRect(window, NULL, FALSE);
    return MRFROMSHORT(TRUE);
}

MRESULT EXPENTRY CLICKTESTWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_PAINT:
            return OnPaint(window);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            return OnPress(window);
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}
