/*
 * Converts text in two steps through Unicode: Characters decodes bytes, Written encodes them
 * again, and the public conversions join the two with code page 850 on one side. Built-in sets go
 * to the codec and other names to iconv.
 */
#include "charset.h"

#include "codec.h"

namespace pm::text {
namespace {

void NoteMissing(char32_t ch, std::u32string* missing) {
    if (missing->find(ch) == std::u32string::npos) *missing += ch;
}

std::u32string Characters(std::string_view text, std::string_view charset, bool* valid) {
    const Set set = SetNamed(charset);
    if (set == Set::Other)
        if (auto chars = IconvDecode(text, charset, valid)) return *std::move(chars);
    return Decode(text, set == Set::Other ? Set::Ascii : set, valid);
}

std::string Written(std::u32string_view chars, std::string_view charset, std::u32string* missing) {
    Set set = SetNamed(charset);
    if (set == Set::Other) {
        if (auto text = IconvEncode(chars, charset, missing)) return *std::move(text);
        // iconv does not know the name, so characters from 0x80 up now become '?' and are noted as
        // missing.
        set = Set::Ascii;
    }
    std::string out;
    for (const char32_t ch : chars) {
        if (const auto bytes = Encode(ch, set)) {
            out += *bytes;
        } else {
            NoteMissing(ch, missing);
            out += '?';
        }
    }
    return out;
}

}  // namespace

Conversion ToCp850(std::string_view text, std::string_view charset) {
    Conversion c;
    c.text = Written(Characters(text, charset, &c.valid), "IBM850", &c.missing);
    return c;
}

Conversion FromCp850(std::string_view cp850, std::string_view charset) {
    Conversion c;
    c.text = Written(Characters(cp850, "IBM850", &c.valid), charset, &c.missing);
    return c;
}

std::u32string ToUnicode(std::string_view text, std::string_view charset, bool* valid) {
    // Decoding only ever clears the flag, so it has to start out true.
    bool ok = true;
    std::u32string chars = Characters(text, charset, &ok);
    if (valid) *valid = ok;
    return chars;
}

std::string CharacterIn(char32_t ch, std::string_view charset) {
    std::u32string missing;
    std::string text = Written(std::u32string_view(&ch, 1), charset, &missing);
    // Judged by `missing`, since the '?' written for a lacking character looks just like a real
    // question mark.
    return missing.empty() ? text : std::string();
}

}  // namespace pm::text
