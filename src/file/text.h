/* Reading the pieces of a preference file's lines. */
#ifndef VARNEK_FILE_TEXT_H
#define VARNEK_FILE_TEXT_H

#include <stddef.h>

#include "pm.h"

/* HT, LF, VT, FF, CR and blank; nothing from 0x80 up.  Here, so that the
   loops over every character of a line have it inline. */
static inline BOOL IsWhiteSpace(CHAR c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

/* `text` past the white space it starts with. */
static inline PCH SkipBlanks(PCH text)
{
    while (IsWhiteSpace(*text))
        text++;
    return text;
}

/* The length of the first `length` characters of `text` without the white
   space at their end. */
size_t TrimmedLength(const CHAR *text, size_t length);

/* Blanks and tabs, one sign, digits; no digits gives 0.  Wraps modulo 2^32. */
LONG ReadNumber(PCSZ text);

/* Three numbers as 0x00RRGGBB, each component taken modulo 256.  After
   each number the next is read from where the pass over its digits and
   minus signs ends, so "+5 6 7" reads 5 5 5. */
LONG ReadColour(PCSZ text);

#endif
