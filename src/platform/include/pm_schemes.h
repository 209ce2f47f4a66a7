/* Colour schemes of other desktops (a Windows 3 CONTROL.INI, WIN.INI or a
   .theme file, a KDE .colors file) and preference files, read for a
   program: the scheme's 32 colours, with those its format lacks derived
   so that every text reads.  pmdesk import reads files the same way. */
#ifndef PM_SCHEMES_H
#define PM_SCHEMES_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _SCHEMEREAD {
    CHAR szName[100];     /* code page 850 */
    LONG lLine;           /* the line of the file where it begins */
    LONG alColor[32];     /* 0x00RRGGBB, SYSCLR_BUTTONLIGHT (-41) first */
    BOOL fValues;         /* a preference file's: alValue holds its six values */
    LONG alValue[6];      /* BorderWidth, Beep, CursorBlinkRate, DoubleClickSpeed,
                          SwapMouseButtons, TaskListMouseAccess */
    CHAR szMessage[1024]; /* FALSE: why, one line ready for stderr in the
                             locale's character set ("FILE:LINE: fault");
                             TRUE: a warning about the name, or empty */
} SCHEMEREAD, *PSCHEMEREAD;

/* Reads the scheme named `pszScheme` (code page 850, any letter case; NULL
   for the file's only one) of `pszFile`, its format guessed from the
   content.  FALSE, with szMessage saying why, for a file with any fault,
   one that is not a regular file of at most 1 MiB, a name the file does
   not hold, or no name for a file of several schemes. */
BOOL APIENTRY PmReadSchemeFile(PCSZ pszFile, PCSZ pszScheme, PSCHEMEREAD pRead);

#ifdef __cplusplus
}
#endif

#endif
