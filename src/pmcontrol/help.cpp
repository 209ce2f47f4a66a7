/* F1 help: the help hook maps the control that has the focus to a text,
   and a small dialog shows it.  The Help button asks for the whole
   window's text. */
#include <string.h>

#include "control_ids.h"
#include "panel.h"

#define HELP_TEXT_SIZE 2048

static USHORT TopicOf(SHORT control) {
    if (control >= IDC_COLOURS_BOX && control < IDC_PREVIEW_BOX) return HELP_COLOURS;
    if (control >= IDC_PREVIEW_BOX && control < IDC_VALUES_BOX) return HELP_PREVIEW;
    if (control >= IDC_VALUES_BOX && control < IDC_APPLY) return HELP_VALUES;
    if (control >= IDC_APPLY && control < IDC_HELP) return HELP_BUTTONS;
    return HELP_GENERAL;
}

/* Appends the text of `topic` to `text`; a text that cannot be had adds nothing. */
static VOID AddTopicText(USHORT topic, PCH text) {
    SEL selector;
    if (DosGetResource(0, RT_PANELHELP, topic, &selector) != NO_ERROR) return;
    ULONG size = 0;
    DosSizeSeg(selector, &size);
    size_t used = strlen(text);
    size_t room = HELP_TEXT_SIZE - 1 - used;
    size_t length = size < room ? size : room;
    memcpy(text + used, MAKEP(selector, 0), length);
    text[used + length] = '\0';
    while (used + length > 0 &&
           (text[used + length - 1] == '\n' || text[used + length - 1] == '\r'))
        text[used + --length] = '\0';
    DosFreeSeg(selector);
}

static MRESULT OnInitHelp(HWND dialog, MPARAM mp2) {
    static CHAR text[HELP_TEXT_SIZE];
    USHORT topic = *(USHORT *)PVOIDFROMMP(mp2);
    text[0] = '\0';
    AddTopicText(topic, text);
    /* The whole window's help also tells of the preview, which never has
       the focus for F1 to name it, and of the keys. */
    if (topic == HELP_GENERAL) {
        strncat(text, "\n\n", HELP_TEXT_SIZE - 1 - strlen(text));
        AddTopicText(HELP_PREVIEW, text);
        strncat(text, "\n\n", HELP_TEXT_SIZE - 1 - strlen(text));
        AddTopicText(HELP_KEYS, text);
    }
    WinSetDlgItemText(dialog, IDC_HELP_TEXT, text);
    return 0;
}

static MRESULT EXPENTRY HELPDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2) {
    switch (message) {
        case WM_INITDLG:
            return OnInitHelp(dialog, mp2);
        case WM_HELP:
            return 0; /* already showing help */
        default:
            return WinDefDlgProc(dialog, message, mp1, mp2);
    }
}

VOID ShowHelp(USHORT topic) {
    if (panel.helpOpen) return;
    panel.helpOpen = TRUE;
    WinDlgBox(HWND_DESKTOP, panel.dialog, HELPDLGPROC, 0, IDD_HELP, &topic);
    panel.helpOpen = FALSE;
}

/* WM_HELP that no window took: F1 names the control with the focus, the
   Help button or the window itself the whole window. */
BOOL EXPENTRY HELPHOOK(HAB hab, SHORT mode, SHORT topic, SHORT subtopic, PRECTL position) {
    (void)hab;
    (void)topic;
    (void)position;
    if (mode != HLPM_WINDOW) return FALSE;
    ShowHelp(TopicOf(subtopic));
    return TRUE;
}
