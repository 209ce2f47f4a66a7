// Code page 850, the desktop's character set: which Unicode character each
// byte shows, and back.  Bytes 0x01..0x1F show the usual graphic symbols of
// the PC character sets, with 0x10 as a bullet.
#pragma once

namespace pm::gfx {

char32_t Cp850ToUnicode(unsigned char code);
// The printable byte (0x20..0xFF) for a character, or -1 where none shows it.
int UnicodeToCp850(char32_t ch);

}  // namespace pm::gfx
