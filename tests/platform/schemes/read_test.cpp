// The readers on hand-written files of each format: which schemes, and
// which colour each of the format's keys gives.
#include <gtest/gtest.h>

#include <vector>

#include "scheme_test_support.h"

namespace {

using namespace schemetest;
using pm::schemes::Format;

// One expected colour. A test lists just the colours it cares about, so an index that is not
// listed goes unchecked.
struct Expect {
    // A SYSCLR_ index, which Colour turns into a slot of the scheme.
    LONG sysclr;
    // Red in the high byte, then green, then blue, whatever order or number base the file itself
    // uses.
    LONG rgb;
};

// Compares the colours as hex text, so a failure prints 0x102040 rather than a decimal number. The
// checks are EXPECT, so one wrong colour does not hide the ones after it, and each failure names
// the scheme and the index.
void ExpectColours(const Scheme& s, const std::vector<Expect>& cases) {
    for (const Expect& e : cases)
        EXPECT_EQ(Hex(Colour(s, e.sysclr)), Hex(e.rgb)) << s.name << ", SYSCLR " << e.sysclr;
}

// The names in the order the reader gave them. Comparing the whole vector checks number, order and
// spelling at once, and under ASSERT_EQ it also guards a later use of schemes[0].
std::vector<std::string> Names(const SchemeFile& file) {
    std::vector<std::string> names;
    for (const Scheme& s : file.schemes) names.push_back(s.name);
    return names;
}

TEST(SchemeRead, Win3SectionGivesEveryLineAsASchemeInFileOrder) {
    // No format is passed, so the reader has to guess it, and the format check below tests that
    // guess.
    const SchemeFile file = ReadFixture("control.ini");
    EXPECT_EQ(file.format, Format::Win3);
    // Windows-1252 names in code page 850; the euro sign cp850 lacks is '?'.
    EXPECT_EQ(Names(file), (std::vector<std::string>{"Harbour Fog", "Brick Kiln", "Late Tram",
                                                     "Caf\x82 Cr\x8Ame", "Moss", "Night Desk", "Euro ? Blue",
                                                     "Paper", "Slate", "Sunflower", "Teal Lagoon", "Plum"}));
    // Exactly one warning: the accented names convert without loss and must not cause one. The
    // assertion is fatal because the next check indexes warnings[0].
    ASSERT_EQ(file.warnings.size(), 1u);
    // The warning gives the file, the line and the name as converted, with its '?', so the text
    // can be matched with what a user sees in the list.
    EXPECT_NE(file.warnings[0].find("control.ini:12: scheme \"Euro ? Blue\""), std::string::npos)
        << file.warnings[0];
    EXPECT_EQ(file.schemes[0].line, 6);
    // A line of this format holds colours only. In a Varnek file, by contrast, every section sets
    // hasValues.
    EXPECT_FALSE(file.schemes[0].hasValues);
}

// The long line gives values for the later keys too, so this checks both the place of each value
// in the line and the rules that fill the colours having no value there.
TEST(SchemeRead, Win3LongLineSetsEveryColourByTheTableAndTheRules) {
    const SchemeFile file = ReadFixture("control.ini");
    // The fixture spells it "Late Tram"; the search ignores case.
    const Scheme* tram = pm::schemes::FindScheme(file, "LATE TRAM");
    // Fatal, since the pointer is dereferenced below and a name that is not found gives null.
    ASSERT_NE(tram, nullptr);
    // BBGGRR: 402010 is red 0x10, green 0x20, blue 0x40.
    ExpectColours(*tram, {
                             {SYSCLR_BACKGROUND, 0x102040},
                             {SYSCLR_APPWORKSPACE, 0x304060},
                             {SYSCLR_WINDOW, 0xFFFFFF},
                             {SYSCLR_WINDOWTEXT, 0x000000},
                             {SYSCLR_MENU, 0xE0E0E0},
                             {SYSCLR_MENUTEXT, 0x000000},
                             {SYSCLR_ACTIVETITLE, 0x2060A0},
                             {SYSCLR_INACTIVETITLE, 0x80A0C0},
                             {SYSCLR_ACTIVETITLETEXT, 0xFFFFFF},
                             {SYSCLR_TITLETEXT, 0xFFFFFF},
                             {SYSCLR_ACTIVEBORDER, 0x2060A0},
                             {SYSCLR_INACTIVEBORDER, 0x80A0C0},
                             {SYSCLR_WINDOWFRAME, 0x000000},
                             {SYSCLR_SCROLLBAR, 0xC0D0E0},
                             {SYSCLR_BUTTONMIDDLE, 0xB0C0D0},
                             {SYSCLR_BUTTONDARK, 0x406080},
                             {SYSCLR_HILITEBACKGROUND, 0x2060A0},
                             {SYSCLR_HILITEFOREGROUND, 0xFFFFFF},
                             {SYSCLR_INACTIVETITLETEXT, 0x102030},
                             {SYSCLR_BUTTONLIGHT, 0xE0F0FF},
                             {SYSCLR_SHADOW, 0x081020},            // ButtonDkShadow
                             {SYSCLR_DIALOGBACKGROUND, 0xD8E0E8},  // Dialog
                             // Derived.
                             {SYSCLR_ACTIVETITLETEXTBGND, 0x2060A0},
                             {SYSCLR_INACTIVETITLETEXTBGND, 0x80A0C0},
                             {SYSCLR_TITLEBOTTOM, 0x000000},
                             {SYSCLR_ICONTEXT, 0xFFFFFF},  // on a dark desktop
                             {SYSCLR_OUTPUTTEXT, 0x000000},
                             {SYSCLR_WINDOWSTATICTEXT, 0x000000},
                             {SYSCLR_BUTTONDEFAULT, 0x000000},  // ButtonText
                             {SYSCLR_HELPBACKGROUND, 0xFFFFFF},
                             {SYSCLR_HELPTEXT, 0x000000},
                             {SYSCLR_HELPHILITE, 0x2060A0},
                         });
}

// The counterpart of the long line: values missing at the end of a line must come from fallbacks
// and not be left at zero or make the line fail.
TEST(SchemeRead, Win3ShortLinesTakeWhatWindowsThreeZeroDrewForTheRest) {
    const SchemeFile file = ReadFixture("control.ini");
    const Scheme* kiln = pm::schemes::FindScheme(file, "brick kiln");
    ASSERT_NE(kiln, nullptr);
    // Most fallbacks here are fixed colours, but the dialog background follows the scheme's own
    // window, 0xFFF8F0. The shadow equals the dark button edge, 0x808080, whereas Late Tram has a
    // shadow of its own, 0x081020.
    ExpectColours(*kiln, {
                             {SYSCLR_BACKGROUND, 0x803020},
                             {SYSCLR_SCROLLBAR, 0xC0C0C0},
                             {SYSCLR_BUTTONMIDDLE, 0xC0C0C0},
                             {SYSCLR_BUTTONDARK, 0x808080},
                             {SYSCLR_BUTTONLIGHT, 0xFFFFFF},
                             {SYSCLR_HILITEBACKGROUND, 0x000080},
                             {SYSCLR_HILITEFOREGROUND, 0xFFFFFF},
                             {SYSCLR_INACTIVETITLETEXT, 0x000000},
                             {SYSCLR_DIALOGBACKGROUND, 0xFFF8F0},  // its Window
                             {SYSCLR_SHADOW, 0x808080},
                         });
}

TEST(SchemeRead, Win3TakesBlanksAroundNamesAndValuesAndSmallLetters) {
    const SchemeFile file = ReadFixture("control.ini");
    const Scheme* euro = pm::schemes::FindScheme(file, "Euro ? Blue");
    ASSERT_NE(euro, nullptr);
    // Both colours are blue with no red. As the format writes blue first, 0x0000FF stands in the
    // file as ff0000, and a reader that took the bytes in the usual order would return red,
    // 0xFF0000.
    ExpectColours(*euro, {{SYSCLR_BACKGROUND, 0x0000FF}, {SYSCLR_ACTIVETITLE, 0x000080}});
}

// Unlike the positional Win3 line, this format names each colour by key, so the test covers the
// mapping from key to index.
TEST(SchemeRead, ThemeFileColoursByKeyAndItsDisplayName) {
    const SchemeFile file = ReadFixture("autumn.theme");
    EXPECT_EQ(file.format, Format::WinColors);
    // The name comes from inside the file, not from "autumn.theme". Fatal, because schemes[0] is
    // used next.
    ASSERT_EQ(Names(file), std::vector<std::string>{"Autumn Walk"});
    // One key can feed several indexes. The title text 0xFFF0C8 reaches both TITLETEXT and
    // ACTIVETITLETEXT, the button face 0xE0D0B0 also becomes the dialog background, and each
    // title's colour is repeated as the background of its text.
    ExpectColours(file.schemes[0], {
                                       {SYSCLR_ACTIVEBORDER, 0xD4D0C8},
                                       {SYSCLR_ACTIVETITLE, 0x803010},
                                       {SYSCLR_APPWORKSPACE, 0x604020},
                                       {SYSCLR_BACKGROUND, 0x402010},
                                       {SYSCLR_SHADOW, 0x201008},
                                       {SYSCLR_BUTTONMIDDLE, 0xE0D0B0},
                                       {SYSCLR_BUTTONLIGHT, 0xFFF8E8},  // ButtonHilight
                                       {SYSCLR_BUTTONDARK, 0xA08060},
                                       {SYSCLR_BUTTONDEFAULT, 0x301808},  // ButtonText
                                       {SYSCLR_HILITEBACKGROUND, 0xB05020},
                                       {SYSCLR_HILITEFOREGROUND, 0xFFFFFF},
                                       {SYSCLR_INACTIVEBORDER, 0xD4D0C8},
                                       {SYSCLR_INACTIVETITLE, 0xA09080},
                                       {SYSCLR_INACTIVETITLETEXT, 0xE8E0D0},
                                       {SYSCLR_MENU, 0xF0E8D8},
                                       {SYSCLR_MENUTEXT, 0x301808},
                                       {SYSCLR_SCROLLBAR, 0xE8E0D0},
                                       {SYSCLR_TITLETEXT, 0xFFF0C8},
                                       {SYSCLR_ACTIVETITLETEXT, 0xFFF0C8},
                                       {SYSCLR_WINDOW, 0xFFFCF4},
                                       {SYSCLR_WINDOWFRAME, 0x402010},
                                       {SYSCLR_WINDOWTEXT, 0x201008},
                                       {SYSCLR_DIALOGBACKGROUND, 0xE0D0B0},  // ButtonFace
                                       {SYSCLR_ACTIVETITLETEXTBGND, 0x803010},
                                       {SYSCLR_INACTIVETITLETEXTBGND, 0xA09080},
                                   });
}

TEST(SchemeRead, WinIniColorsSectionIsNamedAfterTheFile) {
    const SchemeFile file = ReadFixture("win.ini");
    EXPECT_EQ(file.format, Format::WinColors);
    // With no display name to use, the scheme takes the file name without its extension: "win.ini"
    // gives "win".
    ASSERT_EQ(Names(file), std::vector<std::string>{"win"});
    ExpectColours(file.schemes[0], {{SYSCLR_BACKGROUND, 0x004040},
                                    {SYSCLR_ACTIVETITLE, 0x006060},
                                    {SYSCLR_INACTIVETITLE, 0xFFFFFF},
                                    {SYSCLR_INACTIVETITLETEXT, 0x000000},
                                    {SYSCLR_DIALOGBACKGROUND, 0xC0C0C0}});
}

// Covers three things: the UTF-8 name converted to code page 850, the colours KDE has keys for,
// and the ones that must be borrowed from them.
TEST(SchemeRead, KdeSchemeByItsSectionsAndName) {
    const SchemeFile file = ReadFixture("harbour.colors");
    EXPECT_EQ(file.format, Format::Kde);
    // UTF-8 "à" is code page 850's 0x85; the localised Name[de] is passed over.
    ASSERT_EQ(Names(file), std::vector<std::string>{"Harbour Dusk \x85 la mer"});
    // The borrowed colours follow their nearest relative: menu, desktop and application workspace
    // take the dialog background 0xECF0F4, the scroll bar takes the button face 0xD6DCE4, and each
    // border takes its title's colour.
    ExpectColours(file.schemes[0], {
                                       {SYSCLR_ACTIVETITLE, 0x2C3E50},
                                       {SYSCLR_TITLETEXT, 0xFAFAF0},
                                       {SYSCLR_ACTIVETITLETEXT, 0xFAFAF0},
                                       {SYSCLR_INACTIVETITLE, 0xC8D0D8},
                                       {SYSCLR_INACTIVETITLETEXT, 0x505860},
                                       {SYSCLR_BUTTONMIDDLE, 0xD6DCE4},
                                       {SYSCLR_BUTTONDEFAULT, 0x1C2228},
                                       {SYSCLR_HILITEBACKGROUND, 0x3480C0},
                                       {SYSCLR_HILITEFOREGROUND, 0xFCFCFC},
                                       {SYSCLR_WINDOW, 0xFEFEFE},
                                       {SYSCLR_WINDOWTEXT, 0x181C20},
                                       {SYSCLR_DIALOGBACKGROUND, 0xECF0F4},
                                       {SYSCLR_WINDOWSTATICTEXT, 0x1E242A},
                                       // What KDE has no key for.
                                       {SYSCLR_MENU, 0xECF0F4},
                                       {SYSCLR_MENUTEXT, 0x1E242A},
                                       {SYSCLR_BACKGROUND, 0xECF0F4},
                                       {SYSCLR_APPWORKSPACE, 0xECF0F4},
                                       {SYSCLR_SCROLLBAR, 0xD6DCE4},
                                       {SYSCLR_ACTIVEBORDER, 0x2C3E50},
                                       {SYSCLR_INACTIVEBORDER, 0xC8D0D8},
                                       {SYSCLR_ACTIVETITLETEXTBGND, 0x2C3E50},
                                       {SYSCLR_INACTIVETITLETEXTBGND, 0xC8D0D8},
                                   });
    // The button's bevel from its face: lighter above, darker below.
    EXPECT_GT(Colour(file.schemes[0], SYSCLR_BUTTONLIGHT) & 0xFF, 0xE4);
    // The mask keeps the blue byte, which is 0xE4 in the face 0xD6DCE4. Only the direction of the
    // shading is fixed, so the exact amount may change without breaking this test.
    EXPECT_LT(Colour(file.schemes[0], SYSCLR_BUTTONDARK) & 0xFF, 0xE4);
}

// Reads the sample in the source tree instead of a fixture, so renaming, reordering or adding a
// section in samples/varnek.ini means changing this test as well.
TEST(SchemeRead, VarnekFileGivesEachSectionWithAllItsSettings) {
    const SchemeFile file =
        pm::schemes::ReadSchemeFile(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini");
    // ReadFixture is not used here, so the error has to be checked by hand before the schemes are
    // indexed.
    ASSERT_EQ(file.error, "");
    EXPECT_EQ(file.format, Format::Varnek);
    EXPECT_EQ(Names(file), (std::vector<std::string>{"Default", "Night Work", "High Contrast", "Desert Sand",
                                                     "Ocean Blue", "Forest Green"}));
    for (const Scheme& s : file.schemes) EXPECT_TRUE(s.hasValues) << s.name;
    // The Default section is the desktop's defaults, colours and values.
    ExpectColours(file.schemes[0], {{SYSCLR_ACTIVETITLE, 0x004080}, {SYSCLR_HELPTEXT, 0x00007F}});
    // The first four slots are BorderWidth, Beep, CursorBlinkRate and DoubleClickSpeed, as the
    // value test in varnek_read_test.cpp shows. The same six numbers are expected there for a
    // section without settings, so the sample and the built-in defaults must change together.
    EXPECT_EQ(file.schemes[0].values, (std::array<LONG, 6>{4, 1, 700, 500, 0, 116}));
}

TEST(SchemeRead, FormatGivenIsTheOneRead) {
    // A file with both sections: the guess takes the [color schemes], the
    // format asked for its own section.
    const std::string both =
        "[colors]\r\nWindow=1 2 3\r\n[color schemes]\r\nOne=0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";
    // The [colors] section comes first in the text, so the guess goes by a preference between
    // formats and not by which section it meets first.
    EXPECT_EQ(pm::schemes::ParseSchemeText(both, "both.ini").format, Format::Win3);
    // Same text, but the caller's format overrides the guess, and the [color schemes] line must
    // not show up as a second scheme.
    const SchemeFile colours = pm::schemes::ParseSchemeText(both, "both.ini", Format::WinColors);
    ASSERT_EQ(colours.error, "");
    ASSERT_EQ(colours.schemes.size(), 1u);
    // The three numbers are decimal and in the order red, green, blue: "1 2 3" is 0x010203.
    EXPECT_EQ(Hex(Colour(colours.schemes[0], SYSCLR_WINDOW)), Hex(0x010203));
    // Named after the path passed in, "both.ini", although no such file is opened.
    EXPECT_EQ(colours.schemes[0].name, "both");
}

TEST(SchemeRead, FormatNamesBothWays) {
    // Each format's name must lead back to the same format. A format added to the enum has to be
    // added to this list too, or its name goes untested.
    for (Format f : {Format::Win3, Format::WinColors, Format::Kde, Format::Varnek, Format::XResources})
        EXPECT_EQ(pm::schemes::FormatNamed(pm::schemes::FormatName(f)), f);
    // The enumerator's own spelling is not accepted; an unknown name gives an empty optional
    // rather than a default.
    EXPECT_EQ(pm::schemes::FormatNamed("Win3"), std::nullopt);
    // Guess is what reading does when no format is given, so it cannot be asked for by name.
    EXPECT_EQ(pm::schemes::FormatNamed("guess"), std::nullopt);
}

}  // namespace
