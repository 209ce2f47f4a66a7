// A preference file read as a scheme file gives what Varnek would restore
// from it: its forgiving rules, line by line.
#include <gtest/gtest.h>

#include "scheme_test_support.h"
#include "settings/system_keys.h"

namespace {

using namespace schemetest;
using pm::schemes::Format;
using namespace std::string_literals;

SchemeFile Read(const std::string& text) {
    return pm::schemes::ParseSchemeText(text, "varnek.ini", Format::Varnek);
}

struct Line {
    const char* text;
    LONG menu;  // the Menu colour it leaves
};

TEST(VarnekRead, ColourLinesReadAsVarnekReadsThem) {
    const Line lines[] = {
        {"Menu: 300 -1 7", 0x2CFF07},      {"Menu: 12", 0x0C0000},
        {"Menu: 1,2,3", 0x010000},         {"Menu: +5 6 7", 0x050505},
        {"Menu: 255 255 255 9", 0xFFFFFF}, {"Menu 1 2 3", 0xFFFFFF},
        {"menu: 1 2 3", 0xFFFFFF},         {"  Menu\t : 1\t2 3 ", 0x010203},
        {"Menu: abc", 0x000000},
    };
    for (const Line& l : lines) {
        const SchemeFile file = Read(std::string("[A]\r\nBeep: 0\r\n") + l.text + "\r\n");
        ASSERT_EQ(file.error, "") << l.text;
        EXPECT_EQ(Hex(Colour(file.schemes[0], SYSCLR_MENU)), Hex(l.menu)) << l.text;
    }
}

TEST(VarnekRead, ValueLinesAreSignedThirtyTwoBitNumbers) {
    const SchemeFile file =
        Read("[A]\nBorderWidth: -3\nBeep:\nCursorBlinkRate: 100000\nDoubleClickSpeed : 4294967297\n");
    ASSERT_EQ(file.error, "");
    EXPECT_EQ(file.schemes[0].values, (std::array<LONG, 6>{-3, 0, 100000, 1, 0, 116}));
}

TEST(VarnekRead, HeadersNameAndReplaceAsInVarnek) {
    const std::string longName(120, 'n');
    const SchemeFile file = Read(
        "Menu: 1 2 3\r\n"  // before any header: nobody's
        "[ Evening ] morning\r\n"
        "Menu: 9 9 9\r\n"
        "[Work\r\n"
        "Beep: 0\r\n"
        "[EVENING]\r\n"
        "Window: 1 1 1\r\n"
        "[" +
        longName +
        "]\r\n"
        "Window: 2 2 2\r\n");
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.schemes.size(), 3u);
    // The later EVENING took the first one's place and began from the defaults.
    EXPECT_EQ(file.schemes[0].name, "EVENING");
    EXPECT_EQ(Hex(Colour(file.schemes[0], SYSCLR_MENU)), Hex(0xFFFFFF));
    EXPECT_EQ(Hex(Colour(file.schemes[0], SYSCLR_WINDOW)), Hex(0x010101));
    EXPECT_EQ(file.schemes[1].name, "Work");
    EXPECT_EQ(file.schemes[1].values[1], 0);
    EXPECT_EQ(file.schemes[2].name, std::string(99, 'n'));
}

TEST(VarnekRead, LinesEndAtLfAreCutInPiecesAndStopAtEndOfFile) {
    // A line of 300 characters is two pieces: the second, from character
    // 256 on, is a line of its own.
    const std::string filler(255, 'x');
    const SchemeFile file = Read("[A]\r\n" + filler +
                                 "Menu: 4 5 6\r\n"
                                 "Window: 7 8 9\0 Window: 1 1 1\n"
                                 "Scrollbar: 3 3 3\r\n\x1A"
                                 "[B]\r\nBeep: 0\r\n"s);
    ASSERT_EQ(file.error, "");
    ASSERT_EQ(file.schemes.size(), 1u);
    EXPECT_EQ(Hex(Colour(file.schemes[0], SYSCLR_MENU)), Hex(0x040506));
    EXPECT_EQ(Hex(Colour(file.schemes[0], SYSCLR_WINDOW)), Hex(0x070809));
    EXPECT_EQ(Hex(Colour(file.schemes[0], SYSCLR_SCROLLBAR)), Hex(0x030303));
}

// Sections of defaults only are preferences Varnek lists and restores:
// read so where the file is named a preference file.  Guessing takes no
// such file for one, so that no other text passes for a preference file.
TEST(VarnekRead, SectionsWithoutSettingsAreDefaultsOfAFileNamedOne) {
    const struct {
        const char* what;
        std::string text;
        std::vector<std::string> names;
        const char* guessed;  // the fault when the format is guessed
    } cases[] = {
        {"headers only", "[One]\r\n[Two]\r\n", {"One", "Two"}, "not a scheme file"},
        {"headers and blank lines", "\r\n[Only]\r\n\r\n\x1A", {"Only"}, "not a scheme file"},
        {"a key line before the headers", "Window: 1 2 3\r\n[One]\r\n", {"One"}, "not a preference file"},
        {"lines Varnek passes over", "[colors]\r\nWindow=1 2 3\r\n", {"colors"}, ""},
    };
    for (const auto& c : cases) {
        const SchemeFile known = Read(c.text);
        ASSERT_EQ(known.error, "") << c.what;
        ASSERT_EQ(known.schemes.size(), c.names.size()) << c.what;
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const Scheme& s = known.schemes[i];
            EXPECT_EQ(s.name, c.names[i]) << c.what;
            EXPECT_TRUE(s.hasValues) << c.what;
            for (int slot = 0; slot < pm::schemes::kColours; ++slot)
                EXPECT_EQ(Hex(s.colours[slot]), Hex(pm::settings::kColourKeys[slot].defaultRgb))
                    << c.what << ": " << pm::settings::kColourKeys[slot].key;
            EXPECT_EQ(Hex(Colour(s, SYSCLR_WINDOW)), Hex(0xFFFFFF)) << c.what;
            EXPECT_EQ(s.values, (std::array<LONG, 6>{4, 1, 700, 500, 0, 116})) << c.what;
        }
        const SchemeFile guessed = pm::schemes::ParseSchemeText(c.text, "varnek.ini");
        if (*c.guessed) {
            EXPECT_NE(guessed.error.find(c.guessed), std::string::npos) << c.what << ": " << guessed.error;
            EXPECT_TRUE(guessed.schemes.empty()) << c.what;
        } else {
            EXPECT_NE(guessed.format, Format::Varnek) << c.what << ": another format's file";
        }
    }
}

}  // namespace
