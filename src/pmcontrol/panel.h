/* The Control Panel's program-wide state and the routines its window
   procedures share.  Everything runs on the one thread. */
#ifndef PMCONTROL_PANEL_H
#define PMCONTROL_PANEL_H

#include "pm.h"

#define COLOUR_COUNT 32 /* key-table rows 0-31, SYSCLR_BUTTONLIGHT on */
#define VALUE_COUNT 6   /* rows 32-37 */

/* Value slots, in key-table order. */
#define VALUE_BORDER 0
#define VALUE_BEEP 1
#define VALUE_BLINK 2
#define VALUE_DBLCLK 3
#define VALUE_SWAP 4
#define VALUE_TASKLIST 5

/* All 38 settings: what the fields and the preview show, or the live ones. */
typedef struct _SCHEME {
    LONG colours[COLOUR_COUNT]; /* 0x00RRGGBB by colour slot */
    LONG values[VALUE_COUNT];
} SCHEME;

typedef struct _PANELSTATE {
    HAB anchorBlock;
    HMQ messageQueue;
    HWND dialog;
    SETTINGKEY keys[CSETTINGS];
    BOOL fullSet;            /* every setting; FALSE under version 10.10 */
    SCHEME edited;           /* what the fields and the preview show */
    SCHEME live;             /* the desktop's settings when last looked at */
    BOOL changed[CSETTINGS]; /* by key-table row: edited away from live, not applied */
    BOOL saveFailed;         /* the edits applied, the user profile did not take them */
    SHORT element;           /* the colour slot chosen in the list */
    BOOL helpOpen;
} PANELSTATE;

extern PANELSTATE panel;

/* scheme.cpp: the settings and the system. */
VOID LoadKeyTable(VOID);
BOOL ColourInSet(SHORT slot);
BOOL ValueInSet(SHORT slot);
VOID CaptureScheme(SCHEME *scheme);
BOOL ApplyEdits(VOID);
BOOL SaveEdits(VOID);

/* edits.cpp: the settings edited since the start or the last Apply, Revert
   or Save.  A row is a key-table row: colour slot 0-31, or COLOUR_COUNT
   plus a value slot.  Every other setting follows the desktop. */

/* Edits a setting as the user would: its field and the preview show
   `value` and it is marked, so Apply sets it.  Before the window opens
   (after the settings are read at start) the window opens on it.  FALSE,
   with nothing changed, for a setting the version does not offer or a
   value outside the key table's range. */
BOOL EditSetting(SHORT row, LONG value);
VOID NoteEdit(SHORT row, LONG value); /* for a control that shows the value itself */
LONG SettingOf(const SCHEME *scheme, SHORT row);
USHORT EditCount(VOID);
VOID DropEdits(VOID);     /* every field back to the live settings */
VOID FollowDesktop(VOID); /* the live settings changed: the fields not edited take them */
VOID ShowEditMarks(VOID);

/* scheme_file.cpp: pmcontrol FILE [SCHEME].  The file is read before
   anything else, FALSE (said on stderr) when it cannot be used; the window
   then opens on its scheme as edits. */
BOOL ReadSchemeArguments(PCSZ file, PCSZ scheme);
VOID EditSchemeFromFile(VOID);

/* run_end.cpp: the exit code, and the line when the desktop ended the run. */
int EndOfRun(VOID);

/* elements.cpp: the readable names of the colour slots. */
PCSZ ElementName(SHORT slot);

/* number_rows.cpp: the scroll bar and entry field pairs. */
VOID LimitNumberEntries(VOID);
VOID ShowNumberRows(VOID);
MRESULT NumberRowScrolled(USHORT bar, USHORT command, SHORT position);
VOID NumberRowTyped(USHORT entry, USHORT note);

/* colour_controls.cpp and value_controls.cpp. */
VOID FillElementList(VOID);
SHORT MeasureElement(HWND dialog);
BOOL DrawElement(const OWNERITEM *item);
VOID ShowElement(VOID);
VOID PickColour(LONG rgb);
VOID ShowValueSwitches(VOID);
VOID ValueSwitchClicked(USHORT id);

/* palette.cpp: the colour being edited marked on the palette. */
VOID MarkPaletteColour(VOID);

/* panel_dialog.cpp: the whole scheme shown again, or only what an edit
   that a control shows itself changes (the preview and the samples). */
VOID ShowScheme(VOID);
VOID SchemeEdited(VOID);

/* The Control Panel's own window classes. */
MRESULT EXPENTRY PALETTEWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY PREVIEWWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY CLICKTESTWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY CARETWNDPROC(HWND window, USHORT message, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY PANELDLGPROC(HWND dialog, USHORT message, MPARAM mp1, MPARAM mp2);
#define PALETTE_CLASS "PmcPalette"
#define PREVIEW_CLASS "PmcPreview"
#define CLICKTEST_CLASS "PmcClickTest"
#define CARET_CLASS "PmcCaretSample"
#define PM_INTERVALCHANGED 0x1002 /* WM_USER + 2: the edited interval or rate changed */

/* help.cpp */
BOOL EXPENTRY HELPHOOK(HAB hab, SHORT mode, SHORT topic, SHORT subtopic, PRECTL position);
VOID ShowHelp(USHORT topic);

/* gpi_draw.cpp: drawing in RGB through a presentation space. */
VOID UseRgb(HPS ps);
HPS BeginRgbPaint(HWND window, PRECTL whole); /* WinBeginPaint in RGB, and the window's rectangle */
VOID SunkenField(HPS ps, const RECTL *r);     /* a window-coloured field set into the dialog */
VOID FillBox(HPS ps, LONG x0, LONG y0, LONG x1, LONG y1, LONG rgb);
VOID OutlineBox(HPS ps, LONG x0, LONG y0, LONG x1, LONG y1, LONG width, LONG rgb);
VOID DrawTextCentred(HPS ps, LONG x0, LONG y0, LONG x1, LONG y1, PCSZ text, LONG rgb);
LONG LineHeight(HPS ps); /* of the font, as the list box's rows */
VOID DrawTextInRow(HPS ps, LONG x, LONG y0, LONG y1, PCSZ text, LONG rgb);
LONG LiveColour(LONG index);

#endif
