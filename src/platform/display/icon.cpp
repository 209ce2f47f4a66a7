/*
 * Turns a pointer resource into ARGB pixels. The header gives the size, the AND mask follows it
 * and the XOR mask comes last, both one bit per pixel; each pair of bits picks one colour.
 */
#include "icon.h"

namespace pm::display {
namespace {

constexpr std::size_t kHeader = 8;  // width, height and two words kept for hot spots
constexpr std::uint32_t kOpaqueBlack = 0xFF000000, kOpaqueWhite = 0xFFFFFFFF;

int Word(const unsigned char* p) { return p[0] | p[1] << 8; }

}  // namespace

Icon IconFromPointer(const unsigned char* resource, std::size_t size) {
    if (!resource || size < kHeader) return {};
    const int cx = Word(resource), cy = Word(resource + 2);
    // Rows fill whole bytes: a width of 33 takes 5.
    const std::size_t rowBytes = (static_cast<std::size_t>(cx) + 7) / 8;
    const std::size_t maskBytes = rowBytes * static_cast<std::size_t>(cy);
    // Both masks must fit before either is read.
    if (cx == 0 || cy == 0 || size < kHeader + 2 * maskBytes) return {};
    const unsigned char* andMask = resource + kHeader;
    const unsigned char* xorMask = andMask + maskBytes;
    Icon icon{cx, cy, {}};
    icon.argb.reserve(static_cast<std::size_t>(cx) * static_cast<std::size_t>(cy));
    for (int row = 0; row < cy; ++row) {
        for (int col = 0; col < cx; ++col) {
            const std::size_t at =
                static_cast<std::size_t>(row) * rowBytes + static_cast<std::size_t>(col / 8);
            // The highest bit is the leftmost pixel: column 10 is bit 0x20 of byte 1.
            const unsigned bit = 0x80u >> (col % 8);
            const bool a = andMask[at] & bit, o = xorMask[at] & bit;
            icon.argb.push_back(!a ? (o ? kOpaqueWhite : kOpaqueBlack) : (o ? kOpaqueBlack : 0));
        }
    }
    return icon;
}

}  // namespace pm::display
