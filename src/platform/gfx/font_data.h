// The desktop font's rasterised glyphs, generated at build time by
// tools/fontgen and compiled in with the rest of the graphics.
#pragma once
#include <cstdint>

namespace pm::gfx::fontdata {

struct Glyph {
    std::int16_t left;    // bitmap's left edge, from the pen position
    std::int16_t top;     // bitmap's top row, above the baseline
    std::uint16_t width;  // bitmap size in pixels
    std::uint16_t height;
    std::uint16_t advance;  // pen movement
    std::uint32_t offset;   // first coverage byte, rows top-down
};

extern const int kBaselineExt;
extern const int kAscender;
extern const int kDescender;
extern const int kAverageWidth;
extern const int kMaxWidth;
extern const Glyph kGlyphs[256];
extern const std::uint8_t kCoverage[];  // 0 = background, 255 = full ink

}  // namespace pm::gfx::fontdata
