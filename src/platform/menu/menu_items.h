// The items of one menu window and the rules for moving among them that
// the keyboard and the mouse share.
#pragma once
#include <string>
#include <vector>
#include "pm_menu.h"

namespace pm::menu {

struct Item {
    USHORT style = MIS_TEXT;
    USHORT attribute = 0;
    USHORT id = 0;
    std::string text;  // "~" marks the mnemonic, "\t" starts the key text
    HWND submenu = 0;

    bool Separator() const { return (style & MIS_SEPARATOR) != 0; }
    bool Disabled() const { return (attribute & MIA_DISABLED) != 0; }
    // Separators are passed over; disabled items can be highlighted (so
    // that F1 explains them) but not chosen.
    bool Selectable() const { return !Separator(); }
    bool Choosable() const { return !Separator() && !Disabled(); }
};

using Items = std::vector<Item>;

// The mnemonic of a text, lower-cased for ASCII letters; 0 when it has none.
unsigned char Mnemonic(const std::string& text);
// The text before the first "\t" and the text after it ("" when none).
std::string LeftText(const std::string& text);
std::string KeyText(const std::string& text);

// The next selectable item after `from` going `step` (+1 or -1), wrapping at
// either end; `from` -1 starts before the first (or after the last for -1).
// -1 when there is none.
int NextSelectable(const Items& items, int from, int step);
// The same over the items that can be chosen: disabled ones are passed over too.
int NextChoosable(const Items& items, int from, int step);
// The first selectable item whose mnemonic is `key` (any case); -1 if none.
int FindMnemonic(const Items& items, unsigned char key);
// Index of the item with `id`, -1 when absent.
int FindId(const Items& items, USHORT id);

}  // namespace pm::menu
