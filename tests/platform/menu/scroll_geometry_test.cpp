// Slider position and pixels of a vertical scroll bar.
#include <gtest/gtest.h>
#include <cstdlib>
#include "menu/scroll_geometry.h"

namespace pm::menu {
namespace {

// 16 wide, 216 high, 16-pixel arrows and slider: the shaft runs from 16 to
// 200 and the slider travels 168 pixels.
ScrollGeometry Bar() { return ScrollGeometry(16, 216, 16, 16); }

TEST(ScrollGeometry, SliderTopIsProportionalWithinTheRange) {
    struct Case {
        ScrollRange range;
        int top;
    } cases[] = {
        {{0, 0, 10}, 200},  {{10, 0, 10}, 32},  {{5, 0, 10}, 116},
        {{-3, 0, 10}, 200}, {{99, 0, 10}, 32},  // out of range: held at the ends
        {{0, 0, 0}, 200},   {{20, 10, 30}, 116},  // an empty range; a range not from 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bar().SliderTop(c.range), c.top) << c.range.pos << " in " << c.range.first
                                                    << ".." << c.range.last;
}

TEST(ScrollGeometry, PositionAtIsTheInverseOfSliderTop) {
    ScrollGeometry g = Bar();
    // Up to one position per pixel of travel every position has its own place.
    for (SHORT last : {1, 7, 18, 168}) {
        ScrollRange r{0, 0, last};
        for (SHORT pos = 0; pos <= last; ++pos) {
            r.pos = pos;
            EXPECT_EQ(g.PositionAt(r, g.SliderTop(r)), pos) << pos << " of " << last;
        }
    }
    // Beyond that a pixel stands for a few positions, and comes back within them.
    ScrollRange r{0, 0, 500};
    for (SHORT pos = 0; pos <= 500; ++pos) {
        r.pos = pos;
        EXPECT_LE(std::abs(g.PositionAt(r, g.SliderTop(r)) - pos), 3) << pos;
    }
}

TEST(ScrollGeometry, PositionAtBeyondTheShaftStopsAtTheEnds) {
    ScrollGeometry g = Bar();
    ScrollRange r{0, 0, 40};
    EXPECT_EQ(g.PositionAt(r, 5000), 0);
    EXPECT_EQ(g.PositionAt(r, -5000), 40);
}

TEST(ScrollGeometry, PartsAlongTheBar) {
    ScrollGeometry g = Bar();
    ScrollRange r{5, 0, 10};  // slider from 100 to 116
    struct Case {
        int y;
        ScrollPart part;
    } cases[] = {
        {215, ScrollPart::LineUp},  {200, ScrollPart::LineUp},   {199, ScrollPart::PageUp},
        {116, ScrollPart::PageUp},  {115, ScrollPart::Slider},   {100, ScrollPart::Slider},
        {99, ScrollPart::PageDown}, {16, ScrollPart::PageDown},  {15, ScrollPart::LineDown},
        {0, ScrollPart::LineDown},  {-1, ScrollPart::None},      {216, ScrollPart::None},
    };
    for (const Case& c : cases) EXPECT_EQ(g.PartAt(r, 8, c.y), c.part) << c.y;
    EXPECT_EQ(g.PartAt(r, 16, 150), ScrollPart::None);
}

TEST(ScrollGeometry, AShortBarHasArrowsAndNoSlider) {
    ScrollGeometry g(16, 20, 16, 16);
    EXPECT_FALSE(g.SliderFits());
    EXPECT_EQ(g.PartAt({0, 0, 10}, 8, 15), ScrollPart::LineUp);
    EXPECT_EQ(g.PartAt({0, 0, 10}, 8, 4), ScrollPart::LineDown);
}

}  // namespace
}  // namespace pm::menu
