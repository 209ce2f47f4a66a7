/*
 * Finds the key a text marks by walking it with ForEachShown; the first mark wins.
 */
#include "mnemonic.h"

namespace pm::gfx {
namespace {

unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

unsigned char MnemonicOf(std::string_view text) {
    unsigned char first = 0;
    ForEachShown(text, [&](char ch, bool marked) {
        if (marked && !first) first = static_cast<unsigned char>(ch);
    });
    return Fold(first);
}

bool MnemonicMatches(std::string_view text, unsigned char key) {
    const unsigned char m = MnemonicOf(text);
    // Without a mnemonic m is 0, which must not match a key of 0.
    return m && m == Fold(key);
}

}  // namespace pm::gfx
