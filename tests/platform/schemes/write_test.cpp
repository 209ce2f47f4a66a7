// Writing the live colours in each format: the file's own form, and a
// round trip that gives back every colour the format's keys carry.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "scheme_test_support.h"

namespace {

using namespace schemetest;
using pm::schemes::Format;

// 32 colours that differ from each other in every channel.
std::array<LONG, 32> Distinct() {
    std::array<LONG, 32> colours;
    // Slot 0 is 0x03FF01 and slot 1 is 0x0AFA0C. The red byte climbs by 7 from 3 to 220 and so is
    // different in each slot, which makes a colour written under the wrong key show up when it is
    // read back.
    for (int i = 0; i < 32; ++i) colours[i] = (7 * i + 3) << 16 | (255 - 5 * i) << 8 | (11 * i + 1);
    return colours;
}

// One format to write and read again, with the colours that must survive the trip.
struct RoundTrip {
    Format format;
    // Colours outside this list are derived by the reader and need not match the live ones, so
    // they are not compared.
    std::vector<LONG> carried;  // what the format's keys hold
};

// TITLETEXT is left out on purpose: these formats store one title text, written from
// ACTIVETITLETEXT, and the test checks separately that both come back equal. When a format gains a
// key, add its index here.
const RoundTrip kTrips[] = {
    {Format::Win3,
     {SYSCLR_BACKGROUND,
      SYSCLR_APPWORKSPACE,
      SYSCLR_WINDOW,
      SYSCLR_WINDOWTEXT,
      SYSCLR_MENU,
      SYSCLR_MENUTEXT,
      SYSCLR_ACTIVETITLE,
      SYSCLR_INACTIVETITLE,
      SYSCLR_ACTIVETITLETEXT,
      SYSCLR_ACTIVEBORDER,
      SYSCLR_INACTIVEBORDER,
      SYSCLR_WINDOWFRAME,
      SYSCLR_SCROLLBAR,
      SYSCLR_BUTTONMIDDLE,
      SYSCLR_BUTTONDARK,
      SYSCLR_HILITEBACKGROUND,
      SYSCLR_HILITEFOREGROUND,
      SYSCLR_INACTIVETITLETEXT,
      SYSCLR_BUTTONLIGHT,
      SYSCLR_SHADOW,
      SYSCLR_DIALOGBACKGROUND}},
    {Format::WinColors, {SYSCLR_ACTIVEBORDER,      SYSCLR_ACTIVETITLE,
                         SYSCLR_APPWORKSPACE,      SYSCLR_BACKGROUND,
                         SYSCLR_BUTTONMIDDLE,      SYSCLR_BUTTONDARK,
                         SYSCLR_BUTTONLIGHT,       SYSCLR_SHADOW,
                         SYSCLR_HILITEBACKGROUND,  SYSCLR_HILITEFOREGROUND,
                         SYSCLR_INACTIVEBORDER,    SYSCLR_INACTIVETITLE,
                         SYSCLR_INACTIVETITLETEXT, SYSCLR_MENU,
                         SYSCLR_MENUTEXT,          SYSCLR_SCROLLBAR,
                         SYSCLR_ACTIVETITLETEXT,   SYSCLR_WINDOW,
                         SYSCLR_WINDOWFRAME,       SYSCLR_WINDOWTEXT}},
    {Format::Kde,
     {SYSCLR_ACTIVETITLE, SYSCLR_ACTIVETITLETEXT, SYSCLR_INACTIVETITLE, SYSCLR_INACTIVETITLETEXT,
      SYSCLR_BUTTONMIDDLE, SYSCLR_HILITEBACKGROUND, SYSCLR_HILITEFOREGROUND, SYSCLR_WINDOW, SYSCLR_WINDOWTEXT,
      SYSCLR_DIALOGBACKGROUND, SYSCLR_WINDOWSTATICTEXT}},
};

TEST(SchemeWrite, WrittenThenReadGivesBackEveryColourTheFormatCarries) {
    const std::array<LONG, 32> live = Distinct();
    for (const RoundTrip& trip : kTrips) {
        const std::string name(pm::schemes::FormatName(trip.format));
        const std::string text = pm::schemes::WriteScheme(trip.format, "Trip", live);
        // No format is given, so the written text must also be recognisable by the guess.
        const SchemeFile file = pm::schemes::ParseSchemeText(text, "out." + name);
        // Fatal inside the loop: a format that fails here ends the test before the later ones are
        // tried.
        ASSERT_EQ(file.error, "") << name;
        EXPECT_EQ(file.format, trip.format);
        ASSERT_EQ(file.schemes.size(), 1u) << name;
        const Scheme& back = file.schemes[0];
        EXPECT_EQ(back.name, "Trip");
        for (LONG colour : trip.carried)
            EXPECT_EQ(Hex(Colour(back, colour)), Hex(live[colour - SYSCLR_BUTTONLIGHT]))
                << name << ": SYSCLR " << colour;
        // One title text in these formats: both of ours take it.
        EXPECT_EQ(Colour(back, SYSCLR_TITLETEXT), Colour(back, SYSCLR_ACTIVETITLETEXT)) << name;
    }
}

// Inside the program names are in code page 850, where e acute is 0x82. The Windows formats write
// it as 0xE9 and KDE as the UTF-8 pair 0xC3 0xA9.
TEST(SchemeWrite, NamesTakeEachFormatsCharacterSet) {
    const std::string cafe = "Caf\x82";  // code page 850 e acute
    const std::array<LONG, 32> live = Distinct();
    // 22 is the length of the expected start: 15 for the section header, 2 for CR LF, 4 for the
    // name and 1 for the equals sign.
    EXPECT_EQ(pm::schemes::WriteScheme(Format::Win3, cafe, live).substr(0, 22),
              "[color schemes]\r\nCaf\xE9=");
    EXPECT_NE(pm::schemes::WriteScheme(Format::WinColors, cafe, live).find("DisplayName=Caf\xE9\r\n"),
              std::string::npos);
    EXPECT_EQ(pm::schemes::WriteScheme(Format::Kde, cafe, live).substr(0, 21),
              "[General]\nName=Caf\xC3\xA9\n");
    for (Format f : {Format::Win3, Format::WinColors, Format::Kde}) {
        // The name "x" has no extension to hint at the format, and it differs from the scheme's
        // name, so a reader that fell back on the file name would be caught.
        const SchemeFile back = pm::schemes::ParseSchemeText(pm::schemes::WriteScheme(f, cafe, live), "x");
        ASSERT_EQ(back.schemes.size(), 1u);
        EXPECT_EQ(back.schemes[0].name, cafe);
    }
}

TEST(SchemeWrite, WindowsFilesEndLinesWithCrLfKdeAndXResourcesWithLf) {
    const std::array<LONG, 32> live = Distinct();
    for (Format f : {Format::Win3, Format::WinColors, Format::Kde, Format::XResources}) {
        const std::string text = pm::schemes::WriteScheme(f, "N", live);
        const bool windows = f == Format::Win3 || f == Format::WinColors;
        // Counts all line ends and, separately, those with a CR before the LF, so that a mixture
        // of the two kinds fails for either family.
        std::size_t lines = 0, crlf = 0;
        for (std::size_t i = 0; i < text.size(); ++i)
            if (text[i] == '\n') {
                ++lines;
                // Adds 1 when the condition holds; the test for i > 0 keeps the first character
                // from looking before the text.
                crlf += i > 0 && text[i - 1] == '\r';
            }
        // Without this, a text with no lines would pass the next check as 0 equal to 0.
        EXPECT_GT(lines, 0u);
        EXPECT_EQ(crlf, windows ? lines : 0u) << pm::schemes::FormatName(f);
        EXPECT_EQ(text.back(), '\n');
    }
}

TEST(SchemeWrite, Win3LineHoldsTwentyThreeValuesBlueFirst) {
    std::array<LONG, 32> live = Distinct();
    // Three different bytes make the order visible: red 0x12, green 0x34 and blue 0x56 must come
    // out as 563412. The desktop background is the first value of the line.
    live[SYSCLR_BACKGROUND - SYSCLR_BUTTONLIGHT] = 0x123456;
    const std::string text = pm::schemes::WriteScheme(Format::Win3, "N", live);
    // Skips the name and its equals sign, leaving the values.
    const std::string line = text.substr(text.find("N=") + 2);
    EXPECT_EQ(line.substr(0, 7), "563412,");
    // 22 commas separate 23 values, with none after the last.
    EXPECT_EQ(std::count(line.begin(), line.end(), ','), 22);
}

// The three colours are set to known values so that a widget background and a text background
// cannot be confused.
TEST(SchemeWrite, XResourcesGiveWidgetsTheDialogAndTextsTheWindow) {
    std::array<LONG, 32> live = Distinct();
    live[SYSCLR_DIALOGBACKGROUND - SYSCLR_BUTTONLIGHT] = 0xABCDEF;
    live[SYSCLR_WINDOW - SYSCLR_BUTTONLIGHT] = 0x010203;
    live[SYSCLR_HILITEBACKGROUND - SYSCLR_BUTTONLIGHT] = 0x00FF80;
    const std::string text = pm::schemes::WriteScheme(Format::XResources, "N", live);
    // The line breaks on both sides make each search match a whole line. The values are red first,
    // in small letters, with leading zeros kept: 0x00FF80 becomes #00ff80.
    for (const char* line :
         {"\n*background: #abcdef\n", "\n*XmText.background: #010203\n", "\n*selectBackground: #00ff80\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;
    // An exclamation mark starts a comment in an X resource file, so the text opens with a line
    // that sets nothing.
    EXPECT_EQ(text.substr(0, 2), "! ");
}

}  // namespace
