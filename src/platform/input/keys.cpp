/*
 * Looks keys up in two constant tables, one of named keys and one of US keyboard rows, by scanning
 * from the top and taking the first match. Named keys are found by script name or by virtual key,
 * and characters by their position in a row, which also yields the scan code. Nothing is allocated
 * or changed, so returned pointers refer to static entries and stay valid for the whole run.
 */
#include "keys.h"

#include <array>
#include <cctype>

#include "pm_win.h"

namespace pm::input {
namespace {

// Names here must be lower case, because SameName folds only the text it is given and compares it
// with these as they stand.
constexpr std::array kNamedKeys{
    NamedKey{"enter", VK_NEWLINE, 0x0D, 0x1C},
    NamedKey{"esc", VK_ESC, 0x1B, 0x01},
    NamedKey{"tab", VK_TAB, 0x09, 0x0F},
    NamedKey{"space", VK_SPACE, ' ', 0x39},
    NamedKey{"backspace", VK_BACKSPACE, 0x08, 0x0E},
    NamedKey{"delete", VK_DELETE, 0, 0x53},
    NamedKey{"insert", VK_INSERT, 0, 0x52},
    NamedKey{"up", VK_UP, 0, 0x48},
    NamedKey{"down", VK_DOWN, 0, 0x50},
    NamedKey{"left", VK_LEFT, 0, 0x4B},
    NamedKey{"right", VK_RIGHT, 0, 0x4D},
    NamedKey{"home", VK_HOME, 0, 0x47},
    NamedKey{"end", VK_END, 0, 0x4F},
    NamedKey{"pageup", VK_PAGEUP, 0, 0x49},
    NamedKey{"pagedown", VK_PAGEDOWN, 0, 0x51},
    NamedKey{"f1", VK_F1, 0, 0x3B},
    NamedKey{"f2", VK_F2, 0, 0x3C},
    NamedKey{"f3", VK_F3, 0, 0x3D},
    NamedKey{"f4", VK_F4, 0, 0x3E},
    NamedKey{"f5", VK_F5, 0, 0x3F},
    NamedKey{"f6", VK_F6, 0, 0x40},
    NamedKey{"f7", VK_F7, 0, 0x41},
    NamedKey{"f8", VK_F8, 0, 0x42},
    NamedKey{"f9", VK_F9, 0, 0x43},
    NamedKey{"f10", VK_F10, 0, 0x44},
    NamedKey{"f11", VK_F11, 0, 0x57},
    NamedKey{"f12", VK_F12, 0, 0x58},
    NamedKey{"ctrl", VK_CTRL, 0, 0x1D},
    NamedKey{"alt", VK_ALT, 0, 0x38},
    NamedKey{"shift", VK_SHIFT, 0, 0x2A},
};

// US keyboard rows: plain characters, what Shift gives, first scan code.
struct Row {
    // Both strings of a row must have equal length: an index found in one is used for the other
    // and is added to firstScan. For example, 'e' is at index 2 of the row starting at 0x10, so
    // its scan code is 0x12.
    std::string_view plain, shifted;
    UCHAR firstScan;
};
constexpr Row kRows[] = {
    {"`", "~", 0x29},
    {"1234567890-=", "!@#$%^&*()_+", 0x02},
    {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'", "ASDFGHJKL:\"", 0x1E},
    {"\\", "|", 0x2B},
    {"zxcvbnm,./", "ZXCVBNM<>?", 0x2C},
    {" ", " ", 0x39},
};

// Only `a` is folded to lower case. The cast keeps bytes above 0x7F from reaching tolower as
// negative values, which would be undefined.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != b[i]) return false;
    return true;
}

}  // namespace

const NamedKey* FindNamedKey(std::string_view name) {
    for (const NamedKey& key : kNamedKeys)
        if (SameName(name, key.name)) return &key;
    return nullptr;
}

// VK_BACKTAB has no entry in the table, so looking it up gives null.
const NamedKey* NamedKeyOf(USHORT vk) {
    for (const NamedKey& key : kNamedKeys)
        if (key.vk == vk) return &key;
    return nullptr;
}

bool IsModifier(USHORT vk) { return vk == VK_SHIFT || vk == VK_CTRL || vk == VK_ALT; }

CharKey KeyOfChar(UCHAR ch) {
    for (const Row& row : kRows) {
        // The plain column is tried first, so the space, present in both columns, counts as
        // unshifted.
        if (auto at = row.plain.find(static_cast<char>(ch)); at != std::string_view::npos)
            return {static_cast<UCHAR>(row.firstScan + at), false};
        if (auto at = row.shifted.find(static_cast<char>(ch)); at != std::string_view::npos)
            return {static_cast<UCHAR>(row.firstScan + at), true};
    }
    return {};
}

// Only plain characters are searched, so 'A' or '!' comes back unchanged.
UCHAR ShiftedChar(UCHAR ch) {
    for (const Row& row : kRows)
        if (auto at = row.plain.find(static_cast<char>(ch)); at != std::string_view::npos)
            return static_cast<UCHAR>(row.shifted[at]);
    return ch;
}

}  // namespace pm::input
