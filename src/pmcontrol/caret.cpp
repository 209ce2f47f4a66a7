/* CARETWNDPROC: a sample caret that blinks at the rate being edited (0
   keeps it steady), beside the entry field that sets it. */
#include "panel.h"

#define BLINK_TIMER 1

// The blink phase, shared by every window of this class: OnTimer flips it and OnPaint reads it.
static BOOL caretShown = TRUE;

static VOID StartBlinking(HWND window) {
    // Stopping first lets a changed rate take effect, and at rate 0 leaves no timer running.
    // Resetting the phase keeps a steady caret from being stuck in its hidden half.
    WinStopTimer(panel.anchorBlock, window, BLINK_TIMER);
    caretShown = TRUE;
    LONG rate = panel.edited.values[VALUE_BLINK];
    if (rate > 0) WinStartTimer(panel.anchorBlock, window, BLINK_TIMER, (USHORT)rate);
    WinInvalidateRect(window, NULL, FALSE);
}

static MRESULT OnPaint(HWND window) {
    RECTL r;
    HPS ps = BeginRgbPaint(window, &r);
    SunkenField(ps, &r);
    if (caretShown) {
        LONG x = (r.xLeft + r.xRight) / 2;
        // The bar is two pixels wide about the middle and stops three short of the top and bottom:
        // in a field from 0 to 40 it spans 19 to 21.
        FillBox(ps, x - 1, r.yBottom + 3, x + 1, r.yTop - 3, LiveColour(SYSCLR_WINDOWTEXT));
    }
    WinEndPaint(ps);
    return 0;
}

static MRESULT OnTimer(HWND window, MPARAM mp1) {
    // Only this control's own timer flips the caret; other ids get the default handling.
    if (SHORT1FROMMP(mp1) != BLINK_TIMER) return WinDefWindowProc(window, WM_TIMER, mp1, 0);
    caretShown = !caretShown;
    WinInvalidateRect(window, NULL, FALSE);
    return 0;
}

MRESULT EXPENTRY CARETWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_CREATE:
        case PM_INTERVALCHANGED:
            StartBlinking(window);
            return 0;
        case WM_PAINT:
            return OnPaint(window);
        case WM_TIMER:
            return OnTimer(window, mp1);
        case WM_DESTROY:
            WinStopTimer(panel.anchorBlock, window, BLINK_TIMER);
            return 0;
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}
