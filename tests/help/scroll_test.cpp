// Scrolling the help text by line, page and slider, and what a size change
// does to the top line.
#include "help_desk.h"

namespace helptest {
namespace {

class HelpScrollTest : public HelpTest {
protected:
    // Topic 513 in a narrow frame, so that it has many lines to scroll.
    void Open(SHORT clientHeight, SHORT lineHeight = 0) {
        ShowHelp(513);
        // Has to come after ShowHelp and before the resize: the size change then works out lines
        // per page and maxTopLine with the height the test chose.
        if (lineHeight) helpLayout.lineHeight = lineHeight;
        // The frame takes 28 pixels beyond the client, so a client of 270 needs a frame of 298.
        // The assertion below stops the test if that no longer holds.
        SHORT frameCy = static_cast<SHORT>(clientHeight + 8 + 20);
        WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 0, 0, 220, frameCy, SWP_SIZE);
        ASSERT_EQ(helpLayout.clientHeight, clientHeight);
        WinUpdateWindow(appState.helpClientWindow);  // what a message loop would paint
        Mark();
    }
    void Scroll(USHORT command, SHORT position = 0) {
        // The second parameter carries the slider position in its low half and the command in its
        // high half.
        WinSendMsg(appState.helpClientWindow, WM_VSCROLL, MPFROMSHORT(FID_VERTSCROLL),
                   MPFROM2SHORT(position, command));
    }
    std::vector<std::string> SliderSets() {
        // The prefix stops at SBM_, so it catches every scroll bar message in the trace, and an
        // unexpected one makes a comparison fail.
        return Calls("WinSendMsg(" + Handle(appState.helpScrollBar) + ", SBM_");
    }
    std::string SetPos(int line) {
        return "WinSendMsg(" + Handle(appState.helpScrollBar) + ", SBM_SETPOS, " + std::to_string(line) +
               ", 0)";
    }
};

TEST_F(HelpScrollTest, PageDownMovesAScreenfulOfWholeLines) {
    // 300 / 16 gives 18 whole lines with 12 pixels left over. A page is therefore 18 lines, and
    // the picture moves 18 * 16 = 288 pixels, not 300.
    Open(300, 16);
    ASSERT_GE(helpLayout.maxTopLine, 18);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(helpLayout.topLine, 18);
    EXPECT_EQ(Calls("WinScrollWindow(" + Handle(appState.helpClientWindow) + ", 0, 288, ").size(), 1u);
    EXPECT_EQ(SliderSets(), std::vector<std::string>{SetPos(18)});
    Scroll(SB_PAGEUP);
    EXPECT_EQ(helpLayout.topLine, 0);
}

TEST_F(HelpScrollTest, PageInAClientLowerThanALineMovesOneLine) {
    // No whole line fits in 10 pixels, so a page worked out by division alone would be 0 and
    // paging would stand still. One line is the minimum.
    Open(10);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(helpLayout.topLine, 1);
    Scroll(SB_PAGEUP);
    EXPECT_EQ(helpLayout.topLine, 0);
}

TEST_F(HelpScrollTest, PageDownNearTheEndStopsAtTheLastLine) {
    Open(270);
    // Three lines before the end is less than a page, so the next page down has to be cut short at
    // maxTopLine.
    Scroll(SB_SLIDERTRACK, static_cast<SHORT>(helpLayout.maxTopLine - 3));
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(helpLayout.topLine, helpLayout.maxTopLine);
    EXPECT_EQ(helpLayout.maxTopLine, helpLayout.lineCount - 270 / helpLayout.lineHeight);
}

struct EndCase {
    const char* name;
    bool atEnd;
    USHORT command;
};

class HelpScrollEnds : public HelpScrollTest, public testing::WithParamInterface<EndCase> {};

TEST_P(HelpScrollEnds, DoNothingAndTellTheScrollBarNothing) {
    Open(270);
    SHORT start = GetParam().atEnd ? helpLayout.maxTopLine : 0;
    Scroll(SB_SLIDERTRACK, start);
    // Moving to the start position may itself scroll and paint, so the trace is counted only from
    // here.
    Mark();
    Scroll(GetParam().command);
    EXPECT_EQ(helpLayout.topLine, start);
    EXPECT_TRUE(SliderSets().empty());
    EXPECT_TRUE(Calls("WinScrollWindow(").empty());
    EXPECT_TRUE(Calls("WinBeginPaint(").empty());
}

INSTANTIATE_TEST_SUITE_P(
    Ends, HelpScrollEnds,
    testing::Values(EndCase{"LineUpAtTop", false, SB_LINEUP}, EndCase{"PageUpAtTop", false, SB_PAGEUP},
                    EndCase{"LineDownAtEnd", true, SB_LINEDOWN}, EndCase{"PageDownAtEnd", true, SB_PAGEDOWN},
                    EndCase{"EndScroll", false, SB_ENDSCROLL}),
    [](const testing::TestParamInfo<EndCase>& info) { return std::string(info.param.name); });

struct SliderCase {
    const char* name;
    SHORT live;
    bool setWhileDragging;
};

class HelpSliderDrag : public HelpScrollTest, public testing::WithParamInterface<SliderCase> {};

// With live 0 the slider is left alone during the drag and set once on release. With live 1 it is
// set at every step, so the release at the same line sends nothing more.
TEST_P(HelpSliderDrag, TextFollowsAndTheSliderIsSetByTheRule) {
    Open(150);
    appState.liveSliderUpdate = GetParam().live;
    ASSERT_GE(helpLayout.maxTopLine, 5);
    std::vector<std::string> during;
    for (SHORT line : {1, 2, 4}) {
        Scroll(SB_SLIDERTRACK, line);
        EXPECT_EQ(helpLayout.topLine, line);
        if (GetParam().setWhileDragging) during.push_back(SetPos(line));
    }
    EXPECT_EQ(SliderSets(), during);
    Mark();
    Scroll(SB_SLIDERPOSITION, 4);
    EXPECT_EQ(helpLayout.topLine, 4);
    std::vector<std::string> atEnd;
    if (!GetParam().setWhileDragging) atEnd.push_back(SetPos(4));
    EXPECT_EQ(SliderSets(), atEnd);
}

INSTANTIATE_TEST_SUITE_P(Versions, HelpSliderDrag,
                         testing::Values(SliderCase{"OneOne", 0, false}, SliderCase{"OneTwo", 1, true}),
                         [](const testing::TestParamInfo<SliderCase>& info) {
                             return std::string(info.param.name);
                         });

// One line down moves the picture up one line and paints the strip below.
TEST_F(HelpScrollTest, OneStepRepaintsOnlyTheUncoveredStrip) {
    Open(270);
    const SHORT h = helpLayout.lineHeight;
    Scroll(SB_LINEDOWN);
    std::string client = Handle(appState.helpClientWindow);
    auto paints = Calls("WinBeginPaint(" + client + ", ");
    ASSERT_EQ(paints.size(), 1u);
    // The rectangle reads left, bottom, right, top with the origin at the lower left, so 0 to h is
    // the strip at the bottom.
    EXPECT_NE(paints[0].find(", [0 0 " + std::to_string(helpLayout.clientWidth) + " " + std::to_string(h) +
                             "]) = "),
              std::string::npos)
        << paints[0];
    // Rows 17 and 18 from the top meet the strip (row 18 lies just below it).
    auto drawn = Calls("GpiCharStringAt(");
    ASSERT_EQ(drawn.size(), 2u);
    // Row 0 starts at the top edge, 270, so row 17 has its lower edge at 270 - 18 * h. The
    // baseline lies maxDescender above that.
    std::string y = std::to_string(270 - 18 * h + helpLayout.maxDescender);
    EXPECT_NE(drawn[0].find(", " + std::to_string(HelpMargin()) + ", " + y + ", "), std::string::npos)
        << drawn[0];
}

TEST_F(HelpScrollTest, NarrowingKeepsTheTopLineAndHeighteningMovesTheEndDown) {
    Open(150);
    Scroll(SB_SLIDERTRACK, 3);
    // A frame height of 178 is again a client of 150, so only the width changes. The text wraps
    // into more lines, but the top line keeps its number.
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 0, 0, 180, 178, SWP_SIZE);
    EXPECT_EQ(helpLayout.topLine, 3);
    Scroll(SB_SLIDERTRACK, helpLayout.maxTopLine);
    Mark();
    // The client grows to 420 - 28 = 392 pixels. More lines fit, maxTopLine falls, and the top
    // line has to fall with it or empty space would show below the text.
    WinSetWindowPos(appState.helpFrameWindow, HWND_TOP, 0, 0, 180, 420, SWP_SIZE);
    EXPECT_EQ(helpLayout.topLine, helpLayout.maxTopLine);
    // The last line stands in the lowest whole cell.
    EXPECT_EQ(helpLayout.lineCount - helpLayout.topLine, helpLayout.clientHeight / helpLayout.lineHeight);
    auto bars = Calls("WinSendMsg(" + Handle(appState.helpScrollBar) + ", SBM_SETSCROLLBAR, ");
    ASSERT_FALSE(bars.empty());
    // The range is packed with its first line, 0, in the low half and maxTopLine in the high half,
    // hence the shift by 16.
    EXPECT_EQ(bars.back(), "WinSendMsg(" + Handle(appState.helpScrollBar) + ", SBM_SETSCROLLBAR, " +
                               std::to_string(helpLayout.topLine) + ", " +
                               std::to_string(helpLayout.maxTopLine << 16) + ")");
}

TEST_F(HelpScrollTest, TextThatFitsDisablesTheScrollBar) {
    ShowHelp(514);
    EXPECT_EQ(helpLayout.maxTopLine, 0);
    EXPECT_FALSE(WinIsWindowEnabled(appState.helpScrollBar));
    Mark();
    Scroll(SB_LINEDOWN);
    Scroll(SB_PAGEDOWN);
    EXPECT_EQ(helpLayout.topLine, 0);
    EXPECT_TRUE(Calls("WinScrollWindow(").empty());
    // The scroll bar state belongs to the topic shown, so a longer text must enable the bar that
    // the short one disabled.
    ShowHelp(513);
    EXPECT_TRUE(WinIsWindowEnabled(appState.helpScrollBar));
}

}  // namespace
}  // namespace helptest
