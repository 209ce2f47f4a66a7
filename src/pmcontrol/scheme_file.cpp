/* pmcontrol FILE [SCHEME]: the window opens on a scheme of another
   desktop's file, or a preference, as edits the user sees before Apply;
   Revert drops them. */
#include <stdio.h>

#include "panel.h"

static SCHEMEREAD fromFile;
static BOOL haveFile;

/* The scheme's values, when a preference file gives them, must be ones the
   desktop takes. */
static BOOL ValuesAccepted(PCSZ file) {
    SETTINGKEY key;
    for (SHORT v = 0; fromFile.fValues && v < VALUE_COUNT; v++) {
        PmQuerySettingKey((USHORT)(COLOUR_COUNT + v), &key);
        LONG value = fromFile.alValue[v];
        if (value < key.lMinimum || value > key.lMaximum) {
            CHAR shownFile[ECHO_SIZE], shownName[ECHO_SIZE], name[ECHO_SIZE];
            PmEchoText(file, shownFile, sizeof shownFile);
            PmEchoText(fromFile.szName, name, sizeof name);
            PmTextToLocale(name, shownName, sizeof shownName, NULL);
            fprintf(stderr, "pmcontrol: %s:%ld: %s: %s %ld is outside %ld to %ld\n", shownFile,
                    (long)fromFile.lLine, shownName, key.szKey, (long)value, (long)key.lMinimum,
                    (long)key.lMaximum);
            return FALSE;
        }
    }
    return TRUE;
}

BOOL ReadSchemeArguments(PCSZ file, PCSZ schemeArg) {
    CHAR scheme[256];
    if (schemeArg && !PmNameFromCommandLine(schemeArg, scheme, sizeof scheme)) return FALSE;
    if (!PmReadSchemeFile(file, schemeArg ? scheme : NULL, &fromFile)) {
        fprintf(stderr, "pmcontrol: %s\n", fromFile.szMessage);
        return FALSE;
    }
    if (fromFile.szMessage[0]) fprintf(stderr, "pmcontrol: %s\n", fromFile.szMessage);
    haveFile = ValuesAccepted(file);
    return haveFile;
}

VOID EditSchemeFromFile(VOID) {
    if (!haveFile) return;
    for (SHORT row = 0; row < COLOUR_COUNT; row++) EditSetting(row, fromFile.alColor[row]);
    for (SHORT v = 0; fromFile.fValues && v < VALUE_COUNT; v++)
        EditSetting((SHORT)(COLOUR_COUNT + v), fromFile.alValue[v]);
}
