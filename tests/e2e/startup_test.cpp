// Start-up, command-line restore and shutdown, run as a user would.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "support/program_desk.h"
#include "support/trace.h"
#include "window_support.h"

namespace e2e {
namespace {

// Runs Varnek with scripted keys and judges it by the trace of its system calls, by its exit code
// and by the settings and file it leaves. Order is tested by comparing the indexes at which calls
// stand in the trace, absence by an empty list of matching lines. The keys must fit the windows
// that appear: Enter for each message box, Alt+F4 for the main window, none when a name on the
// command line is restored. This text holds the two preferences most tests start from.
const std::string twoPreferences = PreferenceFile({{"Work", "1 2 3"}, {"Night", "0 0 128"}});

// Follows one plain run from the version query to the exit call, closed by a single key.
TEST(Startup, RunsInOrderAndEndsWithExitZero) {
    support::ProgramDesk desk;
    support::ProgramRun run = desk.Varnek({}, "key alt+f4\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    int version = support::IndexStarting(run.trace, "DosGetVersion(");
    int wait = support::IndexStarting(run.trace, "WinSetPointer(HWND_DESKTOP, SPTR_WAIT)");
    // The style argument is zero, so the frame is created without the visible bit and needs the
    // WinShowWindow looked for below.
    int create = support::IndexStarting(
        run.trace, "WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0xC43F, \"Varnek\", \"Varnek\"");
    int sw = support::IndexStarting(run.trace, "WinAddSwitchEntry(\"Varnek\", hwnd:");
    int show = support::IndexStarting(run.trace, "WinShowWindow(" + MainFrame(run));
    int arrow = support::IndexStarting(run.trace, "WinSetPointer(HWND_DESKTOP, SPTR_ARROW)");
    int exit = support::IndexStarting(run.trace, "DosExit(EXIT_PROCESS, 0)");
    // One check serves for all: a call that is missing has a negative index, which breaks the
    // rising chain that starts here at zero or more.
    ASSERT_GE(version, 0);
    EXPECT_LT(version, wait);
    EXPECT_LT(wait, create);
    EXPECT_LT(create, sw);
    EXPECT_LT(sw, show);
    EXPECT_LT(show, arrow);
    EXPECT_LT(arrow, exit);
    // The last index is the size less one, so nothing may be called after DosExit.
    EXPECT_EQ(exit, static_cast<int>(run.trace.size()) - 1);
    // The frame is made hidden and shown only once the list is ready.
    std::string frame = run.trace[create].substr(run.trace[create].rfind("= ") + 2);
    // The frame's handle is what follows the last "= " in the line that created it. The same
    // handle must be the one shown, with 1 for visible, and the one entered in the switch list.
    EXPECT_NE(run.trace[show].find(frame + ", 1)"), std::string::npos) << run.trace[show];
    EXPECT_NE(run.trace[sw].find(frame), std::string::npos);
}

// The trace is the program's calls: building the menus, laying out and
// painting the frame's controls and passing the title on to the title bar
// are the desktop's own doing and leave nothing.
TEST(Startup, TraceHoldsOnlyTheProgramsCalls) {
    support::ProgramDesk desk;
    support::ProgramRun run = desk.Varnek({}, "key alt+f4\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Most of what follows asks that something be absent, which an empty trace would satisfy too;
    // this makes sure the program got as far as its window.
    ASSERT_GE(support::IndexStarting(run.trace, "WinCreateStdWindow("), 0);
    // The message takes element 0 of the list, which is there exactly when the check fails, and
    // only then is the message built.
    for (const char* own : {"WinSetWindowPos(", "WinInvalidateRect(", "DosGetResource(", "WinLoadMenu(",
                            "WinLoadAccelTable(", "WinSetWindowText("})
        EXPECT_TRUE(support::StartingIn(run.trace, own).empty())
            << own << " " << support::StartingIn(run.trace, own)[0];
    // Catches messages and raw pointers in any call, whatever its name, where the loop above looks
    // only at how a line begins.
    for (const auto& line : run.trace) {
        EXPECT_EQ(line.find("MM_INSERTITEM"), std::string::npos) << line;
        EXPECT_EQ(line.find(", ptr"), std::string::npos) << line;
    }
    // The client paints itself; the frame's controls paint untraced.
    EXPECT_EQ(support::StartingIn(run.trace, "WinBeginPaint(").size(), 1u);
    EXPECT_EQ(support::StartingIn(run.trace, "WinShowWindow(").size(), 1u);
}

TEST(Startup, EachRetitleIsOneLine) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", twoPreferences);
    // Ctrl+R opens the Restore dialog, Enter takes the entry the cursor starts on, "Work", and
    // Alt+F4 ends the run.
    support::ProgramRun run = desk.Varnek({}, "key ctrl+r\nkey enter\nkey alt+f4\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(support::StartingIn(run.trace, "WinSetWindowText(").size(), 1u);
    EXPECT_EQ(Titles(run), std::vector<std::string>{"Varnek - Work"});
    // The Restore dialog's procedure filled its list inside WinDlgBox.
    int first = support::IndexStarting(run.trace, "WinSendMsg(hwnd:");
    // Asserted first, since a missing line's negative index would pass the comparison below.
    ASSERT_GE(first, 0);
    // A call's line carries its result, so WinDlgBox is written down after the calls made while
    // the dialog was open.
    EXPECT_LT(first, support::IndexStarting(run.trace, "WinDlgBox("));
    auto sent = support::StartingIn(run.trace, "WinSendMsg(");
    // The window handle at the start of the line differs from run to run, so only the end is
    // compared.
    EXPECT_TRUE(std::any_of(sent.begin(), sent.end(), [](const std::string& line) {
        return line.ends_with(", LM_INSERTITEM, 65535, \"Work\")");
    }));
}

TEST(Startup, NoMemoryForTheListIsReportedAndTheWindowNeverShows) {
    support::ProgramDesk desk;
    // Makes the named call fail, so the list gets no memory. It is set before the run because the
    // program allocates while starting.
    desk.Set("PM_FAIL", "DosAllocSeg");
    support::ProgramRun run = desk.Varnek({}, "key enter\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto boxes = support::StartingIn(run.trace, "WinMessageBox(HWND_DESKTOP, hwnd:");
    // There must be exactly one box before its text is looked at; with none, element 0 would not
    // exist.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"Not enough memory\", \"Varnek Error\", 0, 0x4020)"), std::string::npos);
    // The frame exists by then, as its handle is needed for the search, but it must not have been
    // shown.
    EXPECT_TRUE(support::StartingIn(run.trace, "WinShowWindow(" + MainFrame(run)).empty());
    // Even after the error the program leaves through its usual exit call, with code 0.
    EXPECT_GE(support::IndexStarting(run.trace, "DosExit(EXIT_PROCESS, 0)"), 0);
}

struct VersionCase {
    const char* name;
    const char* version;
    // Which of the two colour ranges the restore must set.
    bool extended;
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const VersionCase& c, std::ostream* os) { *os << c.version; }

class StartupVersion : public testing::TestWithParam<VersionCase> {};

// With the extended settings all 32 colours are set from -41; without, the
// 17 from SYSCLR_WINDOWSTATICTEXT (-26).
TEST_P(StartupVersion, DecidesTheExtendedSettings) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", twoPreferences);
    desk.Set("PM_VERSION", GetParam().version);
    // Restoring by name ends the program without keys and sets the colours once, so the trace
    // holds a single call to examine.
    support::ProgramRun run = desk.Varnek({"night"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto sets = support::StartingIn(run.trace, "WinSetSysColors(");
    EXPECT_EQ(support::StartingIn(run.trace, "WinShowWindow(" + MainFrame(run)).size(), 0u);
    ASSERT_EQ(sets.size(), 1u);
    // Both ranges end at the same colour: 32 from -41 and 17 from -26 each reach -10. The extended
    // one only starts 15 colours earlier.
    EXPECT_NE(sets[0].find(GetParam().extended ? ", -41, 32, [" : ", -26, 17, ["), std::string::npos)
        << sets[0];
}

// The extended settings belong to 10.20 alone. The rows for 20.00 and 20.10 would fail if the
// version were merely compared as "at least 10.20". The names use underscores because a test name
// may not hold a dot.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupVersion,
    testing::Values(VersionCase{"V10_10", "10.10", false}, VersionCase{"V10_20", "10.20", true},
                    VersionCase{"V20_00", "20.00", false}, VersionCase{"V20_10", "20.10", false}),
    [](const testing::TestParamInfo<VersionCase>& info) { return std::string(info.param.name); });

TEST(Startup, NameOnTheCommandLineRestoresWithoutAWindow) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", twoPreferences);
    support::ProgramRun run =
        desk.Varnek({"NIGHT", "Work"});  // letter case ignored, the second name not looked at
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinShowWindow(" + MainFrame(run)).empty());
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
    // The title is set although the window stays hidden, and it carries the name as the file
    // spells it, not as it was typed.
    EXPECT_EQ(Titles(run), std::vector<std::string>{"Varnek - Night"});
    // Background of "Night" in the text above; "Work", the second argument, would have left "1 2
    // 3".
    EXPECT_EQ(desk.Show()["SYSCLR -24"], "0 0 128");
    EXPECT_EQ(desk.Read("work/varnek.ini"), twoPreferences);                        // never written
    EXPECT_TRUE(support::StartingIn(run.trace, "WinWriteProfileString(").empty());  // never permanent
}

struct UnknownNameCase {
    const char* name;
    std::string typed;
    // The trace puts a backslash before each quote and each backslash, so one typed backslash
    // appears as two. In the case cut at 255 the opening quote and 254 of the 300 letters fill the
    // notice, leaving no room for the closing quote or the sentence.
    std::string notice;  // the box's text as the trace shows it
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const UnknownNameCase& c, std::ostream* os) { *os << c.name; }

class StartupUnknownName : public testing::TestWithParam<UnknownNameCase> {};

TEST_P(StartupUnknownName, IsReportedThenTheWindowOpens) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", twoPreferences);
    // Enter answers the notice and Alt+F4 closes the window that opens after it; without the first
    // key the second would meet the box.
    support::ProgramRun run = desk.Varnek({GetParam().typed}, "key enter\nkey alt+f4\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto boxes = support::StartingIn(run.trace, "WinMessageBox(");
    ASSERT_EQ(boxes.size(), 1u);
    // The quotes around the notice are part of the search, so the text must match from its first
    // character to its last.
    EXPECT_NE(boxes[0].find(", \"" + GetParam().notice + "\", \"Varnek\", 0, 0x4000)"), std::string::npos)
        << boxes[0];
    // The notice comes while the main window is still hidden.
    EXPECT_LT(support::IndexStarting(run.trace, "WinMessageBox("),
              support::IndexStarting(run.trace, "WinShowWindow(" + MainFrame(run)));
    // No preference was restored, so the title never changed.
    EXPECT_TRUE(Titles(run).empty());
}

// A name is taken exactly as the shell delivered it: quotes and
// backslashes stay.  A notice that would pass 255 characters is cut there.
INSTANTIATE_TEST_SUITE_P(
    Table, StartupUnknownName,
    testing::Values(UnknownNameCase{"Word", "Day", "\\\"Day\\\" is not in the list of preferences."},
                    UnknownNameCase{"WithABlank", "Night work",
                                    "\\\"Night work\\\" is not in the list of preferences."},
                    UnknownNameCase{"QuotesAndBackslashes", "a\"b\\\\c\\",
                                    "\\\"a\\\"b\\\\\\\\c\\\\\\\" is not in the list of preferences."},
                    UnknownNameCase{"NoticeCutAt255", std::string(300, 'x'), "\\\"" + std::string(254, 'x')}),
    [](const testing::TestParamInfo<UnknownNameCase>& info) { return std::string(info.param.name); });

TEST(Startup, NameIsIgnoredWithoutPreferences) {
    support::ProgramDesk desk;
    // No preference file is written beforehand, so the list is empty. There is no Enter among the
    // keys because no notice is expected.
    support::ProgramRun run = desk.Varnek({"Work"}, "key alt+f4\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
    // The window opens as it does when no name is given.
    EXPECT_EQ(support::StartingIn(run.trace, "WinShowWindow(" + MainFrame(run)).size(), 1u);
}

}  // namespace
}  // namespace e2e
