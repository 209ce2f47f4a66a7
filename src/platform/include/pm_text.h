/* Text between the desktop's code page 850 and the character set of the
   user's locale (LC_CTYPE as LC_ALL, LC_CTYPE and LANG set it): names given
   on the command line come in through PmTextFromLocale, listings and
   messages go out through PmTextToLocale.  In a plain ASCII locale (C,
   POSIX) the bytes pass unchanged both ways. */
#ifndef PM_TEXT_H
#define PM_TEXT_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

typedef struct _TEXTCONV {
    ULONG cbText;       /* bytes of the whole result, the NUL not counted */
    BOOL fRaw;          /* the text was not valid in the locale's character set
                          and was taken as code page 850 bytes as they stand */
    ULONG cMissing;     /* characters the other set lacks, each written as '?' */
    ULONG ulMissing;    /* the first of them as a Unicode code point; 0 for none */
    CHAR szMissing[16]; /* the same as the locale writes it; empty when it cannot */
} TEXTCONV, *PTEXTCONV;

/* Converts the NUL-terminated `pszText`, in the locale's character set, to
   code page 850 in `pchBuf` (`cbBuf` bytes, always terminated where cbBuf
   > 0) and describes the result in `pConv`.  FALSE where the result did not
   fit: pConv->cbText says how much room it needs, less one. */
BOOL APIENTRY PmTextFromLocale(PCSZ pszText, PCH pchBuf, ULONG cbBuf, PTEXTCONV pConv);

/* The other way: code page 850 `pszCp850` in the locale's character set. */
BOOL APIENTRY PmTextToLocale(PCSZ pszCp850, PCH pchBuf, ULONG cbBuf, PTEXTCONV pConv);

/* A name given on a tool's command line (a preference or scheme name), as
   code page 850 in `pchName`, by PmTextFromLocale's rule; the name is never
   longer than the argument.  FALSE where it holds a character code page 850
   cannot hold: one line on stderr has named it ("pmcontrol: the name
   "Cafe€" has a character code page 850 cannot hold ("€", U+20AC)"), and
   the tool changes nothing and exits with 2.  FALSE too, saying nothing,
   where `cbName` is not more than the argument's length. */
BOOL APIENTRY PmNameFromCommandLine(PCSZ pszArg, PCH pchName, ULONG cbName);

#ifdef __cplusplus
}
#endif

#endif
