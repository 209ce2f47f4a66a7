// The character sets' own decoders and encoders, shared by the conversions.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace pm::text {

enum class Set { Utf8, Windows1252, Latin1, Ascii, Cp850, Other };

Set SetNamed(std::string_view charset);

// Characters of `text`; a byte not valid in the set becomes '?' and clears *valid.
std::u32string Decode(std::string_view text, Set set, bool* valid);
// One character as the set writes it, or nothing where it has none.
std::optional<std::string> Encode(char32_t ch, Set set);

// The same through iconv for a set not built in; nothing where iconv does
// not know the name.
std::optional<std::u32string> IconvDecode(std::string_view text, std::string_view charset, bool* valid);
// Encodes `chars`; a character the set lacks is written '?' and added to *missing.
std::optional<std::string> IconvEncode(std::u32string_view chars, std::string_view charset,
                                       std::u32string* missing);

}  // namespace pm::text
