/*
 * Checks the desktop font's metrics and its drawing of code page 850 text onto a Surface, plus the
 * mapping between that code page and Unicode. Pixels are counted on fresh surfaces and compared
 * with the font's own metrics, so the tests state relations and ranges rather than fixed glyph
 * shapes. As y grows upwards, ink at a y smaller than the baseline belongs to a descender.
 */
#include "gfx/font.h"

#include <gtest/gtest.h>

#include <string>

#include "text/cp850.h"

namespace pm::gfx {
namespace {

using text::Cp850Glyph;
using text::Cp850ToUnicode;
using text::UnicodeToCp850;

const Font& font = Font::Desktop();

// Pixels of `s` inside `r` that differ from `background`.
int Inked(const Surface& s, const Rect& r, Rgb background) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) n += s.Pixel(x, y) != background;
    return n;
}

TEST(Font, MetricsFitFifteenPixelLines) {
    EXPECT_EQ(font.BaselineExt(), 15);
    EXPECT_GE(font.Descender(), 2);
    EXPECT_LE(font.Descender(), 4);
    EXPECT_GE(font.Ascender(), 10);
    // Both extents together stay within the line height, so lines set 15 pixels apart need not
    // overlap.
    EXPECT_LE(font.Ascender() + font.Descender(), font.BaselineExt());
    EXPECT_GT(font.AverageWidth(), 0);
    EXPECT_GE(font.MaxWidth(), font.Width('W'));
}

TEST(Font, PrintableCharactersHaveWidthAndTheFontIsProportional) {
    for (int c = 0x20; c <= 0x7E; ++c) EXPECT_GT(font.Width(static_cast<unsigned char>(c)), 0) << c;
    EXPECT_LT(font.Width('i'), font.Width('W'));
    EXPECT_LT(font.Width('l'), font.Width('m'));
    EXPECT_EQ(font.TextWidth("Wi", 2), font.Width('W') + font.Width('i'));
    EXPECT_EQ(font.TextWidth("", 0), 0);
}

TEST(Font, CentredBaselinePutsTheLineInTheMiddleOfABand) {
    // The negative start catches a halving that rounds towards zero instead of down.
    for (int y0 : {-7, 0, 12}) {
        for (int height = font.BaselineExt(); height <= font.BaselineExt() + 9; ++height) {
            const int baseline = font.CentredBaseline(y0, y0 + height);
            const int lineBottom = baseline - font.Descender();
            const int below = lineBottom - y0;
            const int above = y0 + height - (lineBottom + font.BaselineExt());
            EXPECT_GE(below, 0) << y0 << " + " << height;
            EXPECT_GE(above, below) << y0 << " + " << height;
            // Together with the check before it, this sends an odd spare row above the line. A
            // band from -7 with height 18 has 3 spare rows: 1 below and 2 above, which puts the
            // line's bottom at -6.
            EXPECT_LE(above - below, 1) << y0 << " + " << height;
        }
    }
}

TEST(Font, GlyphsSitOnTheBaseline) {
    Surface s(40, 40);
    const int baseline = 20;
    font.Draw(s, s.Bounds(), 5, baseline, "x", 1, 0xFFFFFF);
    // Row `baseline` is itself the first row above the line, so the ranges meet without
    // overlapping.
    EXPECT_GT(Inked(s, {0, baseline, 40, baseline + 8}, 0), 0);
    EXPECT_EQ(Inked(s, {0, 0, 40, baseline}, 0), 0) << "x has no descender";
    Surface p(40, 40);
    font.Draw(p, p.Bounds(), 5, baseline, "p", 1, 0xFFFFFF);
    EXPECT_GT(Inked(p, {0, baseline - font.Descender(), 40, baseline}, 0), 0) << "p descends";
    EXPECT_EQ(Inked(p, {0, 0, 40, baseline - font.Descender()}, 0), 0);
}

