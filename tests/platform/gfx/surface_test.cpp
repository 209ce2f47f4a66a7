/*
 * Tests rectangle arithmetic and the pixel surface built on it, whose origin is the lower-left
 * corner while its memory starts with the top row. Rectangles are half open: the left and bottom
 * edges belong to them, the right and top edges do not. The move tests compare a surface filled by
 * Numbered() with an untouched twin, so each pixel shows where it came from.
 */
#include "gfx/surface.h"

#include <gtest/gtest.h>

namespace pm::gfx {
namespace {

TEST(Rect, IntersectAndUnion) {
    struct Case {
        Rect a, b, intersect, unite;
    };
    const Case cases[] = {
        {{0, 0, 10, 10}, {5, 5, 20, 20}, {5, 5, 10, 10}, {0, 0, 20, 20}},
        {{0, 0, 10, 10}, {10, 0, 20, 10}, {}, {0, 0, 20, 10}},  // touching edges share nothing
        {{0, 0, 10, 10}, {2, 2, 2, 8}, {}, {0, 0, 10, 10}},     // an empty side is ignored
        {{3, 3, 3, 3}, {-5, -5, -1, -1}, {}, {-5, -5, -1, -1}},
        {{-4, -4, 4, 4}, {-2, -8, 2, 8}, {-2, -4, 2, 4}, {-4, -8, 4, 8}},
    };
    // Each pair is also tried with its sides swapped, since neither result may depend on which
    // rectangle is asked.
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.Intersect(c.b), c.intersect);
        EXPECT_EQ(c.b.Intersect(c.a), c.intersect);
        EXPECT_EQ(c.a.Union(c.b), c.unite);
        EXPECT_EQ(c.b.Union(c.a), c.unite);
    }
    EXPECT_TRUE(Rect{}.Union(Rect{}).Empty());
}

TEST(Rect, ContainsIsHalfOpen) {
    const Rect r{1, 2, 4, 6};
    EXPECT_TRUE(r.Contains(1, 2));
    EXPECT_TRUE(r.Contains(3, 5));
    EXPECT_FALSE(r.Contains(4, 5));
    EXPECT_FALSE(r.Contains(3, 6));
    EXPECT_FALSE(r.Contains(0, 2));
    // Both x edges move by -1 and both y edges by 3, so the size stays the same.
    EXPECT_EQ(r.Offset(-1, 3), (Rect{0, 5, 3, 9}));
}

TEST(Surface, OriginIsLowerLeftAndTopRowComesFirst) {
    Surface s(3, 2);
    s.SetPixel(0, 0, 0x112233);  // lower-left
    s.SetPixel(2, 1, 0x445566);  // upper-right
    EXPECT_EQ(s.Pixel(0, 0), 0x112233u);
    EXPECT_EQ(s.Pixel(2, 1), 0x445566u);
    const Rgb* top = s.TopRow();
    EXPECT_EQ(top[2], 0x445566u);      // first row in memory is the top one
    EXPECT_EQ(top[3 + 0], 0x112233u);  // second row starts with the lower-left pixel
}

TEST(Surface, OutsideReadsZeroAndWritesNothing) {
    Surface s(4, 4);
    s.Fill(s.Bounds(), 0xABCDEF);
    // The surface is filled first, so a write that wrapped into a neighbouring row, as x = 4
    // could, would show up in the loop below.
    for (auto [x, y] : {std::pair{-1, 0}, {0, -1}, {4, 0}, {0, 4}, {-100, 100}}) {
        s.SetPixel(x, y, 0x000001);
        EXPECT_EQ(s.Pixel(x, y), 0u);
    }
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) EXPECT_EQ(s.Pixel(x, y), 0xABCDEFu);
}

TEST(Surface, FillIsClippedAndDropsTheHighByte) {
    Surface s(5, 5);
    // Clipping leaves columns 0 and 1 of rows 3 and 4.
    s.Fill({-3, 3, 2, 99}, 0xFF102030);
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_EQ(s.Pixel(x, y), (x < 2 && y >= 3) ? 0x102030u : 0u) << x << "," << y;
}

// Each pixel of a fresh surface gets a value telling where it was.
Surface Numbered(int w, int h) {
    Surface s(w, h);
    // Pixel (2, 1) becomes 103. Values are unique up to a width of 100, and the added 1 keeps them
    // apart from an unset 0.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) s.SetPixel(x, y, static_cast<Rgb>(y * 100 + x + 1));
    return s;
}

TEST(Surface, MoveInEveryDirectionKeepsOverlappingPixels) {
    for (auto [dx, dy] : {std::pair{0, 2}, {0, -2}, {3, 0}, {-3, 0}, {2, 1}, {-1, -2}}) {
        Surface s = Numbered(8, 8);
        const Surface before = Numbered(8, 8);
        const Rect r{1, 1, 7, 7};
        s.Move(r, dx, dy, r);
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                // A pixel changes only if it and its source both lie in r. Moving by (0, 2), row 3
                // takes row 1, while rows 1 and 2 keep their values.
                const bool target = r.Contains(x, y) && r.Contains(x - dx, y - dy);
                const Rgb expected = target ? before.Pixel(x - dx, y - dy) : before.Pixel(x, y);
                EXPECT_EQ(s.Pixel(x, y), expected) << "d=" << dx << "," << dy << " at " << x << "," << y;
            }
    }
}

TEST(Surface, MoveWritesOnlyInsideTheClip) {
    Surface s = Numbered(6, 6);
    const Surface before = Numbered(6, 6);
    // Row 3 receives row 0. Rows 4 and 5 have sources too but lie above the clip, so they must
    // stay.
    s.Move(s.Bounds(), 0, 3, {0, 0, 6, 4});
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) {
            const Rgb expected = (y >= 3 && y < 4) ? before.Pixel(x, y - 3) : before.Pixel(x, y);
            EXPECT_EQ(s.Pixel(x, y), expected) << x << "," << y;
        }
}

}  // namespace
}  // namespace pm::gfx
