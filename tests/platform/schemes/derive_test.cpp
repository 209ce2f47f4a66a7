// The colours no format holds are derived so that every text reads on
// what it is drawn on, whatever the file's colours.
#include <gtest/gtest.h>

#include <vector>

#include "scheme_test_support.h"
#include "schemes/derive.h"

namespace {

using namespace schemetest;
using pm::schemes::Contrast;

// What each derived text is drawn on.
struct Pair {
    LONG ink, paper;
};
constexpr Pair kTexts[] = {
    {SYSCLR_OUTPUTTEXT, SYSCLR_WINDOW},       {SYSCLR_WINDOWSTATICTEXT, SYSCLR_DIALOGBACKGROUND},
    {SYSCLR_ICONTEXT, SYSCLR_BACKGROUND},     {SYSCLR_BUTTONDEFAULT, SYSCLR_DIALOGBACKGROUND},
    {SYSCLR_HELPTEXT, SYSCLR_HELPBACKGROUND}, {SYSCLR_HELPHILITE, SYSCLR_HELPBACKGROUND},
};

std::vector<Scheme> AllFixtureSchemes() {
    std::vector<Scheme> all;
    for (const char* name : {"control.ini", "autumn.theme", "win.ini", "harbour.colors"})
        for (const Scheme& s : ReadFixture(name).schemes) all.push_back(s);
    return all;
}

TEST(SchemeDerive, EveryFixtureSchemeReadsAsOneBarWithReadableTexts) {
    for (const Scheme& s : AllFixtureSchemes()) {
        EXPECT_EQ(Colour(s, SYSCLR_ACTIVETITLETEXTBGND), Colour(s, SYSCLR_ACTIVETITLE)) << s.name;
        EXPECT_EQ(Colour(s, SYSCLR_INACTIVETITLETEXTBGND), Colour(s, SYSCLR_INACTIVETITLE)) << s.name;
        for (const Pair& p : kTexts)
            EXPECT_GE(Contrast(Colour(s, p.ink), Colour(s, p.paper)), 4.5)
                << s.name << ": SYSCLR " << p.ink << " " << Hex(Colour(s, p.ink)) << " on "
                << Hex(Colour(s, p.paper));
    }
}

// One colour key file to derive from: "[colors]" lines.
Scheme FromColors(const std::string& lines) {
    const SchemeFile file = pm::schemes::ParseSchemeText("[colors]\r\n" + lines, "t.ini");
    EXPECT_EQ(file.error, "");
    return file.schemes.empty() ? Scheme{} : file.schemes[0];
}

struct Derivation {
    const char* what;
    std::string lines;
    LONG colour;
    LONG rgb;
};

TEST(SchemeDerive, ATextThatWouldNotReadTurnsBlackOrWhite) {
    const Derivation cases[] = {
        {"window text that reads is kept", "Window=255 255 255\r\nWindowText=0 0 128\r\n", SYSCLR_OUTPUTTEXT,
         0x000080},
        {"grey on grey turns black", "Window=200 200 200\r\nWindowText=170 170 170\r\n", SYSCLR_OUTPUTTEXT,
         0x000000},
        {"dark on dark turns white", "Window=20 20 40\r\nWindowText=60 60 60\r\n", SYSCLR_HELPTEXT, 0xFFFFFF},
        {"icon text on a light desktop", "Background=230 230 200\r\n", SYSCLR_ICONTEXT, 0x000000},
        {"icon text on a dark desktop", "Background=0 0 64\r\n", SYSCLR_ICONTEXT, 0xFFFFFF},
        {"button text that reads on the dialog", "ButtonFace=255 255 255\r\nButtonText=128 0 0\r\n",
         SYSCLR_BUTTONDEFAULT, 0x800000},
        {"button text lost on the dialog", "ButtonFace=0 0 0\r\nButtonText=10 10 10\r\n",
         SYSCLR_BUTTONDEFAULT, 0xFFFFFF},
        {"help emphasis is the highlight", "Window=255 255 255\r\nHilight=0 0 160\r\n", SYSCLR_HELPHILITE,
         0x0000A0},
        {"help emphasis falls to the active title",
         "Window=255 255 255\r\nHilight=255 255 0\r\nActiveTitle=128 0 0\r\n", SYSCLR_HELPHILITE, 0x800000},
        {"help emphasis falls to black",
         "Window=255 255 255\r\nHilight=255 255 0\r\nActiveTitle=200 200 255\r\n", SYSCLR_HELPHILITE,
         0x000000},
        {"title bottom is the frame", "WindowFrame=1 2 3\r\n", SYSCLR_TITLEBOTTOM, 0x010203},
        {"shadow is the button shadow", "ButtonShadow=4 5 6\r\n", SYSCLR_SHADOW, 0x040506},
        {"a dark shadow given is the shadow", "ButtonShadow=4 5 6\r\nButtonDkShadow=7 8 9\r\n", SYSCLR_SHADOW,
         0x070809},
    };
    for (const Derivation& c : cases)
        EXPECT_EQ(Hex(Colour(FromColors(c.lines), c.colour)), Hex(c.rgb)) << c.what;
}

TEST(SchemeDerive, ContrastIsTheRatioOfLuminances) {
    EXPECT_DOUBLE_EQ(Contrast(0x000000, 0xFFFFFF), 21.0);
    EXPECT_DOUBLE_EQ(Contrast(0x123456, 0x123456), 1.0);
    EXPECT_DOUBLE_EQ(Contrast(0x777777, 0xFFFFFF), Contrast(0xFFFFFF, 0x777777));
    EXPECT_NEAR(Contrast(0x777777, 0xFFFFFF), 4.48, 0.01);  // just short of readable
}

}  // namespace
