// Dialog units, word wrapping and the message box layout.
#include <gtest/gtest.h>
#include "dialog/dlgunits.h"
#include "dialog/msgboxlayout.h"
#include "dialog/wrap.h"
#include "gfx/font.h"
#include "harness.h"

namespace pm::dialog {
namespace {

// Checks the arithmetic behind dialogs without showing one: converting dialog units to pixels,
// breaking text into lines, and choosing the buttons and rectangles of a message box. Most text
// sizes are measured with the desktop font through the two helpers here, so the expectations
// follow the font's metrics instead of fixing them. The message box tests work on the returned
// layout, comparing its rectangles with the screen size passed in and with each other.
const gfx::Font& F() { return gfx::Font::Desktop(); }
int TextWidth(const std::string& s) { return F().TextWidth(s.data(), s.size()); }

TEST(DialogUnits, FollowTheDesktopFont) {
    EXPECT_EQ(UnitsToPixelsX(4), F().AverageWidth());
    // A large count must scale exactly, so the unit size may not be rounded before multiplying.
    // With an average width of 6, one unit is 1.5 pixels: 400 units have to give 600, not the 800
    // that a unit rounded up to 2 would give.
    EXPECT_EQ(UnitsToPixelsX(400), 100 * F().AverageWidth());
    EXPECT_EQ(UnitsToPixelsY(8), F().BaselineExt());
    EXPECT_EQ(UnitsToPixelsY(800), 100 * F().BaselineExt());
    EXPECT_EQ(UnitsToPixelsX(-4), -F().AverageWidth());
}

TEST(DialogUnits, NeighboursStayAdjacent) {
    // Two controls side by side in units share an edge in pixels.
    WindowTemplate a, b;
    // The first control ends at 8 + 38 = 46 units, just where the second starts. Neither 38 nor 46
    // is a multiple of 4, so the conversion may have to round, and still no gap or overlap of a
    // pixel may appear.
    a.x = 8;
    a.cx = 38;
    b.x = 46;
    b.cx = 10;
    a.y = b.y = 3;
    a.cy = b.cy = 7;
    PixelRect pa = UnitsToPixels(a), pb = UnitsToPixels(b);
    EXPECT_EQ(pa.x + pa.cx, pb.x);
    EXPECT_EQ(pa.cy, pb.cy);
}

// The four dialogs of the program, as their templates give them.
TEST(DialogUnits, TheProgramsDialogsFitTheDefaultScreenAndTheirTexts) {
    struct Dialog {
        int cx, cy;
    } dialogs[] = {{209, 117}, {209, 50}, {210, 102}, {200, 117}};
    for (const auto& d : dialogs) {
        // The widest dialog, 210 units, and the tallest, 117 units, must still leave 40 pixels of
        // a 640 by 480 screen in each direction.
        EXPECT_LE(UnitsToPixelsX(d.cx), 640 - 40);
        EXPECT_LE(UnitsToPixelsY(d.cy), 480 - 40);
    }
    struct Text {
        const char* text;
        int unitsWide;
        int reserved;  // pixels the control needs beside its text
    } texts[] = {
        {"Restore Preference", 194, 0},
        {"Make this preference permanent", 194, 17},
        {"Original Preference", 98, 8},
        {"Save and restore Presentation", 190, 0},
        {"Cancel", 38, 8},
        {"Varnek 1.00", 90, 0},
    };
    for (const auto& t : texts)
        EXPECT_LE(TextWidth(t.text) + t.reserved, UnitsToPixelsX(t.unitsWide)) << t.text;
    // One line of text fills a control 8 units high.
    EXPECT_GE(UnitsToPixelsY(8), F().BaselineExt());
}

TEST(WrapText, BreaksAtBlanksWithinTheWidth) {
    const std::string text = "Save preference list changes before the window closes?";
    // The narrowest width tried still holds the longest word, so no word has to be cut. A cut word
    // would break the rejoining below, which puts a blank between lines.
    const int longestWord = TextWidth("preference");
    for (int width : {longestWord, 120, 200, 1000}) {
        auto lines = WrapText(text, width);
        std::string joined;
        for (const auto& l : lines) {
            EXPECT_LE(TextWidth(l), width) << l;
            EXPECT_FALSE(l.empty());
            EXPECT_NE(l.front(), ' ');
            EXPECT_NE(l.back(), ' ');
            // Each break uses up one blank, so putting one back between lines must restore the
            // text. A dropped word or a doubled blank would show here.
            joined += (joined.empty() ? "" : " ") + l;
        }
        EXPECT_EQ(joined, text) << width;
    }
    EXPECT_EQ(WrapText(text, 1000).size(), 1u);
}

TEST(WrapText, LineEndsAndOverlongWords) {
    // A carriage return with its line feed is one line end, while two line feeds in a row leave an
    // empty line between them: four lines in all.
    auto lines = WrapText("one\r\ntwo\n\nthree", 1000);
    EXPECT_EQ(lines, (std::vector<std::string>{"one", "two", "", "three"}));
    // With no blank to break at, the word is cut inside. The pieces are joined without a separator
    // and must give back all 80 letters.
    std::string word(80, 'W');
    auto cut = WrapText(word, 50);
    std::string back;
    for (const auto& l : cut) {
        EXPECT_LE(TextWidth(l), 50);
        back += l;
    }
    EXPECT_EQ(back, word);
    EXPECT_EQ(WrapText("", 100), std::vector<std::string>{""});
    EXPECT_FALSE(WrapText("x", 0).empty());  // nothing fits: still every glyph, one a line
}

TEST(MessageBoxLayout, ButtonsOfEachStyle) {
    struct Case {
        USHORT style;
        std::vector<std::string> texts;
        std::vector<USHORT> ids;
    } cases[] = {
        {MB_OK, {"OK"}, {MBID_OK}},
        {MB_OKCANCEL, {"OK", "Cancel"}, {MBID_OK, MBID_CANCEL}},
        {MB_YESNO, {"~Yes", "~No"}, {MBID_YES, MBID_NO}},
        {MB_YESNOCANCEL, {"~Yes", "~No", "Cancel"}, {MBID_YES, MBID_NO, MBID_CANCEL}},
        {MB_RETRYCANCEL, {"~Retry", "Cancel"}, {MBID_RETRY, MBID_CANCEL}},
        {MB_ABORTRETRYIGNORE, {"~Abort", "~Retry", "~Ignore"}, {MBID_ABORT, MBID_RETRY, MBID_IGNORE}},
        {MB_ENTER, {"Enter"}, {MBID_ENTER}},
        {MB_ENTERCANCEL, {"Enter", "Cancel"}, {MBID_ENTER, MBID_CANCEL}},
        {0x000F, {}, {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> texts;
        std::vector<USHORT> ids;
        // The icon and moveable flags are added to every style to show that they have no say in
        // the choice of buttons. The style 0x000F matches no set and gets no buttons at all.
        for (const auto& b : ButtonsOf(c.style | MB_ICONQUESTION | MB_MOVEABLE)) {
            texts.push_back(b.text);
            ids.push_back(b.id);
        }
        EXPECT_EQ(texts, c.texts) << c.style;
        EXPECT_EQ(ids, c.ids) << c.style;
    }
}

TEST(MessageBoxLayout, DefaultButton) {
    // The answer is an index from 0, so MB_DEFBUTTON2 gives 1.
    EXPECT_EQ(DefaultButtonOf(MB_YESNOCANCEL, 3), 0u);
    EXPECT_EQ(DefaultButtonOf(MB_YESNOCANCEL | MB_DEFBUTTON2, 3), 1u);
    EXPECT_EQ(DefaultButtonOf(MB_YESNOCANCEL | MB_DEFBUTTON3, 3), 2u);
    EXPECT_EQ(DefaultButtonOf(MB_OK | MB_DEFBUTTON3, 1), 0u);  // no third button: the first
}

TEST(MessageBoxLayout, CentredWithEverythingInsideAndApart) {
    support::TheDesk().Hab();
    const std::string longText(600, 'x');
    // The fourth text contains 600 letters without a blank, so a box that broke only at blanks
    // would be wider than the screen. The last text is empty, and its box still needs its buttons
    // placed.
    struct Case {
        std::string text;
        USHORT style;
    } cases[] = {{"Not enough memory", 0x4020},
                 {"Save preference list changes?", 0x15},
                 {"Replace existing 'A rather long preference name here'?", 0x14},
                 {std::string(40, 'w') + " " + longText, MB_ABORTRETRYIGNORE | MB_ICONHAND},
                 {"", MB_ENTERCANCEL}};
    for (const auto& c : cases) {
        DialogLayout box = MessageBoxLayout(c.text, "Varnek", c.style, 640, 480);
        EXPECT_LE(box.rect.cx, 640) << c.text;
        // An odd remainder can be halved either way, hence the tolerance of 1: a box 301 wide
        // leaves 339, and both 169 and 170 pass. Vertically, a box taller than the screen is
        // expected at 0, not at a negative position.
        EXPECT_NEAR(box.rect.x, (640 - box.rect.cx) / 2, 1) << c.text;
        EXPECT_NEAR(box.rect.y, std::max(0, (480 - box.rect.cy) / 2), 1) << c.text;
        EXPECT_EQ(box.createFlags & FCF_TITLEBAR, static_cast<ULONG>(FCF_TITLEBAR));
        EXPECT_EQ(box.text, "Varnek");
        int defaults = 0;
        for (std::size_t i = 0; i < box.controls.size(); ++i) {
            const PixelRect& r = box.controls[i].rect;
            EXPECT_GE(r.x, 0) << c.text;
            EXPECT_LE(r.x + r.cx, box.rect.cx) << c.text;
            EXPECT_GE(r.y, 0) << c.text;
            EXPECT_LE(r.y + r.cy, box.rect.cy - 20) << c.text;  // below the title bar
            for (std::size_t j = 0; j < i; ++j) {
                const PixelRect& o = box.controls[j].rect;
                // Two rectangles are apart when one starts at or past the other's far edge, so
                // touching counts as apart: a control from 10 to 30 may have a neighbour at 30.
                bool apart = r.x >= o.x + o.cx || o.x >= r.x + r.cx || r.y >= o.y + o.cy || o.y >= r.y + r.cy;
                EXPECT_TRUE(apart) << c.text << ": controls " << j << " and " << i;
            }
            if (box.controls[i].style & BS_DEFAULT) ++defaults;
        }
        EXPECT_EQ(defaults, 1) << c.text;
    }
}

}  // namespace
}  // namespace pm::dialog
