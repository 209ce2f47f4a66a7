/*
 * Builds the printable copy byte by byte, cutting first, so the limit counts bytes of the source
 * and not the longer escapes.
 */
#include "common/echo.h"

namespace pm {

std::string Echo(std::string_view text, std::size_t limit) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    const bool cut = text.size() > limit;
    if (cut) text = text.substr(0, limit);
    std::string out;
    out.reserve(text.size() + 3);
    for (const char c : text) {
        // Unsigned, so that bytes from 0x80 up never compare below 0x20.
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += c;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace pm
