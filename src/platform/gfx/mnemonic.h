// Mnemonics: "~x" in a text marks x as the key that chooses it; "~~" is a
// literal "~" and a "~" at the very end marks nothing.  Menus, buttons and
// static texts all read their texts by these rules.
#pragma once
#include <cstddef>
#include <string_view>

namespace pm::gfx {

// The mnemonic of `text`, lower-cased for ASCII letters (code page 850
// letters above 0x7F keep their case); 0 when it has none.
unsigned char MnemonicOf(std::string_view text);
// Whether `key` (any letter case) is the mnemonic of `text`.
bool MnemonicMatches(std::string_view text, unsigned char key);

// The text as shown: calls `shown(ch, marked)` for each character drawn,
// `marked` for one that a "~" underlines.
template <class Shown>
void ForEachShown(std::string_view text, Shown&& shown) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '~') {
            shown(text[i], false);
            continue;
        }
        if (++i == text.size()) break;
        shown(text[i], text[i] != '~');
    }
}

}  // namespace pm::gfx
