/*
 * Draws through a Canvas onto a small off-screen Surface and reads the pixels back to check fills,
 * edges, lines, text, icons and scrolling. Screen ties the two together: the canvas takes window
 * coordinates, adds the window's origin and clips, while the assertions read the surface in screen
 * coordinates. Both count y upwards, so a window's top row has the largest y, and rectangles leave
 * out x1 and y1. A new Surface is expected to be all zero, which lets nonzero pixels stand for
 * ink.
 */
#include "gfx/canvas.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace pm::gfx {
namespace {

constexpr Rgb kInk = 0xFFFFFF;

// A window at (10, 20) on a 100 x 80 screen, clipped to `clip`.
struct Screen {
    // Declared before the canvas because members are built in this order and the canvas is
    // constructed from the surface.
    Surface surface{100, 80};
    Canvas canvas;
    explicit Screen(Rect clip = {0, 0, 100, 80}) : canvas(surface, 10, 20, clip) {}
    // `r` is in screen coordinates. Black ink is 0 and would not be counted.
    int Inked(const Rect& r) const {
        int n = 0;
        for (int y = r.y0; y < r.y1; ++y)
            for (int x = r.x0; x < r.x1; ++x) n += surface.Pixel(x, y) != 0;
        return n;
    }
};

TEST(Canvas, FillUsesWindowCoordinatesAndTheClip) {
    Screen screen({12, 0, 100, 24});
    EXPECT_EQ(screen.canvas.ToScreen(RECTL{0, 0, 5, 6}), (Rect{10, 20, 15, 26}));
    screen.canvas.Fill(RECTL{0, 0, 5, 6}, 0x123456);
    for (int y = 0; y < 80; ++y)
        for (int x = 0; x < 100; ++x) {
            // The fill covers x 10 to 14 and y 20 to 25 on screen; the clip cuts that to x 12 to
            // 14 and y 20 to 23, so 12 pixels change and the rest must stay 0.
            const bool in = x >= 12 && x < 15 && y >= 20 && y < 24;
            EXPECT_EQ(screen.surface.Pixel(x, y), in ? 0x123456u : 0u) << x << "," << y;
        }
}

TEST(Canvas, FrameAndBevelDrawOnlyTheEdges) {
    Screen screen;
    screen.canvas.Bevel(RECTL{0, 0, 6, 5}, 0xAAAAAA, 0x555555, 2);
    const Surface& s = screen.surface;
    auto at = [&](int x, int y) { return s.Pixel(10 + x, 20 + y); };
    EXPECT_EQ(at(0, 4), 0xAAAAAAu);  // top-left corner
    EXPECT_EQ(at(5, 4), 0xAAAAAAu);  // top-right belongs to the light edge
    EXPECT_EQ(at(0, 0), 0xAAAAAAu);  // so does bottom-left
    EXPECT_EQ(at(5, 0), 0x555555u);  // bottom-right is dark
    EXPECT_EQ(at(1, 3), 0xAAAAAAu);  // second ring
    EXPECT_EQ(at(4, 1), 0x555555u);
    EXPECT_EQ(at(2, 2), 0u);  // the inside is left alone
    EXPECT_EQ(at(3, 2), 0u);
    // The two rings hold 18 and 10 pixels: the whole 6 x 5 box but for (2, 2) and (3, 2).
    EXPECT_EQ(screen.Inked({0, 0, 100, 80}), 6 * 5 - 2);

    Screen framed;
    framed.canvas.Frame(RECTL{0, 0, 4, 4}, 0x00FF00);
    // A one-pixel frame leaves the 2 x 2 middle of the box: 16 - 4 = 12. Window (1, 1) lies in
    // that middle, (3, 3) is the top-right corner.
    EXPECT_EQ(framed.Inked({0, 0, 100, 80}), 12);
    EXPECT_EQ(framed.surface.Pixel(11, 21), 0u);
    EXPECT_EQ(framed.surface.Pixel(13, 23), 0x00FF00u);
}

TEST(Canvas, LinesAreHalfOpen) {
    Screen screen;
    screen.canvas.HLine(2, 5, 1, kInk);
    screen.canvas.VLine(0, 3, 3, kInk);  // empty: y0 == y1
    // The horizontal line inks screen x 12, 13 and 14; its x1, at 15, is left out.
    EXPECT_EQ(screen.Inked({0, 0, 100, 80}), 3);
    EXPECT_NE(screen.surface.Pixel(12, 21), 0u);
    EXPECT_EQ(screen.surface.Pixel(15, 21), 0u);
}

TEST(Canvas, TextIsClippedAndReturnsWindowX) {
    Screen screen({0, 0, 30, 80});
    const int end = screen.canvas.Text(2, 5, "Clipped text", 12, kInk);
    // The returned x counts the whole text, though the clip hides what lies from window x 20 on.
    EXPECT_EQ(end, 2 + Canvas::TextWidth("Clipped text", 12));
    EXPECT_GT(screen.Inked({0, 0, 30, 80}), 0);
    EXPECT_EQ(screen.Inked({30, 0, 100, 80}), 0);
}

TEST(Canvas, MnemonicTextUnderlinesTheMarkedCharacter) {
    struct Case {
        const char* text;
        const char* shown;  // the same text without its marks
        int underlined;     // index in `shown`, -1 for none
    };
    const Case cases[] = {
        {"~File", "File", 0}, {"Sa~ve As", "Save As", 2}, {"a~~b", "a~b", -1},
        {"End~", "End", -1},  {"none", "none", -1},
    };
    for (const Case& c : cases) {
        const std::size_t n = std::strlen(c.text), m = std::strlen(c.shown);
        // Two fresh screens, one drawn with marks and one without, so that their difference is the
        // underline alone.
        Screen marked, plain;
        const int end = marked.canvas.MnemonicText(3, 10, c.text, n, kInk);
        plain.canvas.Text(3, 10, c.shown, m, kInk);
        EXPECT_EQ(end, 3 + Canvas::TextWidth(c.shown, m)) << c.text;
        EXPECT_EQ(Canvas::MnemonicTextWidth(c.text, n), Canvas::TextWidth(c.shown, m)) << c.text;
        // Every pixel the marks add is on one row under the marked character.
        std::vector<std::pair<int, int>> added;
        for (int y = 0; y < 80; ++y)
            for (int x = 0; x < 100; ++x)
                if (marked.surface.Pixel(x, y) != plain.surface.Pixel(x, y)) added.push_back({x, y});
        if (c.underlined < 0) {
            EXPECT_TRUE(added.empty()) << c.text;
            continue;
        }
        // Window origin 10, pen 3, then the width of the text before the marked character: for
        // "Sa~ve As" that text is "Sa" and the character is "v".
        const int x0 = 10 + 3 + Canvas::TextWidth(c.shown, static_cast<std::size_t>(c.underlined));
        const int x1 = x0 + Canvas::TextWidth(c.shown + c.underlined, 1);
        // front() is read below, so an empty list has to end the test here.
        ASSERT_FALSE(added.empty()) << c.text;
        for (auto [x, y] : added) {
            EXPECT_EQ(y, added.front().second) << c.text;
            EXPECT_TRUE(x >= x0 && x < x1) << c.text << " x=" << x;
        }
        // The baseline is at screen row 20 + 10 = 30, and a smaller y lies under it.
        EXPECT_LT(added.front().second, 20 + 10) << "below the baseline";
        EXPECT_EQ(marked.surface.Pixel(x0, added.front().second), kInk);
        EXPECT_EQ(marked.surface.Pixel(x1 - 1, added.front().second), kInk);
    }
}

// An 8 x 2 pointer: top row black, white, transparent, inverted pairs;
// bottom row all transparent.
std::vector<unsigned char> TinyIcon() {
    return {8,          0,   2, 0, 0, 0, 0, 0, 0b00001111, 0xFF,  // AND, top row then bottom row
            0b00110011, 0x00};                                    // XOR
}

TEST(Canvas, IconFollowsTheMaskRules) {
    Screen screen;
    // Neither black nor white, so transparent and inverted pixels can be told from painted ones.
    screen.surface.Fill(screen.surface.Bounds(), 0x102030);
    const auto icon = TinyIcon();
    screen.canvas.Icon(0, 0, icon.data(), icon.size());
    auto at = [&](int x, int y) { return screen.surface.Pixel(10 + x, 20 + y); };
    // The AND and XOR bits of a pixel choose the result: 0 and 0 black, 0 and 1 white, 1 and 0 the
    // background, 1 and 1 the background inverted, here 0xEFDFCF.
    const Rgb top[8] = {0x000000,
                        0x000000,
                        0xFFFFFF,
                        0xFFFFFF,
                        0x102030,
                        0x102030,
                        ~0x102030u & 0xFFFFFF,
                        ~0x102030u & 0xFFFFFF};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(at(x, 1), top[x]) << x;  // the first row of the data is the top one
        EXPECT_EQ(at(x, 0), 0x102030u) << x;
    }
}

