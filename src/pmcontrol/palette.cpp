/* PALETTEWNDPROC: sixteen standard colours in two rows.  A click or an
   arrow key picks one (WM_CONTROL PN_SELECT to the owner, the colour in
   mp2); the swatch of the colour being edited is marked. */
#include "control_ids.h"
#include "panel.h"

// Draws the swatch grid and turns mouse and keyboard choices into picks. Both input paths end in
// Pick, which tells the owner; the mark changes only when PM_SETCOLOUR comes back, sent by
// MarkPaletteColour. Cursor, mark and focus are separate states kept in file statics, not per
// window, so two palettes would share them. Handlers change that state and invalidate the window,
// and OnPaint draws everything from it.
#define COLUMNS 8
#define ROWS 2
#define SWATCHES (COLUMNS * ROWS)

static const LONG standardColours[SWATCHES] = {
    0xFFFFFF, 0xCCCCCC, 0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF, 0x0000FF, 0xFF00FF,
    0x000000, 0x808080, 0x800000, 0x808000, 0x008000, 0x008080, 0x000080, 0x800080,
};

static SHORT cursor;      /* the swatch the keyboard is on */
static LONG markedColour; /* the colour being edited */
static BOOL focused;

// Row 0 is at the top although y grows upwards. One pixel is kept free at each edge, and what the
// divisions leave over stays at the right and bottom. In a window 162 by 42 a swatch is 20 by 20,
// and swatch 9 (column 1, row 1) spans x 21 to 41 and y 1 to 21.
static RECTL SwatchRect(HWND window, SHORT swatch) {
    RECTL all;
    WinQueryWindowRect(window, &all);
    LONG width = (all.xRight - 2) / COLUMNS, height = (all.yTop - 2) / ROWS;
    LONG column = swatch % COLUMNS, row = swatch / COLUMNS;
    RECTL box = {1 + column * width, all.yTop - 1 - (row + 1) * height, 1 + (column + 1) * width,
                 all.yTop - 1 - row * height};
    return box;
}

static VOID PaintSwatch(HWND window, HPS ps, SHORT swatch) {
    RECTL box = SwatchRect(window, swatch);
    LONG back = LiveColour(SYSCLR_DIALOGBACKGROUND), ink = LiveColour(SYSCLR_WINDOWTEXT);
    BOOL enabled = WinIsWindowEnabled(window);
    FillBox(ps, box.xLeft, box.yBottom, box.xRight, box.yTop, back);
    // The table has no duplicates, so at most one swatch is marked; a disabled palette shows no
    // mark and no colours.
    if (standardColours[swatch] == markedColour && enabled)
        OutlineBox(ps, box.xLeft, box.yBottom, box.xRight, box.yTop, 2,
                   LiveColour(SYSCLR_HILITEBACKGROUND));
    if (swatch == cursor && focused)
        OutlineBox(ps, box.xLeft + 2, box.yBottom + 2, box.xRight - 2, box.yTop - 2, 1, ink);
    LONG inset = 4;
    OutlineBox(ps, box.xLeft + inset, box.yBottom + inset, box.xRight - inset, box.yTop - inset, 1,
               enabled ? LiveColour(SYSCLR_WINDOWFRAME) : LiveColour(SYSCLR_BUTTONDARK));
    FillBox(ps, box.xLeft + inset + 1, box.yBottom + inset + 1, box.xRight - inset - 1,
            box.yTop - inset - 1, enabled ? standardColours[swatch] : back);
}

static MRESULT OnPaint(HWND window) {
    RECTL all;
    HPS ps = BeginRgbPaint(window, &all);
    FillBox(ps, all.xLeft, all.yBottom, all.xRight, all.yTop, LiveColour(SYSCLR_DIALOGBACKGROUND));
    for (SHORT swatch = 0; swatch < SWATCHES; swatch++) PaintSwatch(window, ps, swatch);
    WinEndPaint(ps);
    return 0;
}

