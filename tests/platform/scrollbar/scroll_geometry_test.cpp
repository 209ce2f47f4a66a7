// Slider position and pixels of a scroll bar, vertical or horizontal.
#include "scrollbar/scroll_geometry.h"
#include <gtest/gtest.h>
#include <cstdlib>

namespace pm::scrollbar {
namespace {

// 16 wide, 216 high, 16-pixel arrows and slider: the shaft runs from 16 to
// 200 and the slider travels 168 pixels.
ScrollGeometry Bar() { return ScrollGeometry(16, 216, 16, 16); }

TEST(ScrollGeometry, SliderTopIsProportionalWithinTheRange) {
    struct Case {
        ScrollRange range;
        int top;
    } cases[] = {
        {{0, 0, 10}, 200},  {{10, 0, 10}, 32},   {{5, 0, 10}, 116},
        {{-3, 0, 10}, 200}, {{99, 0, 10}, 32},    // out of range: held at the ends
        {{0, 0, 0}, 200},   {{20, 10, 30}, 116},  // an empty range; a range not from 0
    };
    for (const Case& c : cases)
        EXPECT_EQ(Bar().SliderTop(c.range), c.top)
            << c.range.pos << " in " << c.range.first << ".." << c.range.last;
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
        {215, ScrollPart::LineUp},  {200, ScrollPart::LineUp},  {199, ScrollPart::PageUp},
        {116, ScrollPart::PageUp},  {115, ScrollPart::Slider},  {100, ScrollPart::Slider},
        {99, ScrollPart::PageDown}, {16, ScrollPart::PageDown}, {15, ScrollPart::LineDown},
        {0, ScrollPart::LineDown},  {-1, ScrollPart::None},     {216, ScrollPart::None},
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

// The same bar lying on its side: 216 wide and 16 high, first position at the left.
ScrollGeometry SideBar() { return ScrollGeometry(216, 16, 16, 16, ScrollAxis::Horizontal); }

TEST(ScrollGeometry, BothAxesHaveTheSamePartsCountedFromTheFirstEnd) {
    ScrollRange r{5, 0, 10};  // slider 100 to 116 pixels from the first end
    struct Case {
        int fromFirst;
        ScrollPart part;
    } cases[] = {
        {0, ScrollPart::LineUp},     {15, ScrollPart::LineUp},    {16, ScrollPart::PageUp},
        {99, ScrollPart::PageUp},    {100, ScrollPart::Slider},   {115, ScrollPart::Slider},
        {116, ScrollPart::PageDown}, {199, ScrollPart::PageDown}, {200, ScrollPart::LineDown},
        {215, ScrollPart::LineDown}, {-1, ScrollPart::None},      {216, ScrollPart::None},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Bar().PartAt(r, 8, 215 - c.fromFirst), c.part) << "vertical " << c.fromFirst;
        EXPECT_EQ(SideBar().PartAt(r, c.fromFirst, 8), c.part) << "horizontal " << c.fromFirst;
    }
    EXPECT_EQ(SideBar().PartAt(r, 150, 16), ScrollPart::None);
    EXPECT_EQ(SideBar().PartAt(r, 150, -1), ScrollPart::None);
}

TEST(ScrollGeometry, AHorizontalBarHasItsArrowsAtTheSidesAndItsSliderAlongX) {
    ScrollGeometry g = SideBar();
    struct Case {
        RECTL got, want;
    } cases[] = {
        {g.UpArrow(), {0, 0, 16, 16}},
        {g.DownArrow(), {200, 0, 216, 16}},
        {g.SliderAt(g.SliderTop({0, 0, 10})), {16, 0, 32, 16}},
        {g.SliderAt(g.SliderTop({5, 0, 10})), {100, 0, 116, 16}},
        {g.SliderAt(g.SliderTop({10, 0, 10})), {184, 0, 200, 16}},
        {g.SliderAt(g.ClampTop(-50)), {16, 0, 32, 16}},
        {g.SliderAt(g.ClampTop(5000)), {184, 0, 200, 16}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got.xLeft, c.want.xLeft);
        EXPECT_EQ(c.got.yBottom, c.want.yBottom);
        EXPECT_EQ(c.got.xRight, c.want.xRight);
        EXPECT_EQ(c.got.yTop, c.want.yTop);
    }
}

TEST(ScrollGeometry, AHorizontalSliderEdgeMapsBackToItsPosition) {
    ScrollGeometry g = SideBar();
    ScrollRange r{0, 0, 40};
    for (SHORT pos = 0; pos <= 40; ++pos) {
        r.pos = pos;
        EXPECT_EQ(g.PositionAt(r, g.SliderTop(r)), pos) << pos;
    }
    EXPECT_EQ(g.PositionAt(r, -5000), 0);
    EXPECT_EQ(g.PositionAt(r, 5000), 40);
}

TEST(ScrollGeometry, ANarrowHorizontalBarHasArrowsAndNoSlider) {
    ScrollGeometry g(20, 16, 16, 16, ScrollAxis::Horizontal);
    EXPECT_FALSE(g.SliderFits());
    EXPECT_EQ(g.PartAt({0, 0, 10}, 4, 8), ScrollPart::LineUp);
    EXPECT_EQ(g.PartAt({0, 0, 10}, 15, 8), ScrollPart::LineDown);
    EXPECT_EQ(g.UpArrow().xRight, 10);  // the width is shared between the arrows
}

}  // namespace
}  // namespace pm::scrollbar
