// The keyboard as a PM keyboard reports it: the named keys of the input
// script, and where a character sits on a US keyboard (its scan code and
// whether Shift is needed), so that scripted and real keys look alike.
#pragma once
#include <string_view>
#include "pm_types.h"

namespace pm::input {

struct NamedKey {
    std::string_view name;  // as the input script writes it: "enter", "f10", "alt"
    USHORT vk;
    UCHAR ch;    // the character the key gives, 0 for none
    UCHAR scan;  // PC scan code
};

// The key of that name (letters compared without case), or null.
const NamedKey* FindNamedKey(std::string_view name);
const NamedKey* NamedKeyOf(USHORT vk);  // the named key with that virtual key, or null
bool IsModifier(USHORT vk);             // VK_SHIFT, VK_CTRL, VK_ALT

struct CharKey {
    UCHAR scan = 0;        // 0 for a character no key gives
    bool shifted = false;  // typed with Shift held
};
CharKey KeyOfChar(UCHAR ch);
// The character that Shift makes of a key's plain character ('a' -> 'A',
// '1' -> '!'); the character itself where Shift changes nothing.
UCHAR ShiftedChar(UCHAR ch);

}  // namespace pm::input
