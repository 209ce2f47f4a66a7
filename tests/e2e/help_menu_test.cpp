// Help from the menus: F1 on every pull-down and item, the Help menu's own
// item, topics replacing each other, and the keys that close help.
#include <gtest/gtest.h>

#include <algorithm>

#include "help_support.h"
#include "support/program_desk.h"
#include "support/trace.h"

namespace e2e {
namespace {

// Runs the whole program with scripted keys and judges it by its exit code and the trace of its
// system calls. Each test makes one desk and does one run on it, then picks the help topics,
// frames and placements out of the trace with the helpers from help_support.h. Keys go to the
// active window, so a script that has opened help must close it or click the main title bar before
// it can use the main menus again. The scripts end with F3 in the main window, which ends the
// program.
struct MenuHelpCase {
    const char* name;
    std::string keys;  // up to the F1
    // The number expected as the last argument of the DosGetResource(0, 1024, ...) line, which is
    // where TopicsLoaded reads it.
    int topic;
};

class HelpFromMenu : public testing::TestWithParam<MenuHelpCase> {};

TEST_P(HelpFromMenu, LoadsTheTopicOfWhatIsHighlighted) {
    support::ProgramDesk desk;
    // The keys of a case stop with something highlighted, and this shared tail asks for help on it
    // and then closes everything down.
    support::ProgramRun run = desk.Varnek({}, GetParam().keys + "key f1\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The whole list is compared, so a second load fails the test just as a wrong topic does.
    EXPECT_EQ(TopicsLoaded(run), std::vector<int>{GetParam().topic});
    EXPECT_EQ(HelpFrames(run).size(), 1u);
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
}

// Alt+P already highlights the first item, so Down(0) stands on Restore and Down(2) on Save, two
// items further.
std::string Down(int times) {
    std::string keys = "key alt+p\n";
    for (int i = 0; i < times; ++i) keys += "key down\n";
    return keys;
}

// Topics count up from the menu's own number: 256 for the Preference menu and 257 to 262 for its
// items, 512 for Help and 513 and 514 for its items. Alt alone highlights a menu without opening
// it. Exit is reached with Up, which wraps from the first item to the last.
INSTANTIATE_TEST_SUITE_P(
    Items, HelpFromMenu,
    testing::Values(MenuHelpCase{"PreferenceMenu", "key alt\n", 256}, MenuHelpCase{"Restore", Down(0), 257},
                    MenuHelpCase{"UndoRestore", Down(1), 258}, MenuHelpCase{"Save", Down(2), 259},
                    MenuHelpCase{"SaveAs", Down(3), 260}, MenuHelpCase{"Delete", Down(4), 261},
                    MenuHelpCase{"Exit", "key alt+p\nkey up\n", 262},
                    MenuHelpCase{"HelpMenu", "key alt\nkey right\n", 512},
                    MenuHelpCase{"ProgramHelp", "key alt+h\n", 513},
                    MenuHelpCase{"About", "key alt+h\nkey down\n", 514}),
    [](const testing::TestParamInfo<MenuHelpCase>& info) { return std::string(info.param.name); });

TEST(HelpMenu, ChoosingVarnekHelpShowsTheProgramsHelp) {
    support::ProgramDesk desk;
    support::ProgramRun run = desk.Varnek({}, "key alt+h\nkey enter\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TopicsLoaded(run), std::vector<int>{513});
    // A single entry means the frame was placed on top once, at 316, 120 with a size of 320 by
    // 298; later tests measure moves from this placement.
    EXPECT_EQ(HelpPlacements(run), std::vector<std::string>{"316, 120, 320, 298, 0x008F"});
}

TEST(HelpMenu, SameItemTwiceReloadsInTheSameWindowFromTheTop) {
    support::ProgramDesk desk;
    // Page down takes the text away from the top, since otherwise a reload that kept the old
    // position would look the same. The click is needed because the help window has the keys after
    // it opens.
    support::ProgramRun run =
        desk.Varnek({}, "key alt+h\nkey enter\nkey pagedown\n" + std::string(ActivateMain()) +
                            "key alt+h\nkey enter\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TopicsLoaded(run), (std::vector<int>{513, 513}));
    ASSERT_EQ(HelpFrames(run).size(), 1u);
    EXPECT_EQ(HelpPlacements(run).size(), 1u);  // shown once, never moved again
    // Page down reached line 18; the reload set the scroll bar back to 0.
    auto positions = support::StartingIn(run.trace, "WinSendMsg(");
    // Cutting each line from its SBM_ name onward drops the window handle, which differs between
    // runs, so the messages can be compared as plain text.
    std::vector<std::string> bar;
    for (auto& line : positions)
        if (line.find(", SBM_SETPOS, ") != std::string::npos ||
            line.find(", SBM_SETSCROLLBAR, ") != std::string::npos)
            bar.push_back(line.substr(line.find(", SBM_") + 2));
    // The first load, the page down and the reload each set the bar, which makes at least three;
    // stopping here also keeps bar.back() off an empty list.
    ASSERT_GE(bar.size(), 3u);
    EXPECT_NE(std::find(bar.begin(), bar.end(), "SBM_SETPOS, 18, 0)"), bar.end());
    EXPECT_EQ(bar.back().rfind("SBM_SETSCROLLBAR, 0, ", 0), 0u) << bar.back();
}

TEST(HelpMenu, AnotherTopicReplacesTheTextWhereTheWindowWasMoved) {
    support::ProgramDesk desk;
    // The drag moves the help window by -100, -100, so that a new topic putting it back at the
    // first placement would show in the trace.
    support::ProgramRun run = desk.Varnek(
        {}, "key alt+p\nkey f1\ndrag 470 404 370 304\n" + std::string(ActivateMain()) +
                "key alt+p\nkey down\nkey f1\nscreenshot " + desk.Path("moved.png") + "\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TopicsLoaded(run), (std::vector<int>{257, 258}));
    ASSERT_EQ(HelpFrames(run).size(), 1u);
    EXPECT_EQ(HelpPlacements(run).size(), 1u);
    std::string frame = HelpFrames(run)[0];
    // Everything before the second topic's load belongs to the first one, so the two searches
    // below start from this index.
    int second = support::IndexStarting(run.trace, "DosGetResource(0, 1024, 258)");
    EXPECT_LT(support::IndexStarting(run.trace, "WinSetWindowPos(" + frame + ", ", second),
              0);  // not moved by the new topic
    // Text must be drawn after the load, which shows that the open window was painted again.
    EXPECT_GE(support::IndexStarting(run.trace, "GpiCharStringAt(", second), 0);
    EXPECT_TRUE(desk.Exists("moved.png"));
}

TEST(HelpMenu, F1InTheMainClientShowsTheProgramsHelp) {
    support::ProgramDesk desk;
    support::ProgramRun run = desk.Varnek({}, "key f1\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TopicsLoaded(run), std::vector<int>{513});
}

// The system menu's items other than Close have no topic.
TEST(HelpMenu, UnlistedItemShowsNothing) {
    support::ProgramDesk desk;
    // F1 is pressed on two neighbouring items of the system menu, and neither may load a topic or
    // create a frame.
    support::ProgramRun run =
        desk.Varnek({}, "key alt+space\nkey f1\nkey down\nkey f1\nkey esc\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(TopicsLoaded(run).empty());
    EXPECT_TRUE(HelpFrames(run).empty());
    EXPECT_EQ(support::StartingIn(run.trace, "DosExit(").size(), 1u);
}

struct CloseCase {
    const char* name;
    const char* key;
};

class HelpCloseKey : public testing::TestWithParam<CloseCase> {};

// The key closes help and only help: the next F1 needs a new window, and the
// main window's F3 still ends the program afterwards.
TEST_P(HelpCloseKey, ClosesTheHelpWindowOnly) {
    support::ProgramDesk desk;
    std::string key = std::string("key ") + GetParam().key + "\n";
    // The key under test is pressed once for each help window. In the F3 case the script holds
    // three F3s: the first two must go to help, and only the last may end the program. If the
    // first one ended it, topic 258 would not be loaded.
    support::ProgramRun run =
        desk.Varnek({}, "key alt+p\nkey f1\n" + key + "key alt+p\nkey down\nkey f1\n" + key + "key f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(TopicsLoaded(run), (std::vector<int>{257, 258}));
    // Two frames show that closing does away with the window rather than hiding it for the next
    // F1.
    EXPECT_EQ(HelpFrames(run).size(), 2u);
    EXPECT_EQ(support::StartingIn(run.trace, "DosExit(").size(), 1u);
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
}

INSTANTIATE_TEST_SUITE_P(Keys, HelpCloseKey, testing::Values(CloseCase{"Esc", "esc"}, CloseCase{"F3", "f3"}),
                         [](const testing::TestParamInfo<CloseCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(HelpMenu, UnloadableTopicClosesTheWindowWithoutAMessage) {
    support::ProgramDesk desk;
    desk.Set("PM_FAIL", "DosGetResource@5");  // menu, accelerators, icon, then two help texts
    // There is no click before the third Alt+P: the failed load has closed the help window, so the
    // main window must have the keys again by itself.
    support::ProgramRun run = desk.Varnek(
        {}, "key alt+p\nkey f1\n" + std::string(ActivateMain()) +
                "key alt+p\nkey down\nkey f1\nkey alt+p\nkey down\nkey down\nkey f1\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The trace holds the failing call as well, so 258 is listed although its text could not be
    // loaded.
    EXPECT_EQ(TopicsLoaded(run), (std::vector<int>{257, 258, 259}));
    EXPECT_EQ(HelpFrames(run).size(), 2u);  // the failed load closed the first
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
}

TEST(HelpMenu, FrameThatCannotBeMadeIsTriedAgainNextTime) {
    support::ProgramDesk desk;
    // The first standard window is the main one, so the second call is the first try at a help
    // frame.
    desk.Set("PM_FAIL", "WinCreateStdWindow@2");
    support::ProgramRun run =
        desk.Varnek({}, "key alt+p\nkey f1\nkey esc\nkey alt+p\nkey f1\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // This counts tries, not successes: the one that fails and the one made by the second F1.
    EXPECT_EQ(
        support::StartingIn(run.trace, "WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0x006B, \"HelpText\"")
            .size(),
        2u);
    // One load for two tries: the topic is loaded only once there is a frame to show it in.
    EXPECT_EQ(TopicsLoaded(run), std::vector<int>{257});
}

}  // namespace
}  // namespace e2e
