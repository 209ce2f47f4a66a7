// The "~" rule that menus, buttons and static texts share.
#include "gfx/mnemonic.h"
#include <gtest/gtest.h>
#include <string>

namespace pm::gfx {
namespace {

// The shown text with each underlined character in brackets.
std::string Shown(std::string_view text) {
    std::string out;
    ForEachShown(text, [&](char ch, bool marked) {
        if (marked) out += '[';
        out += ch;
        if (marked) out += ']';
    });
    return out;
}

TEST(Mnemonic, TheTildeMarksTheNextCharacter) {
    struct Case {
        const char* text;
        unsigned char mnemonic;
        const char* shown;
    } cases[] = {
        {"~Restore", 'r', "[R]estore"},
        {"Save ~As", 'a', "Save [A]s"},
        {"a~~b ~C", 'c', "a~b [C]"},  // "~~" is a literal tilde
        {"~~~x", 'x', "~[x]"},
        {"trailing~", 0, "trailing"},       // marks nothing
        {"~A and ~B", 'a', "[A] and [B]"},  // the first answers the key
        {"~\x8E", 0x8E, "[\x8E]"},          // above 0x7F: no case folding
        {"plain", 0, "plain"},
        {"", 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MnemonicOf(c.text), c.mnemonic) << c.text;
        EXPECT_EQ(Shown(c.text), c.shown) << c.text;
    }
}

TEST(Mnemonic, MatchesTheKeyInEitherCase) {
    EXPECT_TRUE(MnemonicMatches("E~xit", 'x'));
    EXPECT_TRUE(MnemonicMatches("E~xit", 'X'));
    EXPECT_TRUE(MnemonicMatches("~7 days", '7'));
    EXPECT_FALSE(MnemonicMatches("E~xit", 'e'));
    EXPECT_TRUE(MnemonicMatches("~\x8E", 0x8E));
    EXPECT_FALSE(MnemonicMatches("~\x8E", 0x84));  // code page 850 letters keep their case
    EXPECT_FALSE(MnemonicMatches("No mnemonic", 0));
    EXPECT_FALSE(MnemonicMatches("trailing~", 0));
}

}  // namespace
}  // namespace pm::gfx
