#include "names.h"

static UCHAR FoldCase(UCHAR c)
{
    return c >= 'A' && c <= 'Z' ? (UCHAR)(c + ('a' - 'A')) : c;
}

/* Bytes from 0x80 up match only themselves. */
BOOL PreferenceNamesEqual(PCSZ a, PCSZ b)
{
    const UCHAR *x = (const UCHAR *)a;
    const UCHAR *y = (const UCHAR *)b;
    for (;; x++, y++) {
        if (FoldCase(*x) != FoldCase(*y))
            return FALSE;
        if (*x == 0)
            return TRUE;
    }
}

/* FNV-1a over the folded bytes. */
ULONG HashPreferenceName(PCSZ name)
{
    ULONG hash = 2166136261u;
    for (const UCHAR *p = (const UCHAR *)name; *p; p++)
        hash = (hash ^ FoldCase(*p)) * 16777619u;
    return hash;
}
