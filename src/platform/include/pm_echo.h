/* Bytes from outside (an argument, a line of a file, a path from the
   environment) made safe to echo in a message, the stand-in's own call:
   each byte below 0x20 and 0x7F is written \xNN, and at most ECHO_LIMIT
   bytes of the text are shown, "..." marking a cut.  Bytes from 0x80 up
   pass unchanged: escape first, then convert the message to the locale
   (PmTextToLocale). */
#ifndef PM_ECHO_H
#define PM_ECHO_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

#define ECHO_LIMIT 200
/* Room for any echo: every byte escaped, the "..." and the NUL. */
#define ECHO_SIZE (4 * ECHO_LIMIT + 4)

/* Writes the echo of `pszText` into `pchBuf` (`cbBuf` bytes, cut to fit,
   always terminated where cbBuf > 0) and answers `pchBuf`, so that it can
   stand as a printf argument. */
PCSZ APIENTRY PmEchoText(PCSZ pszText, PCH pchBuf, ULONG cbBuf);

#ifdef __cplusplus
}
#endif

#endif
