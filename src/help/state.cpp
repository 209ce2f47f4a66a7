/* The help window's line table and metrics, kept for the whole run. */
#include "layout.h"

HelpLayout helpLayout;

SHORT HelpMargin(void) { return static_cast<SHORT>(helpLayout.charWidths['y' - 32]); }

SHORT HelpMaxTopLine(void) {
    SHORT shown = static_cast<SHORT>(helpLayout.clientHeight / helpLayout.lineHeight);
    SHORT max = static_cast<SHORT>(helpLayout.lineCount - shown);
    return max > 0 ? max : 0;
}
