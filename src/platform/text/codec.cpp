/*
 * Recognises the built-in character sets by name and converts between their bytes and Unicode
 * characters. SetNamed picks the set, Decode walks a text through a strict UTF-8 reader or a
 * one-byte lookup, and Encode does the reverse for a single character.
 */
#include "codec.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "cp850.h"

namespace pm::text {
namespace {

// Windows-1252's 0x80..0x9F; 0 where the set leaves the byte undefined.
constexpr std::array<char32_t, 32> kWindows1252 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};

// Keys must already be in the reduced form SetNamed builds; one holding '-' or a lower-case letter
// would never match.
struct Alias {
    std::string_view key;
    Set set;
};

// Names reduced to upper-case letters and digits.
constexpr Alias kAliases[] = {
    {"UTF8", Set::Utf8},          {"WINDOWS1252", Set::Windows1252},
    {"CP1252", Set::Windows1252}, {"MSANSI", Set::Windows1252},
    {"ISO88591", Set::Latin1},    {"ISO885911987", Set::Latin1},
    {"LATIN1", Set::Latin1},      {"L1", Set::Latin1},
    {"IBM819", Set::Latin1},      {"CP819", Set::Latin1},
    {"ANSIX341968", Set::Ascii},  {"ANSIX341986", Set::Ascii},
    {"ASCII", Set::Ascii},        {"USASCII", Set::Ascii},
    {"US", Set::Ascii},           {"ISO646US", Set::Ascii},
    {"IBM367", Set::Ascii},       {"CP367", Set::Ascii},
    {"IBM850", Set::Cp850},       {"CP850", Set::Cp850},
    {"850", Set::Cp850},
};

// The length of the UTF-8 sequence at the start of `s`, 0 where none
// begins there: no overlong forms, no surrogates, nothing past U+10FFFF.
size_t Utf8Length(std::string_view s, char32_t* ch) {
    // Bytes are read as unsigned, or those from 0x80 up could compare as negative. `s` must not be
    // empty, which Decode's loop ensures.
    const auto b = [&](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = b(0);
    if (lead < 0x80) {
        *ch = lead;
        return 1;
    }
    size_t n = 0;
    // The second byte's range carries the strict checks: E0 80 would begin an overlong form, so E0
    // needs A0 or more; ED stops at 9F, short of the surrogates; F0 starts at 90 and F4 ends at
    // 8F.
    unsigned char low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        n = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        n = 3;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        n = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    // The size test comes first so that b(1), and later bytes in the loop, stay inside the text.
    if (s.size() < n || b(1) < low || b(1) > high) return 0;
    // The mask keeps the lead byte's payload bits. For E2 82 AC, n is 3 and the mask 0x0F: c goes
    // 0x2, 0x82, 0x20AC.
    char32_t c = lead & (0x7F >> n);
    for (size_t i = 1; i < n; ++i) {
        if (i > 1 && (b(i) & 0xC0) != 0x80) return 0;
        c = c << 6 | (b(i) & 0x3F);
    }
    *ch = c;
    return n;
}

// Expects a character Encode has already checked, as it tests neither surrogates nor the upper
// limit. U+00E9 gives C3 A9.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | c >> 6);
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | c >> 12);
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | c >> 18);
        out += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        out += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

// The character a single byte stands for in a one-byte set, 0 for none.
char32_t ByteToUnicode(unsigned char byte, Set set) {
    // A zero byte gives the same result as no character; Decode tells the two apart by looking at
    // the byte itself.
    if (byte == 0) return 0;
    switch (set) {
        case Set::Cp850: return Cp850ToUnicode(byte);
        case Set::Latin1: return byte;
        case Set::Windows1252: return byte >= 0x80 && byte < 0xA0 ? kWindows1252[byte - 0x80] : byte;
        default: return byte < 0x80 ? byte : 0;
    }
}

std::optional<unsigned char> UnicodeToByte(char32_t ch, Set set) {
    switch (set) {
        case Set::Cp850:
            if (const int code = UnicodeToCp850(ch); code >= 0) return code;
            return std::nullopt;
        case Set::Latin1:
            if (ch < 0x100) return ch;
            return std::nullopt;
        case Set::Windows1252:
            if (ch < 0x80 || (ch >= 0xA0 && ch < 0x100)) return ch;
            // The position in the table gives the byte: U+20AC is at index 0, hence 0x80. The
            // table's 0 entries cannot match, because character 0 has returned above.
            if (const auto it = std::ranges::find(kWindows1252, ch); it != kWindows1252.end())
                return 0x80 + (it - kWindows1252.begin());
            return std::nullopt;
        default:
            if (ch < 0x80) return ch;
            return std::nullopt;
    }
}

}  // namespace

Set SetNamed(std::string_view charset) {
    std::string key;
    // Punctuation is dropped and case folded, so "ANSI_X3.4-1968" becomes "ANSIX341968".
    for (const char c : charset)
        if (std::isalnum(static_cast<unsigned char>(c)))
            key += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const Alias& a : kAliases)
        if (a.key == key) return a.set;
    return Set::Other;
}

std::u32string Decode(std::string_view text, Set set, bool* valid) {
    std::u32string out;
    while (!text.empty()) {
        char32_t ch = 0;
        size_t n = 1;
        if (set == Set::Utf8) {
            n = Utf8Length(text, &ch);
        } else {
            ch = ByteToUnicode(static_cast<unsigned char>(text[0]), set);
            if (ch == 0 && text[0] != 0) n = 0;
        }
        if (n == 0) {
            *valid = false;
            ch = U'?';
            n = 1;
        }
        out += ch;
        text.remove_prefix(n);
    }
    return out;
}

std::optional<std::string> Encode(char32_t ch, Set set) {
    if (set == Set::Utf8) {
        // Surrogates and values past U+10FFFF have no UTF-8 form, so they count as missing.
        if (ch > 0x10FFFF || (ch >= 0xD800 && ch < 0xE000)) return std::nullopt;
        return Utf8(ch);
    }
    if (const auto byte = UnicodeToByte(ch, set)) return std::string(1, static_cast<char>(*byte));
    return std::nullopt;
}

}  // namespace pm::text
