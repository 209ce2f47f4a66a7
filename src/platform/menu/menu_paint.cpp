// Painting of the three faces of a menu: the action bar, a pull-down and
// the title button of the system menu.  All colours are the live ones.
#include "gfx/canvas.h"
#include "gfx/sys_colour.h"
#include "menu_layout.h"
#include "menu_window.h"
#include "pm_sys.h"
#include "window/internal.h"

namespace pm::menu {

namespace {

struct ItemColours {
    gfx::Rgb back, text;
};

// Being disabled changes only the text: a disabled item under the highlight keeps the highlight
// background but takes SYSCLR_BUTTONDARK for its letters, so the user can still see where the
// highlight stands.
ItemColours ColoursOf(const Item& item, bool highlighted) {
    gfx::Rgb back = gfx::SysColour(highlighted ? SYSCLR_HILITEBACKGROUND : SYSCLR_MENU);
    gfx::Rgb text = gfx::SysColour(highlighted ? SYSCLR_HILITEFOREGROUND : SYSCLR_MENUTEXT);
    if (item.Disabled()) text = gfx::SysColour(SYSCLR_BUTTONDARK);
    return {back, text};
}

void DrawText(gfx::Canvas& c, int x, int baseline, const std::string& s, gfx::Rgb colour) {
    c.MnemonicText(x, baseline, s.data(), s.size(), colour);
}

// Each step is a 2 by 2 square. The first loop falls from baseline + 3 to baseline + 1, the second
// rises to the right, and the whole tick covers x to x + 9 and baseline + 1 to baseline + 7.
void CheckMark(gfx::Canvas& c, int x, int baseline, gfx::Rgb colour) {
    // A small tick: two strokes two pixels thick.
    for (int i = 0; i < 3; ++i) c.Fill(RECTL{x + i, baseline + 3 - i, x + i + 2, baseline + 5 - i}, colour);
    for (int i = 0; i < 5; ++i)
        c.Fill(RECTL{x + 3 + i, baseline + 1 + i, x + 5 + i, baseline + 3 + i}, colour);
}

void PaintBar(gfx::Canvas& c, const MenuData& data, const RECTL& all) {
    c.Fill(all, gfx::SysColour(SYSCLR_MENU));
    // Spans are indexed by item, separators included, so spans[i] and items[i] have to stay in
    // step.
    std::vector<Span> spans = BarSpans(data.items);
    // The lowest pixel row belongs to the dividing line, so text is centred, and item backgrounds
    // are filled, from yBottom + 1 upwards.
    int baseline = gfx::Font::Desktop().CentredBaseline(all.yBottom + 1, all.yTop);
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        const Item& item = data.items[i];
        if (item.Separator()) continue;
        ItemColours colours = ColoursOf(item, data.hilite == static_cast<int>(i));
        c.Fill(RECTL{spans[i].x0, all.yBottom + 1, spans[i].x1, all.yTop}, colours.back);
        std::string text = LeftText(item.text);
        int w = gfx::Canvas::MnemonicTextWidth(text.data(), text.size());
        // Centres the text in its span: a span from 10 to 70 with text 40 wide starts at 10 + (60
        // - 40) / 2 = 20.
        DrawText(c, spans[i].x0 + (spans[i].x1 - spans[i].x0 - w) / 2, baseline, text, colours.text);
    }
    // The line that parts the action bar from the client below it.
    c.HLine(all.xLeft, all.xRight, all.yBottom, gfx::SysColour(SYSCLR_WINDOWFRAME));
}

void PaintPulldown(gfx::Canvas& c, const MenuData& data, const RECTL& all) {
    // The layout is worked out afresh from the items at each paint, so a change to the items needs
    // no more than a redraw. Its rows run parallel to the items.
    PulldownLayout layout = LayoutPulldown(data.items);
    c.Fill(all, gfx::SysColour(SYSCLR_MENU));
    c.Frame(all, gfx::SysColour(SYSCLR_WINDOWFRAME), kBorder);
    for (std::size_t i = 0; i < data.items.size(); ++i) {
        const Item& item = data.items[i];
        const RECTL& row = layout.rows[i];
        if (item.Separator()) {
            int mid = (row.yBottom + row.yTop) / 2;
            c.HLine(row.xLeft + 2, row.xRight - 2, mid, gfx::SysColour(SYSCLR_BUTTONDARK));
            continue;
        }
        ItemColours colours = ColoursOf(item, data.hilite == static_cast<int>(i));
        c.Fill(row, colours.back);
        int baseline = gfx::Font::Desktop().CentredBaseline(row.yBottom, row.yTop);
        if (item.attribute & MIA_CHECKED) CheckMark(c, row.xLeft + 3, baseline, colours.text);
        DrawText(c, layout.textX, baseline, LeftText(item.text), colours.text);
        std::string keys = KeyText(item.text);
        if (!keys.empty()) {
            int w = gfx::Canvas::MnemonicTextWidth(keys.data(), keys.size());
            // Key names are right-aligned: each starts its own width to the left of the shared
            // keyRight edge.
            DrawText(c, layout.keyRight - w, baseline, keys, colours.text);
        }
    }
}

// The system-menu button: a raised box holding a bar, the look of the
// space bar that opens it.
void PaintTitleButton(gfx::Canvas& c, const MenuData& data, const RECTL& all) {
    // The pressed look follows menu mode and not `hilite`, so highlighting the item by message
    // alone does not push the button in.
    bool down = data.mode.active;
    c.Fill(all, gfx::SysColour(down ? SYSCLR_HILITEBACKGROUND : SYSCLR_BUTTONMIDDLE));
    // Swapping the light and dark edge colours is what makes the raised box look sunken.
    if (down) c.Bevel(all, gfx::SysColour(SYSCLR_BUTTONDARK), gfx::SysColour(SYSCLR_BUTTONLIGHT));
    else c.Bevel(all, gfx::SysColour(SYSCLR_BUTTONLIGHT), gfx::SysColour(SYSCLR_BUTTONDARK));
    int w = all.xRight - all.xLeft, h = all.yTop - all.yBottom;
    // The bar takes half the width but at least 4 pixels. In a 20 by 20 button at the origin barW
    // is 10, x0 is 5 and y0 is 8, so the bar covers 5 to 15 across and 8 to 11 up, with its frame
    // one pixel outside.
    int barW = w / 2 > 4 ? w / 2 : 4;
    int x0 = all.xLeft + (w - barW) / 2, y0 = all.yBottom + (h - 3) / 2;
    gfx::Rgb bar = gfx::SysColour(down ? SYSCLR_HILITEFOREGROUND : SYSCLR_BUTTONLIGHT);
    c.Fill(RECTL{x0, y0, x0 + barW, y0 + 3}, bar);
    c.Frame(RECTL{x0 - 1, y0 - 1, x0 + barW + 1, y0 + 4}, gfx::SysColour(SYSCLR_BUTTONDARK));
}

}  // namespace

void Paint(HWND menu) {
    RECTL update{};
    // Begin and end run even when the window has no menu data, because a WM_PAINT whose update
    // region is never validated would keep coming back.
    HPS hps = WinBeginPaint(menu, 0, &update);
    MenuData* data = DataOf(menu);
    gfx::Canvas* canvas = hps ? win::CanvasOf(hps) : nullptr;
    if (canvas && data) {
        RECTL all{};
        WinQueryWindowRect(menu, &all);
        ULONG style = WinQueryWindowULong(menu, QWL_STYLE);
        // The order decides when both style bits are set: the title button wins. A menu with
        // neither bit is painted as a pull-down.
        if (style & MS_TITLEBUTTON) PaintTitleButton(*canvas, *data, all);
        else if (style & MS_ACTIONBAR) PaintBar(*canvas, *data, all);
        else PaintPulldown(*canvas, *data, all);
    }
    if (hps) WinEndPaint(hps);
}

}  // namespace pm::menu
