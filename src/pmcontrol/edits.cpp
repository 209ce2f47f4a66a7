/* Which settings the user edited and has not yet applied.  Those keep the
   user's value whatever the desktop does meanwhile; every other field
   follows the live settings, so Apply and Save set only what was edited
   and never put back what another program changed. */
#include <stdio.h>
#include <string.h>

#include "control_ids.h"
#include "panel.h"

#define EDIT_MARK " *" /* after the name of an edited setting */

/* The label that names each value, by value slot. */
static const USHORT valueLabels[VALUE_COUNT] = {IDC_BORDER_LABEL, IDC_BEEP, IDC_BLINK_LABEL,
                                                IDC_DBLCLK_LABEL, IDC_SWAP, IDC_TASKLIST_LABEL};

static LONG *Field(SCHEME *scheme, SHORT row) {
    return row < COLOUR_COUNT ? &scheme->colours[row] : &scheme->values[row - COLOUR_COUNT];
}

LONG SettingOf(const SCHEME *scheme, SHORT row) { return *Field((SCHEME *)scheme, row); }

static BOOL Offered(SHORT row) {
    if (row < 0 || row >= CSETTINGS) return FALSE;
    return row < COLOUR_COUNT ? ColourInSet(row) : ValueInSet((SHORT)(row - COLOUR_COUNT));
}

static BOOL EndsWithMark(PCSZ text) {
    size_t length = strlen(text), mark = strlen(EDIT_MARK);
    return length >= mark && strcmp(text + length - mark, EDIT_MARK) == 0;
}

/* A label keeps its own text and gains or loses the mark. */
static VOID MarkLabel(USHORT id, BOOL marked) {
    CHAR text[64];
    WinQueryDlgItemText(panel.dialog, id, sizeof text - sizeof EDIT_MARK, text);
    if (EndsWithMark(text) == marked) return;
    if (marked)
        strcat(text, EDIT_MARK);
    else
        text[strlen(text) - strlen(EDIT_MARK)] = '\0';
    WinSetDlgItemText(panel.dialog, id, text);
}

static VOID MarkElement(SHORT slot, BOOL marked) {
    CHAR text[64];
    WinSendDlgItemMsg(panel.dialog, IDC_ELEMENTS, LM_QUERYITEMTEXT, MPFROM2SHORT(slot, sizeof text),
                      MPFROMP(text));
    if (EndsWithMark(text) == marked) return;
    snprintf(text, sizeof text, "%s%s", ElementName(slot), marked ? EDIT_MARK : "");
    WinSendDlgItemMsg(panel.dialog, IDC_ELEMENTS, LM_SETITEMTEXT, MPFROMSHORT(slot), MPFROMP(text));
}

static VOID ShowMark(SHORT row) {
    if (!panel.dialog) return;
    if (row < COLOUR_COUNT)
        MarkElement(row, panel.changed[row]);
    else
        MarkLabel(valueLabels[row - COLOUR_COUNT], panel.changed[row]);
}

VOID ShowEditMarks(VOID) {
    for (SHORT row = 0; row < CSETTINGS; row++) ShowMark(row);
}

/* An edit back to the live setting leaves nothing to apply: the field
   follows the desktop again. */
VOID NoteEdit(SHORT row, LONG value) {
    *Field(&panel.edited, row) = value;
    BOOL changed = value != SettingOf(&panel.live, row);
    if (panel.changed[row] != changed) {
        panel.changed[row] = changed;
        ShowMark(row);
    }
    if (panel.dialog) SchemeEdited();
}

BOOL EditSetting(SHORT row, LONG value) {
    if (!Offered(row)) return FALSE;
    const SETTINGKEY *key = &panel.keys[row];
    if (value < key->lMinimum || value > key->lMaximum) return FALSE;
    NoteEdit(row, value);
    if (panel.dialog) ShowScheme();
    return TRUE;
}

USHORT EditCount(VOID) {
    USHORT count = 0;
    for (SHORT row = 0; row < CSETTINGS; row++) count += panel.changed[row] ? 1 : 0;
    return count;
}

/* Each field not edited takes the live setting; the window shows what changed. */
static VOID TakeLive(VOID) {
    SCHEME before = panel.edited;
    for (SHORT row = 0; row < CSETTINGS; row++)
        if (!panel.changed[row]) *Field(&panel.edited, row) = SettingOf(&panel.live, row);
    if (panel.dialog && memcmp(&before, &panel.edited, sizeof before) != 0) ShowScheme();
}

VOID DropEdits(VOID) {
    memset(panel.changed, 0, sizeof panel.changed);
    panel.saveFailed = FALSE;
    CaptureScheme(&panel.live);
    if (panel.dialog) ShowEditMarks();
    TakeLive();
}

VOID FollowDesktop(VOID) {
    CaptureScheme(&panel.live);
    TakeLive();
}
