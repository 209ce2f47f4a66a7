#include "terminal.h"

#include <string.h>

int PutOnTerminal(PCSZ text, FILE *to) {
    /* Piece by piece, so a text of any length needs no more than this. */
    CHAR piece[129], converted[16 * sizeof piece];
    for (size_t at = 0, length = strlen(text); at < length; at += sizeof piece - 1) {
        snprintf(piece, sizeof piece, "%s", text + at);
        PmTextToLocale(piece, converted, sizeof converted, NULL);
        if (fputs(converted, to) == EOF) return EOF;
    }
    return 0;
}

VOID TellOnTerminal(PCSZ text) {
    fputs("varnek: ", stderr);
    PutOnTerminal(text, stderr);
    fputc('\n', stderr);
}

VOID FromTerminal(PCSZ text, PCH buffer, ULONG size) { PmTextFromLocale(text, buffer, size, NULL); }
