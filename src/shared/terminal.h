/* Text on the terminal.  The program's texts are code page 850; the
   terminal, the shell and the file system speak the locale's character set,
   so text crossing between them is converted (pm_text.h). */
#ifndef VARNEK_TERMINAL_H
#define VARNEK_TERMINAL_H

#include <stdio.h>

#include "pm.h"

/* Writes the code page 850 `text` to `to` in the locale's character set; a
   character the locale lacks is written '?'.  EOF where writing failed. */
int PutOnTerminal(PCSZ text, FILE *to);
/* One line on stderr: "varnek: " and the code page 850 `text`. */
VOID TellOnTerminal(PCSZ text);
/* A text in the locale's character set, such as a path, as code page 850
   in `buffer` (`size` bytes), cut to fit. */
VOID FromTerminal(PCSZ text, PCH buffer, ULONG size);

#endif
