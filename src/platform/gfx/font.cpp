/*
 * Measures and draws text in the one desktop font, from glyph tables compiled into the program.
 * Draw steps along the baseline by the same advances that TextWidth adds up, so measured and drawn
 * widths agree. Each glyph is a block of coverage bytes, blended over what the surface already
 * shows.
 */
#include "font.h"

#include <algorithm>

#include "font_data.h"

namespace pm::gfx {
namespace {

// Mixes `ink` over `back` by coverage a (0..255), per channel, rounded.
Rgb Blend(Rgb back, Rgb ink, unsigned a) {
    if (a == 255) return ink;
    Rgb out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const unsigned b = (back >> shift) & 0xFF, i = (ink >> shift) & 0xFF;
        // Adding 127 rounds to nearest: ink 100 over 0 at coverage 2 gives 327 / 255 = 1, where
        // plain division would give 0.
        const unsigned v = (i * a + b * (255 - a) + 127) / 255;
        out |= v << shift;
    }
    return out;
}

}  // namespace

const Font& Font::Desktop() {
    static const Font font;
    return font;
}

int Font::BaselineExt() const { return fontdata::kBaselineExt; }
int Font::Ascender() const { return fontdata::kAscender; }
int Font::Descender() const { return fontdata::kDescender; }
int Font::AverageWidth() const { return fontdata::kAverageWidth; }
int Font::MaxWidth() const { return fontdata::kMaxWidth; }
int Font::Width(unsigned char code) const { return fontdata::kGlyphs[code].advance; }

int Font::TextWidth(const char* s, std::size_t n) const {
    int width = 0;
    // The cast keeps bytes from 0x80 up from becoming negative table indexes where char is signed.
    for (std::size_t i = 0; i < n; ++i) width += Width(static_cast<unsigned char>(s[i]));
    return width;
}

// For y0 0, y1 20, line height 16 and descender 3 the baseline is 0 + 2 + 3 = 5.
int Font::CentredBaseline(int y0, int y1) const { return y0 + (y1 - y0 - BaselineExt()) / 2 + Descender(); }

int Font::Draw(Surface& s, const Rect& clip, int x, int baselineY, const char* text, std::size_t n,
               Rgb colour) const {
    const Rect area = clip.Intersect(s.Bounds());
    // Blend returns the ink unchanged at full coverage, so stray bits above the 24 of colour must
    // go first.
    colour &= 0xFFFFFF;
    for (std::size_t i = 0; i < n; ++i) {
        const fontdata::Glyph& g = fontdata::kGlyphs[static_cast<unsigned char>(text[i])];
        const int left = x + g.left, top = baselineY + g.top;  // top: one above the first row
        const Rect box{left, top - g.height, left + g.width, top};
        const Rect visible = box.Intersect(area);
        if (!visible.Empty()) {
            for (int py = visible.y0; py < visible.y1; ++py) {
                // Coverage rows are stored from the top down while y grows upwards: py = top - 1
                // reads row 0.
                const std::uint8_t* row =
                    fontdata::kCoverage + g.offset + static_cast<std::size_t>(top - 1 - py) * g.width;
                for (int px = visible.x0; px < visible.x1; ++px) {
                    const unsigned a = row[px - left];
                    if (a) s.SetPixel(px, py, Blend(s.Pixel(px, py), colour, a));
                }
            }
        }
        // Clipped glyphs advance too, so the returned x does not depend on the clip.
        x += g.advance;
    }
    return x;
}

}  // namespace pm::gfx
