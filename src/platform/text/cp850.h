// Code page 850, the desktop's character set: which Unicode character each
// byte stands for, and back.  On the screen bytes 0x01..0x1F and 0x7F show
// the usual graphic symbols of the PC character sets (0x10 as a bullet); in
// text they are the control characters of the same numbers.
#pragma once

namespace pm::text {

// The character the desktop font draws for a byte.
char32_t Cp850Glyph(unsigned char code);
// The character a byte stands for in text.
char32_t Cp850ToUnicode(unsigned char code);
// The byte standing for a character in text, or -1 where code page 850 has none.
int UnicodeToCp850(char32_t ch);

}  // namespace pm::text
