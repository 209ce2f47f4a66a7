#include "preview.h"

#include <algorithm>

#include "pieces.h"

namespace pm::preview {
namespace {

// The active window's contents: window and output text at the top, the
// help strip at the bottom, the dialog between, the scroll bar at the right.
void Client(Painter& p, const Metrics& m, const RECTL& b) {
    p.Fill(b, SYSCLR_WINDOW);
    const RECTL bar{b.xRight - m.bar - 2, b.yBottom, b.xRight, b.yTop};
    p.ScrollBar(bar);
    const RECTL text{b.xLeft, b.yBottom, bar.xLeft, b.yTop};
    const LONG top = text.yTop - m.line, x = text.xLeft + 4;
    const int after = p.TextIn(x, top, text.yTop, "Window text", SYSCLR_WINDOWTEXT);
    p.TextIn(after + Width("  "), top, text.yTop, "Output", SYSCLR_OUTPUTTEXT);
    const RECTL help{text.xLeft, text.yBottom, text.xRight, text.yBottom + m.line + 4};
    p.HelpStrip(help);
    // Not taller than its contents need nor wider than its buttons want,
    // centred in the room between the text and the help strip.
    const LONG roomX0 = text.xLeft + m.margin, roomX1 = text.xRight - m.margin - 2;
    const LONG roomY0 = help.yTop + m.margin - 1, roomY1 = top - 1;
    const LONG width = std::min<LONG>(roomX1 - roomX0, 20 * m.line);
    const LONG height = std::min<LONG>(roomY1 - roomY0, 5 * m.line);
    const LONG x0 = (roomX0 + roomX1 - width) / 2, y0 = (roomY0 + roomY1 - height) / 2;
    if (height >= 2 * m.line + 6) p.Dialog({x0, y0, x0 + width, y0 + height});
}

}  // namespace

void Draw(gfx::Canvas& canvas, const RECTL& area, const Scheme& scheme) {
    const Metrics m = MetricsFor(area);
    Painter p(canvas, scheme, m);
    p.Fill(area, SYSCLR_BACKGROUND);
    const LONG width = area.xRight - area.xLeft, height = area.yTop - area.yBottom;
    const RECTL icon{area.xRight - m.margin - Width("Icon text"), area.yTop - m.line - 2, area.xRight,
                     area.yTop - 2};
    p.TextIn(icon.xLeft, icon.yBottom, icon.yTop, "Icon text", SYSCLR_ICONTEXT);
    const RECTL inactive{area.xLeft + m.margin, area.yBottom + height * 45 / 100,
                         area.xLeft + width * 60 / 100, area.yTop - m.margin + 1};
    p.Fill(p.Frame(inactive, false, "Inactive"), SYSCLR_APPWORKSPACE);
    // Below the inactive window's title bar, which stays in sight.
    const LONG below = inactive.yTop - std::clamp(scheme.borderWidth, 1, 16) - m.title - 2;
    const RECTL active{area.xLeft + width * 24 / 100, area.yBottom + m.margin, area.xRight - m.margin,
                       std::min(icon.yBottom - 2, below)};
    Client(p, m, p.MenuBar(p.Frame(active, true, "Active")));
}

}  // namespace pm::preview
