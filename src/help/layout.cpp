/* The help window's display lines and metrics, kept for the whole run, and
   the word wrapping that makes the lines in one pass over the bytes. */
#include "layout.h"

HelpLayout helpLayout;

SHORT HelpMargin(void) { return static_cast<SHORT>(helpLayout.charWidths['y' - 32]); }

SHORT HelpMaxTopLine(void) {
    SHORT shown = static_cast<SHORT>(helpLayout.clientHeight / helpLayout.lineHeight);
    SHORT max = static_cast<SHORT>(helpLayout.lineCount - shown);
    return max > 0 ? max : 0;
}

namespace {

const UCHAR kCR = 0x0D;
const UCHAR kLF = 0x0A;
const UCHAR kEndMark = 0x1A;

bool IsWhiteSpace(UCHAR byte) { return byte == 0x20 || (byte >= 0x09 && byte <= 0x0D); }

/* Bytes the font has no width for in the table are measured as blanks. */
LONG WidthOf(UCHAR byte, const LONG *charWidths) {
    return (byte >= 0x20 && byte <= 0x7E) ? charWidths[byte - 0x20] : charWidths[0];
}

/* A line broken for width leaves out the blank just before the break. */
SHORT LengthToBreak(const UCHAR *breakPoint, const UCHAR *lineStart) {
    return breakPoint == lineStart ? 0 : static_cast<SHORT>(breakPoint - lineStart - 1);
}

}  // namespace

VOID WrapHelpText(const UCHAR *text, ULONG size, SHORT wrapWidth, const LONG *charWidths,
                  HelpLine *lines, SHORT *lineCount) {
    if (!text || size == 0) {
        *lineCount = 0;
        return;
    }
    /* Longer texts are not supported; reading stops where lengths still fit. */
    if (size > HELP_TEXT_LIMIT) size = HELP_TEXT_LIMIT;
    const UCHAR *end = text + size;
    const UCHAR *position = text;
    const UCHAR *lineStart = text;
    const UCHAR *breakPoint = text;
    LONG runningWidth = 0;
    LONG breakWidth = 0;
    SHORT count = 1;
    bool lastClosed = false; /* the 128th line was closed by a line end */
    lines[0].chars = text;

    for (;;) {
        UCHAR byte = *position++;
        runningWidth += WidthOf(byte, charWidths);
        if (IsWhiteSpace(byte)) {
            if (runningWidth > wrapWidth) {
                lines[count - 1].length = LengthToBreak(breakPoint, lineStart);
                lines[count].chars = breakPoint;
                ++count;
                lineStart = breakPoint;
                runningWidth -= breakWidth;
            }
            if (byte == kCR) {
                lines[count - 1].length = static_cast<SHORT>(position - 1 - lineStart);
                if (position < end && *position == kLF) ++position;
                if (count < HELP_LINE_LIMIT) {
                    lines[count].chars = position;
                    ++count;
                    lineStart = position;
                    runningWidth = 0;
                } else {
                    lastClosed = true;
                }
            }
            breakPoint = position;
            breakWidth = runningWidth;
        }
        if (position >= end || *position == kEndMark || count == HELP_LINE_LIMIT) break;
    }

    if (runningWidth > wrapWidth && count < HELP_LINE_LIMIT) {
        lines[count - 1].length = LengthToBreak(breakPoint, lineStart);
        lines[count].chars = breakPoint;
        ++count;
        lineStart = breakPoint;
    }
    if (!lastClosed) lines[count - 1].length = static_cast<SHORT>(position - lineStart);
    *lineCount = count;
}
