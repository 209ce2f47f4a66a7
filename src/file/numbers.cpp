#include "text.h"

static BOOL IsDigit(CHAR c)
{
    return c >= '0' && c <= '9';
}

/* The digits at `digits` as a number, wrapping modulo 2^32; where they end
   in `end`. */
static ULONG ReadDigits(PCSZ digits, PCSZ *end)
{
    ULONG value = 0;
    for (; IsDigit(*digits); digits++)
        value = value * 10u + (ULONG)(*digits - '0');
    *end = digits;
    return value;
}

LONG ReadNumber(PCSZ text)
{
    while (*text == ' ' || *text == '\t')
        text++;
    BOOL negative = *text == '-';
    if (*text == '-' || *text == '+')
        text++;
    ULONG value = ReadDigits(text, &text);
    return (LONG)(negative ? 0u - value : value);
}

/* One component of a colour at `number`, which is not white space, modulo
   256; in `next` where the one after it is read: past the digits and minus
   signs from `number` on, then past white space.  A "+" is read as a sign
   but not passed over, so it reads the same number again. */
static inline ULONG ReadComponent(PCSZ number, PCSZ *next)
{
    BOOL negative = *number == '-';
    PCSZ end;
    ULONG value = ReadDigits(number + (*number == '-' || *number == '+'), &end);
    if (*number == '+')
        end = number;
    while (IsDigit(*end) || *end == '-')
        end++;
    while (IsWhiteSpace(*end))
        end++;
    *next = end;
    return (negative ? 0u - value : value) & 0xFF;
}

LONG ReadColour(PCSZ text)
{
    while (IsWhiteSpace(*text))
        text++;
    ULONG red = ReadComponent(text, &text);
    ULONG green = ReadComponent(text, &text);
    ULONG blue = ReadComponent(text, &text);
    return (LONG)(red << 16 | green << 8 | blue);
}
