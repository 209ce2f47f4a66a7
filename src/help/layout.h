/* The help window's display lines: the topic's text wrapped to the client
   width.  Lines point into the loaded text; nothing is copied. */
#ifndef VARNEK_HELP_LAYOUT_H
#define VARNEK_HELP_LAYOUT_H

#include "pm.h"

#define HELP_LINE_LIMIT 128   /* the most lines a topic can have */
#define HELP_WIDTH_COUNT 95   /* advance widths of the characters 32 to 126 */
#define HELP_TEXT_LIMIT 32767 /* the longest text the layout reads */

typedef struct _HelpLine {
    const UCHAR *chars; /* the line's first byte inside topicText */
    SHORT length;       /* bytes drawn; 0 for an empty line */
} HelpLine;

typedef struct _HelpLayout {
    HelpLine lines[HELP_LINE_LIMIT];
    SHORT lineCount;
    SHORT topLine;
    SHORT maxTopLine;
    SHORT lineHeight;
    SHORT maxDescender;
    SHORT clientWidth;
    SHORT clientHeight;
    SHORT wrapWidth;
    LONG charWidths[HELP_WIDTH_COUNT];
} HelpLayout;

extern HelpLayout helpLayout;

/* Wraps `size` bytes of `text` (or up to its end mark 0x1A) into at most
   128 lines no wider than `wrapWidth`, breaking only at white space. */
VOID WrapHelpText(const UCHAR *text, ULONG size, SHORT wrapWidth, const LONG *charWidths,
                  HelpLine *lines, SHORT *lineCount);

/* The left and right margin: the width of "y". */
SHORT HelpMargin(void);

/* lineCount less the whole lines the client shows, never negative. */
SHORT HelpMaxTopLine(void);

#endif
