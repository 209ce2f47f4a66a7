#include "failure.h"
#include "preffile.h"
#include "replacement.h"
#include "report.h"
#include "sectiontext.h"

#define WRITE_BUFFER_SIZE 16384

/* The bytes the list takes in the file, for a replacement in place. */
static off_t ListTextSize(VOID)
{
    CHAR section[SECTION_TEXT_SIZE];
    off_t size = 0;
    for (SHORT slot = 1; slot < preferenceList.count; slot++)
        size += (off_t)FormatSection(&preferenceList.records[slot], section);
    return size;
}

static BOOL WriteList(Replacement *replacement)
{
    if (replacement->inPlace && !PrepareInPlace(replacement, ListTextSize()))
        return FALSE;
    CHAR buffer[WRITE_BUFFER_SIZE];
    size_t used = 0;
    for (SHORT slot = 1; slot < preferenceList.count; slot++) {
        if (WRITE_BUFFER_SIZE - used < SECTION_TEXT_SIZE) {
            if (!WriteReplacement(replacement, buffer, used))
                return FALSE;
            used = 0;
        }
        used += FormatSection(&preferenceList.records[slot], buffer + used);
    }
    return WriteReplacement(replacement, buffer, used);
}

BOOL WritePreferenceFile(VOID)
{
    Replacement replacement;
    /* Reported only once nothing is open and nothing has changed on disk:
       the report may close the window, whose close handling can write
       again. */
    if (!BeginReplacement(&replacement, appState.preferenceFilePath)) {
        appState.writeFailed = TRUE;
        ReportFileFailure("written");
        return FALSE;
    }
    ShowWaitPointer();
    BOOL written = WriteList(&replacement);
    if (written)
        written = FinishReplacement(&replacement);
    else
        AbandonReplacement(&replacement);
    ShowArrowPointer();
    appState.writeFailed = !written;
    if (written)
        appState.unsavedDeletions = 0;
    else
        ReportFileFailure("written");
    return written;
}
