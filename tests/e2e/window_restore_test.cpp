// Restore, Undo Restore, the start-up settings and permanence.
#include <gtest/gtest.h>

#include "support/program_desk.h"
#include "support/trace.h"
#include "window_support.h"

namespace e2e {
namespace {

// Plays restores and undos by keyboard and compares four results: the colours sent to the screen,
// the frame titles, the profile writes and the desk's state after the run. Two readers pull the
// Background colour out of the trace, one from WinSetSysColors and one from WinWriteProfileString,
// so a restore for the session can be told from a permanent one. The key strings below are joined
// into scripts, and their order matters because undo depends on the restores before it.
const std::string fileAB = PreferenceFile({{"A", "10 20 30"}, {"B", "40 50 60"}});
const std::string restoreFirst = "key ctrl+r\nkey enter\n";
const std::string restoreSecond = "key ctrl+r\nkey down\nkey enter\n";
const std::string undo = "key alt+backspace\n";

// The Background colour (-24) of each WinSetSysColors call, as "r g b".
std::vector<std::string> BackgroundsApplied(const support::ProgramRun& run) {
    std::vector<std::string> found;
    for (auto& line : support::StartingIn(run.trace, "WinSetSysColors(")) {
        std::size_t table = line.find('[');
        if (table == std::string::npos) continue;
        int first = 0;
        // The 17 is the length of the searched text, so the scan starts at the number behind it,
        // the index of the table's first colour.
        std::sscanf(line.c_str() + line.find("LCOLF_CONSECRGB, ") + 17, "%d", &first);
        unsigned rgb = 0;
        // Each table entry takes 9 characters. With a first index of -30, Background is entry 6
        // and starts 54 characters after the bracket. The first index must not be above -24.
        std::size_t at = table + 1 + static_cast<std::size_t>(-24 - first) * 9;
        std::sscanf(line.c_str() + at, "0x%x", &rgb);
        // Red is the high byte: 0x0A141E gives "10 20 30".
        found.push_back(std::to_string(rgb >> 16) + " " + std::to_string((rgb >> 8) & 255) + " " +
                        std::to_string(rgb & 255));
    }
    return found;
}

// The values written into the profile for Background, in order.
std::vector<std::string> ProfileBackgrounds(const support::ProgramRun& run) {
    std::vector<std::string> found;
    for (auto& line : support::StartingIn(run.trace, "WinWriteProfileString(")) {
        // Ends with the value's opening quote, so the value runs from the end of the match to the
        // next quote.
        const std::string key = "\"PM_Colors\", \"Background\", \"";
        std::size_t at = line.find(key);
        if (at == std::string::npos) continue;
        at += key.size();
        found.push_back(line.substr(at, line.find('"', at) - at));
    }
    return found;
}

// An undo swaps the current preference with the previous one, so the second undo goes back to B.
// Nothing was ticked as permanent, so the profile stays untouched.
TEST(WindowRestore, TwoRestoresThenUndoTwiceSwitchesBetweenThem) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileAB);
    support::ProgramRun run = desk.Varnek({}, restoreFirst + restoreSecond + undo + undo + "key f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(BackgroundsApplied(run),
              (std::vector<std::string>{"10 20 30", "40 50 60", "10 20 30", "40 50 60"}));
    EXPECT_EQ(Titles(run),
              (std::vector<std::string>{"Varnek - A", "Varnek - B", "Varnek - A", "Varnek - B"}));
    EXPECT_EQ(desk.Show()["SYSCLR -24"], "40 50 60");
    EXPECT_TRUE(support::StartingIn(run.trace, "WinWriteProfileString(").empty());
    EXPECT_EQ(desk.Read("work/varnek.ini"), fileAB);
}

TEST(WindowRestore, UndoAfterTheFirstRestoreReturnsToTheStartupSettings) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileAB);
    // Read before the run, because the restore changes this colour on the desk.
    std::string before = desk.Show()["SYSCLR -24"];
    support::ProgramRun run = desk.Varnek({}, restoreFirst + undo + "key alt+p\nkey esc\nkey esc\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(BackgroundsApplied(run), (std::vector<std::string>{"10 20 30", before}));
    EXPECT_EQ(Titles(run), (std::vector<std::string>{"Varnek - A", "Varnek"}));
    EXPECT_EQ(desk.Show()["SYSCLR -24"], before);
    auto states = MenuStates(run);
    ASSERT_EQ(states.size(), 4u);  // Ctrl+R, Alt+Backspace, the opening, F3
    // The state at the opening: A and B are still listed, so Restore and Delete are enabled, but
    // no preference is current, so Undo and Save are disabled.
    EXPECT_EQ(states[2].disabled, (std::vector<bool>{false, false, true, true}));
}

TEST(WindowRestore, OriginalPreferenceTickedWritesTheStartupSettingsIntoTheProfile) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileAB);
    std::string before = desk.Show()["SYSCLR -24"];
    // Tab order: list, check box, OK, Cancel, Original Preference.
    support::ProgramRun run = desk.Varnek(
        {}, restoreSecond + "key ctrl+r\nkey tab\nkey space\nkey tab\nkey tab\nkey tab\nkey space\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Titles(run), (std::vector<std::string>{"Varnek - B", "Varnek"}));
    // One write, not two: B was restored before the box was ticked.
    EXPECT_EQ(ProfileBackgrounds(run), std::vector<std::string>{before});
    EXPECT_EQ(desk.Show()["SYSCLR -24"], before);
}

// The tick outlives its dialog once Enter accepts it, so the two restores and the undo each write
// the profile, and the last write, A's colour, is the one that stands.
TEST(WindowRestore, PermanentStaysSetSoUndoWritesThePreferenceItReturnsTo) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileAB);
    // Ticked once; the box then opens ticked for the second restore.
    support::ProgramRun run =
        desk.Varnek({}, "key ctrl+r\nkey tab\nkey space\nkey enter\n" + restoreSecond + undo + "key f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ProfileBackgrounds(run), (std::vector<std::string>{"10 20 30", "40 50 60", "10 20 30"}));
    std::string profile = desk.Pmdesk("profile").out;
    EXPECT_NE(profile.find("PM_Colors Background 10 20 30"), std::string::npos) << profile;
}

// Esc drops the tick along with the dialog. The second dialog is accepted without touching the
// box, so a tick that had survived would show as a profile write.
TEST(WindowRestore, TickingThenCancelChangesNothing) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileAB);
    support::ProgramRun run =
        desk.Varnek({}, "key ctrl+r\nkey tab\nkey space\nkey esc\n" + restoreFirst + "key f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(BackgroundsApplied(run), std::vector<std::string>{"10 20 30"});  // only the second run restored
    EXPECT_TRUE(support::StartingIn(run.trace, "WinWriteProfileString(").empty());
    auto dialogs = support::StartingIn(run.trace, "WinDlgBox(");
    ASSERT_EQ(dialogs.size(), 2u);
    EXPECT_NE(dialogs[0].find(", 0, 256) = 0"), std::string::npos);
    EXPECT_NE(dialogs[1].find(", 0, 256) = 1"), std::string::npos);
}

}  // namespace
}  // namespace e2e
