// The program's pointer resource as the window manager's icon.
#include "display/icon.h"

#include <gtest/gtest.h>

#include <vector>

namespace pm::display {
namespace {

// A 8x2 resource: width, height, two spare words, then the AND and XOR masks.
std::vector<unsigned char> Pointer(unsigned char and0, unsigned char and1, unsigned char xor0,
                                   unsigned char xor1) {
    return {8, 0, 2, 0, 0, 0, 0, 0, and0, and1, xor0, xor1};
}

TEST(IconFromPointer, MasksBecomeOpaqueColoursAndTransparency) {
    // Row 0: AND clear, XOR 1010 0000 -> white, black, white, black, black...
    // Row 1: AND set for the left half; XOR 1100 1100 -> inverted, inverted,
    // clear, clear, then white, white, black, black opaque.
    const auto resource = Pointer(0x00, 0xF0, 0xA0, 0xCC);
    const Icon icon = IconFromPointer(resource.data(), resource.size());
    ASSERT_EQ(icon.width, 8);
    ASSERT_EQ(icon.height, 2);
    const std::vector<std::uint32_t> expected = {
        0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000, 0xFF000000,
        0xFF000000, 0xFF000000, 0x00000000, 0x00000000, 0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFF000000,
    };
    EXPECT_EQ(icon.argb, expected);
}

TEST(IconFromPointer, DamagedResourceGivesNoIcon) {
    const auto whole = Pointer(0, 0, 0, 0);
    for (std::size_t size : {std::size_t{0}, std::size_t{7}, whole.size() - 1})
        EXPECT_TRUE(IconFromPointer(whole.data(), size).argb.empty()) << size;
    EXPECT_TRUE(IconFromPointer(nullptr, 100).argb.empty());
    const std::vector<unsigned char> empty = {0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_TRUE(IconFromPointer(empty.data(), empty.size()).argb.empty());
}

}  // namespace
}  // namespace pm::display