TEST(Font, DrawReturnsThePenPositionAndUsesTheColour) {
    Surface s(60, 20);
    const int end = font.Draw(s, s.Bounds(), 3, 5, "Hi!", 3, 0x2040F0);
    EXPECT_EQ(end, 3 + font.TextWidth("Hi!", 3));
    // The H's stems are solid ink of exactly the given colour.
    int exact = 0;
    // Only full coverage matches the colour exactly; partly covered edge pixels are mixed with the
    // background and are not counted.
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 60; ++x) exact += s.Pixel(x, y) == 0x2040F0u;
    EXPECT_GT(exact, 10);
}

TEST(Font, BlendsCoverageOverTheBackground) {
    Surface s(30, 20);
    s.Fill(s.Bounds(), 0x000000);
    font.Draw(s, s.Bounds(), 2, 5, "o", 1, 0xFFFFFF);
    // An o's curves give partly covered pixels: grey, never coloured.
    int grey = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 30; ++x) {
            const Rgb p = s.Pixel(x, y);
            // White blended over black with one coverage for the whole pixel leaves red equal to
            // blue; a separate coverage for each channel would tint the edges.
            EXPECT_EQ(p >> 16, p & 0xFF);
            if (p != 0 && p != 0xFFFFFF) ++grey;
        }
    EXPECT_GT(grey, 0);
}

TEST(Font, DrawIsClipped) {
    Surface s(40, 30);
    const Rect clip{10, 0, 20, 30};
    // The pen starts 10 pixels left of the clip, and what falls outside on either side must leave
    // no ink.
    font.Draw(s, clip, 0, 10, "WWWWWW", 6, 0xFFFFFF);
    EXPECT_GT(Inked(s, clip, 0), 0);
    EXPECT_EQ(Inked(s, {0, 0, 10, 30}, 0), 0);
    EXPECT_EQ(Inked(s, {20, 0, 40, 30}, 0), 0);
    // Half off the surface: nothing breaks, the visible part is drawn.
    Surface edge(10, 10);
    font.Draw(edge, edge.Bounds(), -4, 8, "MM", 2, 0xFFFFFF);
    EXPECT_GT(Inked(edge, edge.Bounds(), 0), 0);
}

TEST(Font, BulletAndCodePage850Glyphs) {
    EXPECT_EQ(Cp850Glyph(0x10), U'\u2022');
    struct Case {
        unsigned char code;
        char32_t ch;
    };
    // Code page 850, not Latin-1: 0x82 is é, 0x9B ø, 0xC4 a box line, 0xE1 ß.
    for (const Case& c : {Case{0x82, U'é'},
                          {0x9B, U'ø'},
                          {0xC4, U'\u2500'},
                          {0xE1, U'ß'},
                          {0xB5, U'Á'},
                          {0xD5, U'ı'},
                          {0xFF, U'\u00A0'},
                          {0x41, U'A'}}) {
        EXPECT_EQ(Cp850ToUnicode(c.code), c.ch) << int(c.code);
        EXPECT_EQ(UnicodeToCp850(c.ch), c.code) << int(c.code);
    }
    // The euro sign has no code in page 850. Codes run from 0 to 255, so -1 cannot be mistaken for
    // one.
    EXPECT_EQ(UnicodeToCp850(U'\u20AC'), -1);
    for (unsigned char code : {0x10, 0x82, 0xC4, 0xDB}) {
        Surface s(30, 30);
        // No terminator is needed, as Draw is given the length. Where char is signed, codes from
        // 0x80 up are negative here and still have to find their glyphs.
        const char text[1] = {static_cast<char>(code)};
        font.Draw(s, s.Bounds(), 5, 10, text, 1, 0xFFFFFF);
        EXPECT_GT(Inked(s, s.Bounds(), 0), 0) << int(code);
    }
    // The bullet is a small round mark around the middle of the x-height.
    Surface bullet(30, 30);
    const char b[1] = {0x10};
    font.Draw(bullet, bullet.Bounds(), 5, 10, b, 1, 0xFFFFFF);
    // Rows 0 to 10 include the row resting on the baseline, so the bullet has to float above it.
    EXPECT_EQ(Inked(bullet, {0, 0, 30, 11}, 0), 0);
    EXPECT_EQ(Inked(bullet, {0, 10 + font.Ascender() - 2, 30, 30}, 0), 0);
}

}  // namespace
}  // namespace pm::gfx
