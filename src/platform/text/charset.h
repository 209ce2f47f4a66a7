// Text between code page 850, the desktop's character set, and the character
// sets outside: the terminal's locale, the window manager, other systems'
// files.  Nothing else in the stand-in converts text.
//
// Character sets are named as iconv names them, in any case and with or
// without '-' and '_'.  Built in: UTF-8 (UTF8), WINDOWS-1252 (CP1252),
// ISO-8859-1 (LATIN1, L1, ISO8859-1), ANSI_X3.4-1968 (ASCII, US-ASCII) and
// IBM850 (CP850); any other goes through iconv, and a name iconv does not
// know either is taken as ASCII.
#pragma once

#include <string>
#include <string_view>

namespace pm::text {

struct Conversion {
    std::string text;        // the converted bytes
    bool valid = true;       // false: the input was not valid in its character set
    std::u32string missing;  // characters the target lacks, each written as '?'
};

// `text` in `charset` to code page 850.  A byte not valid in the set (a
// broken UTF-8 sequence, a byte Windows-1252 leaves undefined, an upper-half
// byte in ASCII) becomes '?' and clears `valid`.  Code page 850's control
// characters are the ASCII ones.  `missing` lists each character once, in
// the order first met.
Conversion ToCp850(std::string_view text, std::string_view charset);
// Code page 850 text to `charset`; always valid.
Conversion FromCp850(std::string_view cp850, std::string_view charset);

// The characters of `text` in `charset`; a byte not valid there is '?' and
// clears *valid.
std::u32string ToUnicode(std::string_view text, std::string_view charset, bool* valid = nullptr);

// One character as `charset` writes it; empty where the set has none.
std::string CharacterIn(char32_t ch, std::string_view charset);

// The character set of the user's locale: nl_langinfo(CODESET) for
// LC_CTYPE as the environment sets it (LC_ALL, LC_CTYPE, LANG), read once
// without changing the process's own locale.  "ANSI_X3.4-1968" in the C and
// POSIX locales and where the locale named is not installed.
const std::string& LocaleCharset();

// The rule at the locale's boundary, for command-line arguments coming in
// and listings and messages going out.  In a plain ASCII locale bytes pass
// unchanged both ways.  Elsewhere an argument not valid in the locale's set
// is taken as code page 850 bytes as they stand (`valid` false, `text` the
// argument), and a character with no equivalent becomes '?'.
Conversion FromLocale(std::string_view text, std::string_view charset = LocaleCharset());
Conversion ToLocale(std::string_view cp850, std::string_view charset = LocaleCharset());

}  // namespace pm::text
