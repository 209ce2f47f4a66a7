// The RT_MENU resource format read into a tree of item descriptions.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>
#include "menu_items.h"

namespace pm::menu {

struct ItemSpec {
    Item item;                       // `submenu` unset: windows come later
    std::vector<ItemSpec> children;  // the submenu's items, for MIS_SUBMENU
};

// Parses a resource; false with `error` set when it is truncated or nested
// too deeply.  Bytes after the menu (padding) are ignored.
bool ParseMenu(const std::uint8_t* data, std::size_t size, std::vector<ItemSpec>* items, std::string* error);

}  // namespace pm::menu
