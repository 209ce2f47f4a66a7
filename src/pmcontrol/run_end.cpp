/* The end of a run.  When the desktop ends the Control Panel (a signal, the
   window or the display gone) no box can be asked, so it says on stderr,
   the way every program on the desktop does, which edits it leaves. */
#include <stdio.h>

#include "panel.h"

/* "3 edited settings were not applied", or that nothing was left. */
static VOID DescribeLost(PCH text, size_t size) {
    USHORT edits = EditCount();
    if (edits == 0)
        snprintf(text, size, "nothing was left unapplied");
    else
        snprintf(text, size, "%u edited setting%s not %s", (unsigned)edits,
                 edits == 1 ? " was" : "s were", panel.saveFailed ? "saved" : "applied");
}

int EndOfRun(VOID) {
    CHAR lost[64];
    DescribeLost(lost, sizeof lost);
    LONG exitCode;
    return PmReportEndRequest(panel.anchorBlock, lost, &exitCode) ? (int)exitCode : 0;
}
