/* The Control Panel's resource and control ids, shared by its resource
   script and its code. */
#ifndef PMCONTROL_IDS_H
#define PMCONTROL_IDS_H

#define ID_PANEL 1 /* the main dialog and the icon */
#define IDD_HELP 2 /* the help window */

/* Screen colours. */
#define IDC_COLOURS_BOX 100
#define IDC_ELEMENT_LABEL 101
#define IDC_ELEMENTS 102
#define IDC_GATE_NOTE 103
#define IDC_RED_LABEL 104
#define IDC_RED_BAR 105
#define IDC_RED_ENTRY 106
#define IDC_GREEN_LABEL 107
#define IDC_GREEN_BAR 108
#define IDC_GREEN_ENTRY 109
#define IDC_BLUE_LABEL 110
#define IDC_BLUE_BAR 111
#define IDC_BLUE_ENTRY 112
#define IDC_PALETTE_LABEL 113
#define IDC_PALETTE 114

/* The preview. */
#define IDC_PREVIEW_BOX 120
#define IDC_PREVIEW 121

/* The six values. */
#define IDC_VALUES_BOX 130
#define IDC_BORDER_LABEL 131
#define IDC_BORDER_BAR 132
#define IDC_BORDER_ENTRY 133
#define IDC_DBLCLK_LABEL 134
#define IDC_DBLCLK_BAR 135
#define IDC_DBLCLK_ENTRY 136
#define IDC_DBLCLK_TEST 137
#define IDC_BLINK_LABEL 138
#define IDC_BLINK_BAR 139
#define IDC_BLINK_ENTRY 140
#define IDC_BLINK_SAMPLE 141
#define IDC_BEEP 142
#define IDC_SWAP 143
#define IDC_TASKLIST_LABEL 144
#define IDC_TASKLIST_B1DBL 145
#define IDC_TASKLIST_B2 146
#define IDC_TASKLIST_B2DBL 147

/* Push buttons. */
#define IDC_APPLY 160
#define IDC_REVERT 161
#define IDC_SAVE 162
#define IDC_CLOSE 163
#define IDC_HELP 164

/* The help window. */
#define IDC_HELP_TEXT 170

/* Help texts: one for each part of the window, resource type RT_PANELHELP. */
#define RT_PANELHELP 1024
#define HELP_GENERAL 1
#define HELP_COLOURS 2
#define HELP_PREVIEW 3
#define HELP_VALUES 4
#define HELP_BUTTONS 5
#define HELP_KEYS 6

/* Notes of the Control Panel's own controls to their owner (WM_CONTROL). */
#define PN_SELECT 1         /* palette: mp2 the colour picked */
#define PM_SETCOLOUR 0x1001 /* WM_USER + 1 to the palette: mp1 the colour to mark */

#endif
