// The desktop's proportional screen font, code page 850.  Glyphs are
// rasterised at build time, so the program needs no font file at run time.
#pragma once
#include <cstddef>
#include "surface.h"

namespace pm::gfx {

class Font {
public:
    static const Font& Desktop();

    int BaselineExt() const;  // line height in pixels: 15
    int Ascender() const;     // pixels above the baseline
    int Descender() const;    // pixels below the baseline
    int AverageWidth() const;
    int MaxWidth() const;
    int Width(unsigned char code) const;  // advance width of a code page 850 byte
    int TextWidth(const char* s, std::size_t n) const;
    // The baseline that centres one line in a band from y0 up to y1.
    int CentredBaseline(int y0, int y1) const;
    // Draws n bytes with the baseline at y, clipped to `clip`; returns the
    // x after the last glyph.
    int Draw(Surface& s, const Rect& clip, int x, int baselineY, const char* text, std::size_t n,
             Rgb colour) const;
};

}  // namespace pm::gfx
