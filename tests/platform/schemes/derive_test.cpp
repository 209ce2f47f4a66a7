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

// Every text the desktop draws and what it draws it on: entry fields and
// list boxes, push button labels and scroll arrows on the button face,
// menus and their chosen item, titles on their bars and the active icon's,
// static texts and check boxes on the dialog with the default button's
// frame, icon texts on the desktop, help text and its emphasis.
constexpr Pair kDrawn[] = {
    {SYSCLR_WINDOWTEXT, SYSCLR_WINDOW},
    {SYSCLR_WINDOWTEXT, SYSCLR_BUTTONMIDDLE},
    {SYSCLR_HILITEFOREGROUND, SYSCLR_HILITEBACKGROUND},
    {SYSCLR_MENUTEXT, SYSCLR_MENU},
    {SYSCLR_ACTIVETITLETEXT, SYSCLR_ACTIVETITLE},
    {SYSCLR_ACTIVETITLETEXT, SYSCLR_ACTIVETITLETEXTBGND},
    {SYSCLR_INACTIVETITLETEXT, SYSCLR_INACTIVETITLE},
    {SYSCLR_INACTIVETITLETEXT, SYSCLR_INACTIVETITLETEXTBGND},
    {SYSCLR_WINDOWSTATICTEXT, SYSCLR_DIALOGBACKGROUND},
    {SYSCLR_BUTTONDEFAULT, SYSCLR_DIALOGBACKGROUND},
    {SYSCLR_ICONTEXT, SYSCLR_BACKGROUND},
    {SYSCLR_OUTPUTTEXT, SYSCLR_WINDOW},
    {SYSCLR_HELPTEXT, SYSCLR_HELPBACKGROUND},
    {SYSCLR_HELPHILITE, SYSCLR_HELPBACKGROUND},
};

// Schemes whose own pairs read, but whose missing colours would not read
// by the format's fallbacks or the defaults: light text on the grey faces
// Windows 3.0 had, dark texts on the missing ones' white.
struct Written {
    const char* what;
    std::string text;
};
const Written kWritten[] = {
    {"3.0, green on black",
     "[color schemes]\r\nGreen=0,404040,0,FF00,0,FF00,4000,202020,FFFFFF,4000,202020,FF00,101010\r\n"},
    {"3.0, amber on brown",
     "[color schemes]\r\nAmber=102040,103050,102030,80FF,0,80FF,40,303030,FFFFFF,40,303030,0,202020\r\n"},
    {"3.0, black on white",
     "[color "
     "schemes]\r\nPaper=FFFFFF,C0C0C0,FFFFFF,0,FFFFFF,0,800000,C0C0C0,FFFFFF,C0C0C0,C0C0C0,0,C0C0C0\r\n"},
    {"3.1, light on dark",
     "[color schemes]\r\nNight=0,202020,101010,E0E0E0,303030,FFFFFF,800000,404040,FFFFFF,800000,404040,0,"
     "202020,404040,202020,FFFFFF,808080,FFFF,0,C0C0C0,808080\r\n"},
    {"23 values, a dark dialog",
     "[color schemes]\r\nTeal=808000,C0C0C0,FFFFFF,0,FFFFFF,0,800000,404040,FFFFFF,C0C0C0,C0C0C0,0,C0C0C0,"
     "C0C0C0,808080,0,808080,800000,FFFFFF,C0C0C0,FFFFFF,0,404000\r\n"},
    {"wincolors, light text and no faces", "[colors]\r\nWindow=0 0 0\r\nWindowText=0 255 0\r\n"},
    {"wincolors, dark window and no texts",
     "[colors]\r\nWindow=0 0 64\r\nMenu=0 0 0\r\nInactiveTitle=0 0 0\r\n"},
    {"kde without buttons",
     "[General]\nName=Dark\n[WM]\nactiveBackground=20,40,80\nactiveForeground=255,255,255\n"
     "inactiveBackground=40,40,40\ninactiveForeground=200,200,200\n"
     "[Colors:View]\nBackgroundNormal=30,30,30\nForegroundNormal=230,230,230\n"},
    {"kde, windows and a selection only",
     "[Colors:Window]\nBackgroundNormal=20,20,20\nForegroundNormal=220,220,220\n"
     "[Colors:Selection]\nBackgroundNormal=255,200,0\nForegroundNormal=0,0,0\n"},
};

TEST(SchemeDerive, EveryTextTheDesktopDrawsReadsInEveryFormat) {
    for (const Written& w : kWritten) {
        const SchemeFile file = pm::schemes::ParseSchemeText(w.text, "written.ini");
        ASSERT_EQ(file.error, "") << w.what;
        ASSERT_EQ(file.schemes.size(), 1u) << w.what;
        const Scheme& s = file.schemes[0];
        for (const Pair& p : kDrawn)
            EXPECT_GE(Contrast(Colour(s, p.ink), Colour(s, p.paper)), 4.5)
                << w.what << ": SYSCLR " << p.ink << " " << Hex(Colour(s, p.ink)) << " on SYSCLR " << p.paper
                << " " << Hex(Colour(s, p.paper));
    }
}

// A face the file gave no colour for moves away from the text drawn on it
// only as far as it must, its edges with it; one that reads stays.
TEST(SchemeDerive, AButtonFaceMovesForTheWindowText) {
    const Derivation cases[] = {
        {"3.0 grey under green turns darker",
         "[color schemes]\r\nG=0,0,0,FF00,0,FF00,4000,202020,FFFFFF,4000,202020,0,0\r\n", SYSCLR_BUTTONMIDDLE,
         0x606060},
        {"3.0 grey under black stays", "[color schemes]\r\nP=0,0,FFFFFF,0,FFFFFF,0,80,0,FFFFFF,0,0,0,0\r\n",
         SYSCLR_BUTTONMIDDLE, 0xC0C0C0},
        {"a given face stays", "[colors]\r\nWindowText=255 255 255\r\nButtonFace=0 0 90\r\n",
         SYSCLR_BUTTONMIDDLE, 0x00005A},
        {"wincolors grey under white turns darker", "[colors]\r\nWindow=0 0 0\r\nWindowText=255 255 255\r\n",
         SYSCLR_BUTTONMIDDLE, 0x737373},
    };
    for (const Derivation& c : cases) {
        const SchemeFile file = pm::schemes::ParseSchemeText(c.lines, "t.ini");
        ASSERT_EQ(file.error, "") << c.what;
        const Scheme& s = file.schemes[0];
        EXPECT_EQ(Hex(Colour(s, c.colour)), Hex(c.rgb)) << c.what;
        const LONG face = Colour(s, SYSCLR_BUTTONMIDDLE);
        if (face == 0xC0C0C0 || face == 0x00005A) continue;  // no face moved: no edge either
        // The edges keep their sides of the face: light above, dark below.
        EXPECT_GT(Colour(s, SYSCLR_BUTTONLIGHT) & 0xFF, face & 0xFF) << c.what;
        EXPECT_LT(Colour(s, SYSCLR_BUTTONDARK) & 0xFF, face & 0xFF) << c.what;
        EXPECT_EQ(Colour(s, SYSCLR_SHADOW), Colour(s, SYSCLR_BUTTONDARK)) << c.what;
    }
}

}  // namespace
