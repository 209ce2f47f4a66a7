// Mnemonics: "~x" in a control's text marks x as the key that presses it.
#pragma once

namespace pm::dialog {

// The mnemonic character of `text` in lower case, or 0 when it has none.
// "~~" is a literal "~".
unsigned char MnemonicOf(const char* text);
// Whether `ch` (any letter case) is the mnemonic of `text`.
bool MnemonicMatches(const char* text, unsigned char ch);

}  // namespace pm::dialog
