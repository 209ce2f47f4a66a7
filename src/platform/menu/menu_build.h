// Menu windows made from item descriptions: an action bar or title button
// with its pull-downs.
#pragma once
#include <vector>
#include "menu_resource.h"

namespace pm::menu {

// A WC_MENU child of `parent` with `id` and `style`, owned by `owner`,
// holding `items`; each submenu becomes a hidden top-level WC_MENU whose
// id is its item's.  0 (and nothing left behind) when a window fails.
HWND BuildMenu(HWND parent, HWND owner, ULONG style, USHORT id, const std::vector<ItemSpec>& items);

}  // namespace pm::menu
