/* The screen-colour half of the window: the list of elements, the note on
   elements this version lacks, and the palette. */
#include "control_ids.h"
#include "panel.h"

#define ROW_INDENT 3 /* the text's place in a row, as the list box puts its own */

static const USHORT colourEditors[] = {
    IDC_RED_LABEL,  IDC_RED_BAR,  IDC_RED_ENTRY,  IDC_GREEN_LABEL,   IDC_GREEN_BAR, IDC_GREEN_ENTRY,
    IDC_BLUE_LABEL, IDC_BLUE_BAR, IDC_BLUE_ENTRY, IDC_PALETTE_LABEL, IDC_PALETTE};

VOID FillElementList(VOID) {
    for (SHORT slot = 0; slot < COLOUR_COUNT; slot++)
        WinSendDlgItemMsg(panel.dialog, IDC_ELEMENTS, LM_INSERTITEM, MPFROMSHORT(LIT_END),
                          MPFROMP(ElementName(slot)));
    WinSendDlgItemMsg(panel.dialog, IDC_ELEMENTS, LM_SELECTITEM, MPFROMSHORT(panel.element),
                      MPFROMSHORT(TRUE));
}

/* The list's rows are as tall as a line of the desktop font.  Asked while
   the dialog is being made, before WM_INITDLG. */
SHORT MeasureElement(HWND dialog) {
    HPS ps = WinGetPS(dialog);
    LONG height = LineHeight(ps);
    WinReleasePS(ps);
    return (SHORT)height;
}

/* An element this version does not have is drawn greyed, as a disabled
   menu item is; the list box draws the others itself. */
BOOL DrawElement(const OWNERITEM *item) {
    if (ColourInSet(item->idItem)) return FALSE;
    const RECTL *r = &item->rclItem;
    UseRgb(item->hps);
    FillBox(item->hps, r->xLeft, r->yBottom, r->xRight, r->yTop,
            LiveColour(item->fsState ? SYSCLR_HILITEBACKGROUND : SYSCLR_WINDOW));
    DrawTextInRow(item->hps, r->xLeft + ROW_INDENT, r->yBottom, r->yTop, ElementName(item->idItem),
                  LiveColour(SYSCLR_BUTTONDARK));
    return TRUE;
}

/* The editors follow the chosen element; one this version does not have is
   shown with its colour, but cannot be changed. */
VOID ShowElement(VOID) {
    SHORT item = SHORT1FROMMR(WinSendDlgItemMsg(panel.dialog, IDC_ELEMENTS, LM_QUERYSELECTION,
                                                MPFROMSHORT(LIT_FIRST), MPVOID));
    if (item >= 0 && item < COLOUR_COUNT) panel.element = item;
    BOOL editable = ColourInSet(panel.element);
    for (ULONG i = 0; i < sizeof colourEditors / sizeof colourEditors[0]; i++)
        WinEnableWindow(WinWindowFromID(panel.dialog, colourEditors[i]), editable);
    WinSetDlgItemText(panel.dialog, IDC_GATE_NOTE,
                      editable ? "" : "Not set by PM 1.1 (version 10.10)");
    MarkPaletteColour();
    ShowNumberRows();
}

VOID PickColour(LONG rgb) {
    if (panel.edited.colours[panel.element] != rgb) EditSetting(panel.element, rgb);
}
