/* --list --swatches: after each name, the preference's key colours as a
   row of blocks in 24-bit colour escape sequences, so a scheme can be told
   at a glance in a terminal; with NO_COLOR set, as #rrggbb instead.  Only
   asked for, so a plain --list stays plain for scripts. */
#include <stdio.h>
#include <stdlib.h>

#include "commandline.h"

/* Desktop, active title, window, window text, highlight, button face and
   help background, in the order they are shown. */
static const LONG swatchColours[] = {
    SYSCLR_BACKGROUND,       SYSCLR_ACTIVETITLE,  SYSCLR_WINDOW,        SYSCLR_WINDOWTEXT,
    SYSCLR_HILITEBACKGROUND, SYSCLR_BUTTONMIDDLE, SYSCLR_HELPBACKGROUND};

/* NO_COLOR as the common convention has it: set and not empty. */
static BOOL ColourRefused(VOID) {
    PCSZ value = getenv("NO_COLOR");
    return value != NULL && value[0] != '\0';
}

VOID PrintSwatches(const PreferenceRecord *record) {
    BOOL plain = ColourRefused();
    for (size_t i = 0; i < sizeof swatchColours / sizeof swatchColours[0]; ++i) {
        ULONG rgb = (ULONG)record->colours[swatchColours[i] - SYSCLR_BUTTONLIGHT];
        unsigned red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
        if (plain)
            printf(" #%02x%02x%02x", red, green, blue);
        else
            printf("%s\x1b[48;2;%u;%u;%um   \x1b[0m", i == 0 ? " " : "", red, green, blue);
    }
}
