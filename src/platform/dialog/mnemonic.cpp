#include "mnemonic.h"
#include <cctype>

namespace pm::dialog {
namespace {

// ASCII folding only: code page 850 letters above 0x7F keep their case.
unsigned char Lower(unsigned char c) { return c < 0x80 ? static_cast<unsigned char>(std::tolower(c)) : c; }

}  // namespace

unsigned char MnemonicOf(const char* text) {
    for (const char* p = text; p && *p; ++p) {
        if (*p != '~') continue;
        if (p[1] == '~') {
            ++p;
            continue;
        }
        return Lower(static_cast<unsigned char>(p[1]));
    }
    return 0;
}

bool MnemonicMatches(const char* text, unsigned char ch) {
    unsigned char m = MnemonicOf(text);
    return m && m == Lower(ch);
}

}  // namespace pm::dialog
