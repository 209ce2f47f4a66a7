/* The program-wide state of Varnek: one AppState and one PreferenceList for
   the whole run. */
#ifndef VARNEK_APPSTATE_H
#define VARNEK_APPSTATE_H

#include "pm.h"

#define SETTING_COUNT 38
#define COLOUR_COUNT 32
#define VALUE_COUNT 6
#define NAME_SIZE 100  /* a name of at most 99 characters and its end */
#define LIST_GROWTH 32 /* records added by each growth */
#define LIST_LIMIT 256 /* records one segment can hold */
#define PATH_SIZE 256  /* preferenceFilePath: 255 characters and its end */
#define TITLE_SIZE 110 /* "Varnek - " and a 99-character name */

/* The desktop keeps the same settings as the records hold. */
static_assert(SETTING_COUNT == COLOUR_COUNT + VALUE_COUNT, "every setting a colour or a value");
static_assert(SETTING_COUNT == CSETTINGS, "the settings the desktop keeps");

typedef struct _SettingEntry {
    CHAR key[22];
    SHORT kind; /* SETTING_COLOR or SETTING_VALUE, as the desktop's own table */
    SHORT slot; /* index into colours or values */
    LONG id;    /* SYSCLR_ or SV_ index */
} SettingEntry;

typedef struct _PreferenceRecord {
    LONG colours[COLOUR_COUNT];
    LONG values[VALUE_COUNT];
    CHAR name[NAME_SIZE];
} PreferenceRecord;

typedef struct _PreferenceList {
    PreferenceRecord *records; /* the block, slot 0 first; NULL until the first growth */
    SEL selector;              /* the block's segment */
    SHORT count;               /* slots in use, slot 0 included */
    SHORT capacity;            /* slots the block has room for */
} PreferenceList;

typedef struct _HelpGeometry {
    SHORT x;
    SHORT y;
    SHORT cx;
    SHORT cy;
} HelpGeometry;

typedef struct _AppState {
    /* preferences */
    SHORT currentIndex;
    SHORT previousIndex;
    SHORT makePermanent;
    SHORT listChanged;
    SHORT listEmpty;
    SHORT extendedSettings;
    CHAR currentName[NAME_SIZE];
    CHAR saveAsName[NAME_SIZE];
    /* preference file */
    CHAR preferenceFilePath[PATH_SIZE]; /* the file read at start-up */
    /* Where saves go: the file read, or the user's own when that was a
       system folder's or there was none. */
    CHAR saveFilePath[PATH_SIZE];
    SHORT unsavedDeletions; /* preferences deleted since the file was last written */
    SHORT writeFailed;      /* the last write of the file did not reach the disk */
    /* how the run ends */
    SHORT pmCallFailed; /* a settings call failed and was reported */
    /* windows */
    HAB anchorBlock;
    HWND frameWindow;
    HWND clientWindow;
    HWND menuWindow;
    CHAR titleText[TITLE_SIZE];
    /* help */
    SHORT helpWindowOpen;
    HWND helpFrameWindow;
    HWND helpClientWindow;
    HelpGeometry helpGeometry;
    SHORT helpMaximized;
    HWND helpScrollBar;
    LONG helpColors[3];
    SHORT liveSliderUpdate;
    const UCHAR *topicText;
    SEL topicSelector;
    ULONG topicTextSize;
} AppState;

extern AppState appState;
extern PreferenceList preferenceList;

/* Back to the values at load, for tests that run the program's routines
   more than once in one process. */
void ResetAppState(void);

#endif