// Moves the cursor and reports the colour, but leaves markedColour alone: the owner decides what
// is being edited. WinSendMsg returns only after the owner has handled the note.
static VOID Pick(HWND window, SHORT swatch) {
    cursor = swatch;
    WinInvalidateRect(window, NULL, FALSE);
    WinSendMsg(WinQueryWindow(window, QW_OWNER, FALSE), WM_CONTROL,
               MPFROM2SHORT(WinQueryWindowUShort(window, QWS_ID), PN_SELECT),
               MPFROMLONG(standardColours[swatch]));
}

static MRESULT OnButtonDown(HWND window, MPARAM mp1) {
    POINTL at = {(SHORT)SHORT1FROMMP(mp1), (SHORT)SHORT2FROMMP(mp1)};
    WinSetFocus(HWND_DESKTOP, window);
    for (SHORT swatch = 0; swatch < SWATCHES; swatch++) {
        RECTL box = SwatchRect(window, swatch);
        // Right and top edges are excluded, so a point on a shared edge belongs to one swatch. A
        // click in the margin takes the focus but picks nothing.
        if (at.x >= box.xLeft && at.x < box.xRight && at.y >= box.yBottom && at.y < box.yTop) {
            Pick(window, swatch);
            break;
        }
    }
    return MRFROMSHORT(TRUE);
}

/* Left and right move along a row and on to the next, up and down change rows. */
static SHORT Moved(USHORT key) {
    switch (key) {
        case VK_LEFT:
            // Adding SWATCHES first keeps the remainder from going negative: from 0 this gives 15.
            return (SHORT)((cursor + SWATCHES - 1) % SWATCHES);
        case VK_RIGHT:
            return (SHORT)((cursor + 1) % SWATCHES);
        case VK_UP:
        case VK_DOWN:
            // With two rows, one row up and one row down are the same swatch: 3 goes to 11, and 11
            // to 19 % 16 = 3. This holds only while ROWS is 2.
            return (SHORT)((cursor + COLUMNS) % SWATCHES);
        case VK_HOME:
            return 0;
        case VK_END:
            return SWATCHES - 1;
        default:
            return -1;
    }
}

static MRESULT OnChar(HWND window, MPARAM mp1, MPARAM mp2) {
    USHORT flags = SHORT1FROMMP(mp1);
    SHORT next =
        (flags & KC_VIRTUALKEY) && !(flags & (KC_ALT | KC_CTRL)) ? Moved(SHORT2FROMMP(mp2)) : -1;
    if (next < 0) return WinDefWindowProc(window, WM_CHAR, mp1, mp2);
    // The release of a handled key is consumed without a second pick.
    if (!(flags & KC_KEYUP)) Pick(window, next);
    return MRFROMSHORT(TRUE);
}

static MRESULT OnSetColour(HWND window, MPARAM mp1) {
    markedColour = (LONG)LONGFROMMP(mp1);
    // A colour outside the table, such as 0x123456, leaves the cursor where it was and no swatch
    // marked.
    for (SHORT swatch = 0; swatch < SWATCHES; swatch++)
        if (standardColours[swatch] == markedColour) cursor = swatch;
    WinInvalidateRect(window, NULL, FALSE);
    return 0;
}

static MRESULT OnFocus(HWND window, MPARAM mp2) {
    focused = SHORT1FROMMP(mp2);
    WinInvalidateRect(window, NULL, FALSE);
    return 0;
}

MRESULT EXPENTRY PALETTEWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_PAINT:
            return OnPaint(window);
        case WM_BUTTON1DOWN:
        case WM_BUTTON1DBLCLK:
            return OnButtonDown(window, mp1);
        case WM_CHAR:
            return OnChar(window, mp1, mp2);
        case WM_SETFOCUS:
            return OnFocus(window, mp2);
        case WM_ENABLE:
            // PaintSwatch chooses its colours by the enabled state, so a change of it needs a
            // repaint.
            WinInvalidateRect(window, NULL, FALSE);
            return 0;
        case PM_SETCOLOUR:
            return OnSetColour(window, mp1);
        default:
            return WinDefWindowProc(window, message, mp1, mp2);
    }
}

/* The palette marks the swatch of the colour being edited, or none. */
VOID MarkPaletteColour(VOID) {
    WinSendDlgItemMsg(panel.dialog, IDC_PALETTE, PM_SETCOLOUR,
                      MPFROMLONG(panel.edited.colours[panel.element]), MPVOID);
}
