/* WM_PAINT of the help client: only the lines whose cells meet the update
   rectangle are drawn, in the help colours. */
#include "appstate.h"
#include "handlers.h"
#include "layout.h"

namespace {

const LONG kBackgroundIndex = 0;
const LONG kTextIndex = 1;
const LONG kColorCount = 3;

/* The client row (from the top) that a y coordinate falls in. */
SHORT RowAt(LONG y) {
    return static_cast<SHORT>(static_cast<SHORT>(helpLayout.clientHeight - static_cast<SHORT>(y)) /
                              helpLayout.lineHeight);
}

VOID DrawLine(HPS ps, SHORT index) {
    const HelpLine &line = helpLayout.lines[index];
    SHORT row = static_cast<SHORT>(index - helpLayout.topLine + 1);
    POINTL at;
    at.x = HelpMargin();
    at.y = static_cast<SHORT>(helpLayout.clientHeight - row * helpLayout.lineHeight +
                              helpLayout.maxDescender);
    GpiCharStringAt(ps, &at, line.length, reinterpret_cast<PCH>(const_cast<UCHAR *>(line.chars)));
}

}  // namespace

MRESULT HelpPaint(HWND window) {
    RECTL update = {0, 0, 0, 0};
    HPS ps = WinBeginPaint(window, 0, &update);
    GpiCreateLogColorTable(ps, 0, LCOLF_CONSECRGB, kBackgroundIndex, kColorCount, appState.helpColors);
    GpiSetColor(ps, kTextIndex);
    GpiErase(ps);
    SHORT first = static_cast<SHORT>(helpLayout.topLine + RowAt(update.yTop));
    if (first < 0) first = 0;
    SHORT last = static_cast<SHORT>(helpLayout.topLine + RowAt(update.yBottom) + 1);
    if (last > helpLayout.lineCount) last = helpLayout.lineCount;
    for (SHORT i = first; i < last; ++i) DrawLine(ps, i);
    WinEndPaint(ps);
    return 0;
}
