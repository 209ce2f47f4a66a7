/* The switches among the six values: the two check boxes and the task-list
   choice. */
#include "control_ids.h"
#include "panel.h"

/* The mouse message on the desktop that opens the task list, per choice. */
static const struct {
    USHORT id;
    LONG message;
} taskListChoices[] = {
    {IDC_TASKLIST_B2, WM_BUTTON2DOWN},
    {IDC_TASKLIST_B1DBL, WM_BUTTON1DBLCLK},
    {IDC_TASKLIST_B2DBL, WM_BUTTON2DBLCLK},
};
#define CHOICES (sizeof taskListChoices / sizeof taskListChoices[0])

static VOID Check(USHORT id, BOOL checked) {
    WinSendDlgItemMsg(panel.dialog, id, BM_SETCHECK, MPFROMSHORT(checked ? 1 : 0), MPVOID);
}

static BOOL Checked(USHORT id) {
    return SHORT1FROMMR(WinSendDlgItemMsg(panel.dialog, id, BM_QUERYCHECK, MPVOID, MPVOID)) == 1;
}

/* A value no choice stands for checks none of them. */
VOID ShowValueSwitches(VOID) {
    Check(IDC_BEEP, panel.edited.values[VALUE_BEEP] != 0);
    Check(IDC_SWAP, panel.edited.values[VALUE_SWAP] != 0);
    BOOL offered = ValueInSet(VALUE_TASKLIST);
    WinEnableWindow(WinWindowFromID(panel.dialog, IDC_TASKLIST_LABEL), offered);
    for (ULONG i = 0; i < CHOICES; i++) {
        Check(taskListChoices[i].id,
              panel.edited.values[VALUE_TASKLIST] == taskListChoices[i].message);
        WinEnableWindow(WinWindowFromID(panel.dialog, taskListChoices[i].id), offered);
    }
}

static VOID Switched(SHORT slot, LONG value) {
    if (panel.edited.values[slot] != value) EditSetting((SHORT)(COLOUR_COUNT + slot), value);
}

VOID ValueSwitchClicked(USHORT id) {
    if (id == IDC_BEEP) Switched(VALUE_BEEP, Checked(IDC_BEEP));
    if (id == IDC_SWAP) Switched(VALUE_SWAP, Checked(IDC_SWAP));
    for (ULONG i = 0; i < CHOICES; i++)
        if (id == taskListChoices[i].id && Checked(id))
            Switched(VALUE_TASKLIST, taskListChoices[i].message);
}
