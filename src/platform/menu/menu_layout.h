// Where the items of an action bar and of a pull-down lie, shared by
// painting and hit testing.  Coordinates are the menu window's own.
#pragma once
#include <vector>
#include "menu_items.h"

namespace pm::menu {

// Action bar: item i covers x from spans[i].x0 to spans[i].x1 over the
// bar's whole height.
struct Span {
    int x0 = 0, x1 = 0;
};
std::vector<Span> BarSpans(const Items& items);
int BarItemAt(const Items& items, int x);  // -1 outside every item

// Pull-down: the window size and one row rectangle per item, top down.
struct PulldownLayout {
    int cx = 0, cy = 0;
    std::vector<RECTL> rows;
    int textX = 0;     // where the item texts start
    int keyRight = 0;  // where the key texts end (right-aligned)
};
PulldownLayout LayoutPulldown(const Items& items);
int RowAt(const PulldownLayout& layout, int x, int y);  // -1 outside every row

inline constexpr int kBorder = 1;  // pull-down frame in SYSCLR_WINDOWFRAME

}  // namespace pm::menu
