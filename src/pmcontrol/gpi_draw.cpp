/* Drawing helpers over the GPI: boxes, outlines, bevels and text in RGB
   colours, for the Control Panel's own windows (the desktop draws the
   preview's picture itself). */
#include <string.h>

#include "panel.h"

VOID UseRgb(HPS ps) { GpiCreateLogColorTable(ps, 0, LCOLF_RGB, 0, 0, NULL); }

HPS BeginRgbPaint(HWND window, PRECTL whole) {
    HPS ps = WinBeginPaint(window, 0, NULL);
    UseRgb(ps);
    WinQueryWindowRect(window, whole);
    return ps;
}

VOID FillBox(HPS ps, LONG x0, LONG y0, LONG x1, LONG y1, LONG rgb) {
    RECTL box = {x0, y0, x1, y1};
    WinFillRect(ps, &box, rgb);
}

/* `width` pixels inside the box's edges. */
VOID OutlineBox(HPS ps, LONG x0, LONG y0, LONG x1, LONG y1, LONG width, LONG rgb) {
    FillBox(ps, x0, y0, x1, y0 + width, rgb);
    FillBox(ps, x0, y1 - width, x1, y1, rgb);
    FillBox(ps, x0, y0, x0 + width, y1, rgb);
    FillBox(ps, x1 - width, y0, x1, y1, rgb);
}

/* Light along the top and left, dark along the bottom and right. */
static VOID Bevel(HPS ps, LONG x0, LONG y0, LONG x1, LONG y1, LONG light, LONG dark) {
    FillBox(ps, x0, y1 - 1, x1, y1, light);
    FillBox(ps, x0, y0, x0 + 1, y1, light);
    FillBox(ps, x0, y0, x1, y0 + 1, dark);
    FillBox(ps, x1 - 1, y0, x1, y1, dark);
}

VOID SunkenField(HPS ps, const RECTL *r) {
    FillBox(ps, r->xLeft, r->yBottom, r->xRight, r->yTop, LiveColour(SYSCLR_WINDOW));
    Bevel(ps, r->xLeft, r->yBottom, r->xRight, r->yTop, LiveColour(SYSCLR_BUTTONDARK),
          LiveColour(SYSCLR_BUTTONLIGHT));
}

static LONG TextWidth(HPS ps, PCSZ text) {
    LONG widths[256];
    GpiQueryWidthTable(ps, 0, 256, widths);
    LONG total = 0;
    for (const UCHAR *p = (const UCHAR *)text; *p; p++) total += widths[*p];
    return total;
}

static VOID DrawText(HPS ps, LONG x, LONG y, PCSZ text, LONG rgb) {
    POINTL at = {x, y};
    GpiSetColor(ps, rgb);
    GpiCharStringAt(ps, &at, (LONG)strlen(text), (PCH)text);
}

/* Centred in the box, the baseline placed so the letters sit in its middle. */
VOID DrawTextCentred(HPS ps, LONG x0, LONG y0, LONG x1, LONG y1, PCSZ text, LONG rgb) {
    FONTMETRICS metrics;
    GpiQueryFontMetrics(ps, sizeof metrics, &metrics);
    LONG height = metrics.lMaxAscender + metrics.lMaxDescender;
    LONG x = x0 + (x1 - x0 - TextWidth(ps, text)) / 2;
    LONG y = y0 + (y1 - y0 - height) / 2 + metrics.lMaxDescender;
    DrawText(ps, x, y, text, rgb);
}

LONG LineHeight(HPS ps) {
    FONTMETRICS metrics;
    GpiQueryFontMetrics(ps, sizeof metrics, &metrics);
    return metrics.lMaxBaselineExt;
}

/* From x, the line centred between y0 and y1 as a list box centres its rows. */
VOID DrawTextInRow(HPS ps, LONG x, LONG y0, LONG y1, PCSZ text, LONG rgb) {
    FONTMETRICS metrics;
    GpiQueryFontMetrics(ps, sizeof metrics, &metrics);
    DrawText(ps, x, y0 + (y1 - y0 - metrics.lMaxBaselineExt) / 2 + metrics.lMaxDescender, text,
             rgb);
}

LONG LiveColour(LONG index) { return WinQuerySysColor(HWND_DESKTOP, index, 0); }
