/*
 * Measures text without its trailing white space, then cuts it there.
 */
#include "text.h"

#include <string.h>

#include "preffile.h"

size_t TrimmedLength(const CHAR *text, size_t length)
{
    // Length is tested first, so all-blank text never reads text[-1].
    while (length > 0 && IsWhiteSpace(text[length - 1]))
        length--;
    return length;
}

PCH TrimTrailing(PCH text)
{
    text[TrimmedLength(text, strlen(text))] = '\0';
    return text;
}
