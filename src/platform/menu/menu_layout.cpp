/*
 * Works out where menu items lie from text widths and the font height. The hit tests use the same
 * spans and rows that the layout functions return, and entry i belongs to item i in each. Nothing
 * is cached, so every call measures the current items again.
 */
#include "menu_layout.h"
#include <algorithm>
#include "gfx/canvas.h"
#include "gfx/font.h"

namespace pm::menu {

namespace {

constexpr int kBarPad = 7;        // each side of an action-bar text
constexpr int kCheckColumn = 14;  // left of pull-down texts, room for a check mark
constexpr int kKeyGap = 18;       // between an item text and its key text
constexpr int kRightPad = 8;
constexpr int kRowExtra = 4;  // added to the font height for a text row
constexpr int kSeparatorRow = 6;

int Width(const std::string& s) { return gfx::Canvas::MnemonicTextWidth(s.data(), s.size()); }

}  // namespace

std::vector<Span> BarSpans(const Items& items) {
    std::vector<Span> spans;
    int x = 0;
    for (const Item& item : items) {
        // A text 40 wide takes 40 + 2 * 7 = 54; a separator takes 7.
        int w = item.Separator() ? kBarPad : Width(LeftText(item.text)) + 2 * kBarPad;
        spans.push_back({x, x + w});
        x += w;
    }
    return spans;
}

int BarItemAt(const Items& items, int x) {
    std::vector<Span> spans = BarSpans(items);
    // Spans are half-open, so an x on a shared edge belongs to the right-hand item. Separators
    // give -1.
    for (std::size_t i = 0; i < spans.size(); ++i)
        if (x >= spans[i].x0 && x < spans[i].x1 && items[i].Selectable()) return static_cast<int>(i);
    return -1;
}

// Needs two passes: the row rectangles depend on the total height and the widest texts, which are
// known only after the first.
PulldownLayout LayoutPulldown(const Items& items) {
    PulldownLayout out;
    int textRow = gfx::Font::Desktop().BaselineExt() + kRowExtra;
    int left = 0, keys = 0, height = 0;
    for (const Item& item : items) {
        if (item.Separator()) {
            height += kSeparatorRow;
            continue;
        }
        height += textRow;
        left = std::max(left, Width(LeftText(item.text)));
        keys = std::max(keys, Width(KeyText(item.text)));
    }
    out.textX = kBorder + kCheckColumn;
    // The gap counts only if some item has key text. With left 60 and keys 30 this is 108, cx is
    // 15 + 108 + 8 + 1 = 132 and keyRight is 123.
    int textWidth = left + (keys > 0 ? kKeyGap + keys : 0);
    out.cx = out.textX + textWidth + kRightPad + kBorder;
    out.cy = height + 2 * kBorder;
    out.keyRight = out.cx - kBorder - kRightPad;
    // y grows upward, so the first row hangs from the top border and later rows step down.
    int top = out.cy - kBorder;
    for (const Item& item : items) {
        int h = item.Separator() ? kSeparatorRow : textRow;
        out.rows.push_back(RECTL{kBorder, top - h, out.cx - kBorder, top});
        top -= h;
    }
    return out;
}

// Separator rows are reported as well; callers check whether the item may be highlighted or
// chosen. The border gives -1.
int RowAt(const PulldownLayout& layout, int x, int y) {
    for (std::size_t i = 0; i < layout.rows.size(); ++i) {
        const RECTL& r = layout.rows[i];
        if (x >= r.xLeft && x < r.xRight && y >= r.yBottom && y < r.yTop) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace pm::menu
