/* The rows of a number set by a horizontal scroll bar and typed into the
   entry field beside it: red, green and blue of the chosen element, the
   border width, the double-click interval and the blink rate.  The bar and
   the field always show the same number; a number typed outside the range
   is left as typed until the field loses the focus. */
#include <stdio.h>
#include <stdlib.h>

#include "control_ids.h"
#include "panel.h"

typedef struct _NUMBERROW {
    USHORT bar, entry;
    SHORT channelShift; /* for a colour row the channel's place in RGB; -1 for a value */
    SHORT valueSlot;
    LONG line, page; /* what an arrow and a page of the bar move */
} NUMBERROW;

static const NUMBERROW numberRows[] = {
    {IDC_RED_BAR, IDC_RED_ENTRY, 16, -1, 1, 16},
    {IDC_GREEN_BAR, IDC_GREEN_ENTRY, 8, -1, 1, 16},
    {IDC_BLUE_BAR, IDC_BLUE_ENTRY, 0, -1, 1, 16},
    {IDC_BORDER_BAR, IDC_BORDER_ENTRY, -1, VALUE_BORDER, 1, 4},
    {IDC_DBLCLK_BAR, IDC_DBLCLK_ENTRY, -1, VALUE_DBLCLK, 10, 100},
    {IDC_BLINK_BAR, IDC_BLINK_ENTRY, -1, VALUE_BLINK, 10, 100},
};
#define ROW_COUNT (sizeof numberRows / sizeof numberRows[0])

static LONG Minimum(const NUMBERROW *row) {
    return row->channelShift >= 0 ? 0 : panel.keys[COLOUR_COUNT + row->valueSlot].lMinimum;
}

static LONG Maximum(const NUMBERROW *row) {
    return row->channelShift >= 0 ? 255 : panel.keys[COLOUR_COUNT + row->valueSlot].lMaximum;
}

static LONG RowValue(const NUMBERROW *row) {
    if (row->channelShift < 0) return panel.edited.values[row->valueSlot];
    return (panel.edited.colours[panel.element] >> row->channelShift) & 0xFF;
}

/* The scheme keeps a value as it came, even outside the range; the bar
   shows the nearest it can. */
static VOID ShowRow(const NUMBERROW *row, BOOL withEntry) {
    LONG value = RowValue(row);
    WinSendDlgItemMsg(panel.dialog, row->bar, SBM_SETSCROLLBAR, MPFROMSHORT((SHORT)value),
                      MPFROM2SHORT((SHORT)Minimum(row), (SHORT)Maximum(row)));
    if (!withEntry) return;
    CHAR text[16];
    snprintf(text, sizeof text, "%ld", (long)value);
    WinSetDlgItemText(panel.dialog, row->entry, text);
}

static VOID SetRowValue(const NUMBERROW *row, LONG value, BOOL withEntry) {
    if (value < Minimum(row)) value = Minimum(row);
    if (value > Maximum(row)) value = Maximum(row);
    if (value == RowValue(row)) {
        ShowRow(row, withEntry);
        return;
    }
    if (row->channelShift < 0) {
        NoteEdit((SHORT)(COLOUR_COUNT + row->valueSlot), value);
    } else {
        LONG colour = panel.edited.colours[panel.element];
        colour = (colour & ~(0xFFL << row->channelShift)) | (value << row->channelShift);
        NoteEdit(panel.element, colour);
        MarkPaletteColour();
    }
    ShowRow(row, withEntry);
}

static const NUMBERROW *RowOf(USHORT id) {
    for (ULONG i = 0; i < ROW_COUNT; i++)
        if (numberRows[i].bar == id || numberRows[i].entry == id) return &numberRows[i];
    return NULL;
}

/* Each row's entry field takes at most four digits. */
VOID LimitNumberEntries(VOID) {
    for (ULONG i = 0; i < ROW_COUNT; i++)
        WinSendDlgItemMsg(panel.dialog, numberRows[i].entry, EM_SETTEXTLIMIT, MPFROMSHORT(4),
                          MPVOID);
}

VOID ShowNumberRows(VOID) {
    for (ULONG i = 0; i < ROW_COUNT; i++) ShowRow(&numberRows[i], TRUE);
}

MRESULT NumberRowScrolled(USHORT bar, USHORT command, SHORT position) {
    const NUMBERROW *row = RowOf(bar);
    if (!row) return 0;
    LONG value = RowValue(row);
    switch (command) {
        case SB_LINELEFT:
            value -= row->line;
            break;
        case SB_LINERIGHT:
            value += row->line;
            break;
        case SB_PAGELEFT:
            value -= row->page;
            break;
        case SB_PAGERIGHT:
            value += row->page;
            break;
        case SB_SLIDERTRACK:
        case SB_SLIDERPOSITION:
            value = position;
            break;
        default:
            return 0;
    }
    SetRowValue(row, value, TRUE);
    return 0;
}

/* Digits only, within the range: anything else waits for more typing. */
static BOOL TypedNumber(const NUMBERROW *row, LONG *value) {
    CHAR text[16];
    WinQueryDlgItemText(panel.dialog, row->entry, sizeof text, text);
    if (text[0] == '\0') return FALSE;
    for (PCSZ p = text; *p; p++)
        if (*p < '0' || *p > '9') return FALSE;
    *value = atol(text);
    return *value >= Minimum(row) && *value <= Maximum(row);
}

VOID NumberRowTyped(USHORT entry, USHORT note) {
    const NUMBERROW *row = RowOf(entry);
    if (!row) return;
    LONG value;
    if (note == EN_CHANGE && TypedNumber(row, &value)) SetRowValue(row, value, FALSE);
    if (note == EN_KILLFOCUS) ShowRow(row, TRUE);
}
