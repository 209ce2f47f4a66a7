#include "text.h"

#include "preffile.h"

BOOL IsWhiteSpace(CHAR c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

PCH SkipBlanks(PCH text)
{
    while (IsWhiteSpace(*text))
        text++;
    return text;
}

PCH TrimTrailing(PCH text)
{
    PCH end = text;
    for (PCH p = text; *p; p++) {
        if (!IsWhiteSpace(*p))
            end = p + 1;
    }
    *end = '\0';
    return text;
}
