// A WM_CHAR message taken apart.
#pragma once
#include "pm_win.h"

namespace pm::dialog {

struct Key {
    USHORT flags;
    USHORT ch;
    USHORT vk;

    static Key From(MPARAM mp1, MPARAM mp2) {
        return {SHORT1FROMMP(mp1), SHORT1FROMMP(mp2), SHORT2FROMMP(mp2)};
    }
    bool Up() const { return flags & KC_KEYUP; }
    bool Virtual(USHORT key) const { return (flags & KC_VIRTUALKEY) && vk == key; }
    bool Shift() const { return flags & KC_SHIFT; }
    bool Ctrl() const { return flags & KC_CTRL; }
    bool Alt() const { return flags & KC_ALT; }
    bool Enter() const { return Virtual(VK_NEWLINE) || Virtual(VK_ENTER); }
    bool Space() const { return Virtual(VK_SPACE) || ((flags & KC_CHAR) && ch == ' '); }
    // A typed character: KC_CHAR without Ctrl or Alt, not a control code.
    bool Printable() const { return (flags & KC_CHAR) && !Ctrl() && !Alt() && ch >= 0x20 && ch <= 0xFF; }
};

}  // namespace pm::dialog
