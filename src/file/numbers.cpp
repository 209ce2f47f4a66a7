#include "text.h"

static BOOL IsDigit(CHAR c)
{
    return c >= '0' && c <= '9';
}

LONG ReadNumber(PCSZ text)
{
    while (*text == ' ' || *text == '\t')
        text++;
    BOOL negative = *text == '-';
    if (*text == '-' || *text == '+')
        text++;
    ULONG value = 0;
    for (; IsDigit(*text); text++)
        value = value * 10u + (ULONG)(*text - '0');
    return (LONG)(negative ? 0u - value : value);
}

/* Where the component after the one at `number` is read. */
static PCSZ NextComponent(PCSZ number)
{
    while (IsDigit(*number) || *number == '-')
        number++;
    while (IsWhiteSpace(*number))
        number++;
    return number;
}

LONG ReadColour(PCSZ text)
{
    while (IsWhiteSpace(*text))
        text++;
    ULONG red = (ULONG)ReadNumber(text) & 0xFF;
    text = NextComponent(text);
    ULONG green = (ULONG)ReadNumber(text) & 0xFF;
    text = NextComponent(text);
    ULONG blue = (ULONG)ReadNumber(text) & 0xFF;
    return (LONG)(red << 16 | green << 8 | blue);
}
