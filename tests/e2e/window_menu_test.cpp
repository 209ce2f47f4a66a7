// The Preference menu's enabling, Save As, and the accelerators.
#include <gtest/gtest.h>

#include <ostream>

#include "support/program_desk.h"
#include "support/trace.h"
#include "window_support.h"

namespace e2e {
namespace {

// Runs the whole program on a scripted desk and judges it by what it leaves: the exit code, the
// trace of its calls and varnek.ini. Each test makes its own ProgramDesk, so a starting file has
// to be written before Varnek() plays the keys, and each script ends the program itself with F3 or
// Exit. MenuStates, Titles and BoxTexts turn trace lines into values to compare. The ids below
// stand in the order the window sends them, which MenuStates keeps, so they must not be sorted.
const std::vector<int> itemOrder = {257, 261, 258, 259};  // Restore, Delete, Undo, Save

// Each alt+p gives one menu state, the last two on the way to Save As and Exit. Those two have no
// state in the trace, so they are shown to be enabled by acting on their mnemonics.
TEST(WindowMenu, RightAfterStartupOnlySaveAsAndExitAreEnabled) {
    support::ProgramDesk desk;
    support::ProgramRun run =
        desk.Varnek({}, "key alt+p\nkey esc\nkey esc\n" + Menu('a') + "key esc\n" + Menu('x'));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto states = MenuStates(run);
    ASSERT_EQ(states.size(), 3u);  // the three openings of the pull-down
    EXPECT_EQ(states[0].ids, itemOrder);
    EXPECT_EQ(states[0].disabled, (std::vector<bool>{true, true, true, true}));
    EXPECT_TRUE(Titles(run).empty());  // still "Varnek", as created
    EXPECT_EQ(support::StartingIn(run.trace, "WinDlgBox(HWND_DESKTOP, hwnd:").size(), 1u);  // Save As opened
    // The text after the parenthesis is the call's result: dialog 512 ended with 0 on Esc.
    EXPECT_NE(support::StartingIn(run.trace, "WinDlgBox(")[0].find(", 0, 512) = 0"), std::string::npos);
    EXPECT_GE(support::IndexStarting(run.trace, "DosExit(EXIT_PROCESS, 0)"), 0);  // and Exit ended it
}

TEST(WindowMenu, SaveAsIntoAnEmptyList) {
    support::ProgramDesk desk;
    support::ProgramRun run =
        desk.Varnek({}, Menu('a') + "type Work\nkey enter\nkey alt+p\nkey esc\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // No file anywhere and DPATH not set: the first save makes the user's own.
    EXPECT_FALSE(desk.Exists("work/varnek.ini"));
    std::string file = desk.Read(".config/varnek/varnek.ini");
    EXPECT_EQ(SectionNames(file), std::vector<std::string>{"Work"});
    std::size_t lines = 0;
    // Steps 2 past each match, the length of CR LF; without the step the same line end would be
    // found again without end.
    for (std::size_t at = 0; (at = file.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
    EXPECT_EQ(lines, 40u);  // header, 38 settings, an empty line
    EXPECT_EQ(Titles(run), std::vector<std::string>{"Varnek - Work"});
    auto states = MenuStates(run);
    ASSERT_EQ(states.size(), 3u);  // two openings, then F3 asks before it acts
    // states[1] is the alt+p after the save. Work is now both in the list and current, so Restore
    // and Delete, which need a name, and Undo and Save, which need a current one, are enabled
    // together.
    EXPECT_EQ(states[1].disabled, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());  // written, so no question at Exit
}

// Names match without regard to case, so WORK meets Work and the box asks. After Yes the section
// keeps its place before Night but takes the spelling just typed.
TEST(WindowMenu, SaveAsOverAnotherLetterCaseAsksAndYesReplaces) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", PreferenceFile({{"Work", "1 2 3"}, {"Night", "0 0 128"}}));
    support::ProgramRun run = desk.Varnek({}, Menu('a') + "type WORK\nkey enter\nkey y\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto boxes = support::StartingIn(run.trace, "WinMessageBox(");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"Replace existing 'WORK'?\", \"Varnek\", 0, 0x0014) = 6"), std::string::npos)
        << boxes[0];
    std::string file = desk.Read("work/varnek.ini");
    EXPECT_EQ(SectionNames(file), (std::vector<std::string>{"WORK", "Night"}));
    // Night holds 0 0 128, so finding 1 2 3 here would mean that Work's old settings were kept.
    EXPECT_EQ(file.find("Background: 1 2 3"), std::string::npos);  // captured the live settings
    EXPECT_EQ(Titles(run), std::vector<std::string>{"Varnek - WORK"});
}

TEST(WindowMenu, SaveAsOverAnotherLetterCaseNoChangesNothing) {
    support::ProgramDesk desk;
    std::string original = PreferenceFile({{"Work", "1 2 3"}});
    desk.Write("work/varnek.ini", original);
    support::ProgramRun run = desk.Varnek({}, Menu('a') + "type WORK\nkey enter\nkey n\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // The starting section has just a Background line, so a save of the full settings would show
    // here.
    EXPECT_EQ(desk.Read("work/varnek.ini"), original);
    EXPECT_TRUE(Titles(run).empty());
    EXPECT_EQ(BoxTexts(run), std::vector<std::string>{"Replace existing 'WORK'?"});
}

// name becomes the test's name and key goes into the script. They differ because a test name may
// hold just letters, digits and underscores, and ctrl+r has a plus sign.
struct DisabledKeyCase {
    const char* name;
    const char* key;
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const DisabledKeyCase& c, std::ostream* os) { *os << c.key; }

class WindowDisabledCommand : public testing::TestWithParam<DisabledKeyCase> {};

// With no named preference (nor a current one) these commands' items are
// disabled, so their keys do nothing: no dialog, no capture, no file.
TEST_P(WindowDisabledCommand, IsIgnored) {
    support::ProgramDesk desk;
    support::ProgramRun run = desk.Varnek({}, std::string("key ") + GetParam().key + "\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinDlgBox(").empty());
    // A restore or an undo reaches the screen through WinSetSysColors, so no such call means that
    // neither ran.
    EXPECT_TRUE(support::StartingIn(run.trace, "WinSetSysColors(").empty());
    EXPECT_FALSE(desk.Exists("work/varnek.ini"));
    EXPECT_TRUE(Titles(run).empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowDisabledCommand,
    testing::Values(DisabledKeyCase{"CtrlR", "ctrl+r"}, DisabledKeyCase{"CtrlD", "ctrl+d"},
                    DisabledKeyCase{"CtrlS", "ctrl+s"}, DisabledKeyCase{"AltBackspace", "alt+backspace"}),
    [](const testing::TestParamInfo<DisabledKeyCase>& info) { return std::string(info.param.name); });

TEST(WindowMenu, SaveWithAPreferenceCurrentWritesTheFile) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", PreferenceFile({{"Work", "1 2 3"}}));
    // Ctrl+R and Enter make Work current, which enables Save for the Ctrl+S that follows.
    support::ProgramRun run = desk.Varnek({}, "key ctrl+r\nkey enter\nkey ctrl+s\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string file = desk.Read("work/varnek.ini");
    EXPECT_EQ(SectionNames(file), std::vector<std::string>{"Work"});
    EXPECT_NE(file.find("Background: 1 2 3\r\n"), std::string::npos);
    EXPECT_NE(file.find("ButtonLight: "), std::string::npos);  // written whole
}

// dialog is the tail of the trace line, so one search checks both which dialog ran and how it
// ended.
struct AcceleratorCase {
    const char* name;
    const char* keys;
    const char* dialog;  // the WinDlgBox it runs, or "" for none
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const AcceleratorCase& c, std::ostream* os) { *os << c.name; }

class WindowAccelerator : public testing::TestWithParam<AcceleratorCase> {};

// The file holds a named preference because Restore and Delete are disabled without one. The Esc
// added to each case closes its dialog, so that F3 reaches the main window.
TEST_P(WindowAccelerator, ActsAsItsMenuItem) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", PreferenceFile({{"Work", "1 2 3"}}));
    support::ProgramRun run = desk.Varnek({}, std::string(GetParam().keys) + "key esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto boxes = support::StartingIn(run.trace, "WinDlgBox(");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(GetParam().dialog), std::string::npos) << boxes[0];
}

INSTANTIATE_TEST_SUITE_P(
    Table, WindowAccelerator,
    testing::Values(AcceleratorCase{"CtrlRRestore", "key ctrl+r\n", ", 0, 256) = 0"},
                    AcceleratorCase{"CtrlASaveAs", "key ctrl+a\n", ", 0, 512) = 0"},
                    AcceleratorCase{"CtrlDDelete", "key ctrl+d\n", ", 0, 768) = 0"},
                    AcceleratorCase{"AboutFromTheHelpMenu", "key alt+h\nkey a\n", ", 0, 1024) = 1"}),
    [](const testing::TestParamInfo<AcceleratorCase>& info) { return std::string(info.param.name); });

TEST(WindowMenu, UndoKeyAndF3ActAsTheirItems) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", PreferenceFile({{"Work", "1 2 3"}}));
    support::ProgramRun run = desk.Varnek({}, "key ctrl+r\nkey enter\nkey alt+backspace\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Undoing the first restore goes back to the start-up settings, which have no name, so the
    // title loses its suffix.
    EXPECT_EQ(Titles(run), (std::vector<std::string>{"Varnek - Work", "Varnek"}));
    EXPECT_GE(support::IndexStarting(run.trace, "DosExit(EXIT_PROCESS, 0)"), 0);
}

}  // namespace
}  // namespace e2e
