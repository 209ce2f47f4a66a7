// Painting the help text: the lines that meet the update rectangle, in the
// help colours of the moment.
#include "help_desk.h"

namespace helptest {
namespace {

std::string Hex(LONG rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%06X", static_cast<unsigned>(rgb));
    return text;
}

class HelpPaintTest : public HelpTest {
protected:
    // The first paint is forced before Mark, so a test sees in the trace just the paints it causes
    // itself.
    void Open(USHORT topic) {
        ShowHelp(topic);
        WinUpdateWindow(appState.helpClientWindow);
        Mark();
    }
    // Heights count from the bottom of the client. WinUpdateWindow paints at once, as no message
    // loop runs here.
    void Repaint(LONG yBottom, LONG yTop) {
        RECTL r{0, yBottom, helpLayout.clientWidth, yTop};
        WinInvalidateRect(appState.helpClientWindow, &r, FALSE);
        WinUpdateWindow(appState.helpClientWindow);
    }
    std::string DrawnAt(int index) {
        const HelpLine& line = helpLayout.lines[index];
        int y = helpLayout.clientHeight - (index - helpLayout.topLine + 1) * helpLayout.lineHeight +
                helpLayout.maxDescender;
        return std::to_string(HelpMargin()) + ", " + std::to_string(y) + ", \"" +
               std::string(reinterpret_cast<const char*>(line.chars), line.length) + "\") = 1";
    }
};

TEST_F(HelpPaintTest, DrawsOnlyTheLinesWhoseCellsMeetTheUpdate) {
    Open(257);
    const int h = helpLayout.lineHeight;
    const int top = helpLayout.clientHeight;
    // Rows 2 and 3 from the top, touched by one pixel each.
    Repaint(top - 3 * h - 1, top - 2 * h);
    auto drawn = Calls("GpiCharStringAt(");
    ASSERT_EQ(drawn.size(), 2u);
    // With the same numbers the update runs from 251 to 268. Row 2 fills 252 to 268, row 3 gives
    // just its top pixel, and row 1 begins at 268, where the update ends.
    EXPECT_NE(drawn[0].find(DrawnAt(2)), std::string::npos) << drawn[0];
    EXPECT_NE(drawn[1].find(DrawnAt(3)), std::string::npos) << drawn[1];
}

TEST_F(HelpPaintTest, WholeClientDrawsEveryLineInTextColourOnBackground) {
    Open(258);
    Repaint(0, helpLayout.clientHeight);
    auto drawn = Calls("GpiCharStringAt(");
    // One call for each line holds because the whole topic fits the client.
    ASSERT_EQ(drawn.size(), static_cast<std::size_t>(helpLayout.lineCount));
    EXPECT_NE(drawn[0].find(DrawnAt(0)), std::string::npos) << drawn[0];
    auto tables = Calls("GpiCreateLogColorTable(");
    ASSERT_EQ(tables.size(), 1u);
    // One table carries the three help colours, loaded from index 0.
    EXPECT_NE(tables[0].find(", 0, LCOLF_CONSECRGB, 0, 3, [" + Hex(appState.helpColors[0]) + " " +
                             Hex(appState.helpColors[1]) + " " + Hex(appState.helpColors[2]) + "]) = 1"),
              std::string::npos)
        << tables[0];
}

TEST_F(HelpPaintTest, NewHelpColoursTakeEffectAtTheNextPaint) {
    Open(259);
    LONG colours[3] = {0x102030, 0xF0E0D0, 0x00FF00};
    ASSERT_TRUE(WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, SYSCLR_HELPBACKGROUND, 3, colours));
    // The colours are already taken over when WinSetSysColors returns, before any paint that the
    // test asks for.
    EXPECT_EQ(appState.helpColors[0], 0x102030);
    EXPECT_EQ(appState.helpColors[1], 0xF0E0D0);
    EXPECT_EQ(appState.helpColors[2], 0x00FF00);
    Repaint(0, helpLayout.clientHeight);
    auto tables = Calls("GpiCreateLogColorTable(");
    ASSERT_FALSE(tables.empty());
    // The last table counts, since the colour change may bring paints of its own.
    EXPECT_NE(tables.back().find("[0x102030 0xF0E0D0 0x00FF00]"), std::string::npos) << tables.back();
}

TEST_F(HelpPaintTest, NoTextPaintsTheBackgroundOnly) {
    Open(514);
    helpLayout.lineCount = 0;
    Repaint(0, helpLayout.clientHeight);
    EXPECT_TRUE(Calls("GpiCharStringAt(").empty());
    // The table is still needed, because the background is filled in a help colour.
    EXPECT_EQ(Calls("GpiCreateLogColorTable(").size(), 1u);
}

}  // namespace
}  // namespace helptest
