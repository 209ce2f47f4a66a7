// Moving among menu items: mnemonics, wrapping, separators.
#include "menu/menu_items.h"
#include <gtest/gtest.h>

namespace pm::menu {
namespace {

Item Text(USHORT id, const char* text, USHORT attr = 0) { return {MIS_TEXT, attr, id, text, 0}; }
Item Sep() { return {MIS_SEPARATOR, MIA_DISABLED, 0xFFFF, "", 0}; }

TEST(MenuItems, MnemonicIsTheCharacterAfterTheTilde) {
    struct Case {
        const char* text;
        unsigned char mnemonic;
    } cases[] = {
        {"~Restore...\tCtrl+R", 'r'},
        {"Save ~As...\tCtrl+A", 'a'},
        {"E~xit\tF3", 'x'},
        {"Mi~nimize", 'n'},
        {"No mnemonic", 0},
        {"a~~b ~C", 'c'},
        {"trailing~", 0},
        {"tab~\tkey ~K", 0},
        {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(Mnemonic(c.text), c.mnemonic) << c.text;
}

TEST(MenuItems, TextSplitsAtTheFirstTab) {
    EXPECT_EQ(LeftText("~Save\tCtrl+S"), "~Save");
    EXPECT_EQ(KeyText("~Save\tCtrl+S"), "Ctrl+S");
    EXPECT_EQ(LeftText("Plain"), "Plain");
    EXPECT_EQ(KeyText("Plain"), "");
}

TEST(MenuItems, NextSelectableWrapsAndSkipsSeparators) {
    // Like the Preference menu: five items, a separator, Exit.
    Items items = {Text(1, "a"), Text(2, "b", MIA_DISABLED), Text(3, "c"), Sep(), Text(5, "e")};
    struct Case {
        int from, step, expected;
    } cases[] = {
        {-1, 1, 0},   // nothing highlighted: Down takes the first
        {-1, -1, 4},  // and Up the last
        {0, 1, 1},    // disabled items can be highlighted
        {2, 1, 4},    // over the separator
        {4, -1, 2},   // and back over it
        {4, 1, 0},    // wrapping at the end
        {0, -1, 4},   // and at the start
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextSelectable(items, c.from, c.step), c.expected) << c.from << " " << c.step;
}

TEST(MenuItems, NextSelectableWithNothingToSelect) {
    EXPECT_EQ(NextSelectable({}, -1, 1), -1);
    EXPECT_EQ(NextSelectable({Sep(), Sep()}, 0, 1), -1);
    EXPECT_EQ(NextSelectable({Sep(), Text(1, "only")}, 1, 1), 1);  // stays on the only one
}

TEST(MenuItems, NextChoosablePassesOverDisabledItemsAndSeparators) {
    // Like a normal frame's system menu: Restore disabled, then Move, Size
    // disabled, Minimize, a separator, Close.
    Items items = {Text(1, "r", MIA_DISABLED),
                   Text(2, "m"),
                   Text(3, "s", MIA_DISABLED),
                   Text(4, "n"),
                   Sep(),
                   Text(6, "c")};
    struct Case {
        int from, step, expected;
    } cases[] = {
        {-1, 1, 1},  // opening: the first enabled item, not the first item
        {-1, -1, 5}, {1, 1, 3},  {3, -1, 1}, {3, 1, 5},
        {5, 1, 1},   {1, -1, 5}, {0, 1, 1},  // from a disabled item the mouse left the cursor on
    };
    for (const Case& c : cases)
        EXPECT_EQ(NextChoosable(items, c.from, c.step), c.expected) << c.from << " " << c.step;
    EXPECT_EQ(NextChoosable({Text(1, "a", MIA_DISABLED), Sep()}, -1, 1), -1) << "nothing enabled";
}

TEST(MenuItems, FindMnemonicIgnoresCaseAndSeparators) {
    Items items = {Text(1, "~Preference"), Sep(), Text(3, "~Help"), Text(4, "~help again")};
    EXPECT_EQ(FindMnemonic(items, 'p'), 0);
    EXPECT_EQ(FindMnemonic(items, 'P'), 0);
    EXPECT_EQ(FindMnemonic(items, 'h'), 2);  // the first of two
    EXPECT_EQ(FindMnemonic(items, 'q'), -1);
    EXPECT_EQ(FindMnemonic(items, 0), -1);
}

}  // namespace
}  // namespace pm::menu