TEST(Canvas, DamagedIconDrawsNothing) {
    Screen screen;
    auto icon = TinyIcon();
    icon.pop_back();
    screen.canvas.Icon(0, 0, icon.data(), icon.size());
    screen.canvas.Icon(0, 0, nullptr, 0);
    // Where TinyIcon has its 8 and 2 there are only 0xFF bytes, and no mask data follows, so the
    // claimed size cannot fit the length passed.
    const unsigned char huge[8] = {0xFF, 0xFF, 0xFF, 0xFF, 0, 0, 0, 0};
    screen.canvas.Icon(0, 0, huge, sizeof huge);
    EXPECT_EQ(screen.Inked({0, 0, 100, 80}), 0);
}

TEST(Canvas, ScrollStaysInsideTheRectangleAndClip) {
    Screen screen({0, 0, 100, 80});
    // Row y gets colour y + 1, so the rows all differ and none looks like an untouched 0.
    for (int y = 0; y < 10; ++y) screen.canvas.HLine(0, 10, y, static_cast<Rgb>(y + 1));
    screen.canvas.HLine(0, 10, 10, 0xEEEEEE);  // above the scrolled rectangle
    // Moving up by 3 puts row 0's colour 1 on row 3 and row 6's colour 7 on row 9; rows 7 to 9
    // would land outside and are dropped.
    screen.canvas.Scroll(RECTL{0, 0, 10, 10}, 0, 3);
    auto at = [&](int y) { return screen.surface.Pixel(15, 20 + y); };
    for (int y = 3; y < 10; ++y) EXPECT_EQ(at(y), static_cast<Rgb>(y - 3 + 1)) << y;
    for (int y = 0; y < 3; ++y)
        EXPECT_EQ(at(y), static_cast<Rgb>(y + 1)) << "uncovered strip keeps old pixels";
    EXPECT_EQ(at(10), 0xEEEEEEu) << "nothing moves out of the rectangle";
}

}  // namespace
}  // namespace pm::gfx
