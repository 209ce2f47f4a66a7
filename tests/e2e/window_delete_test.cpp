// Delete, the close question and a file that cannot be written.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>
#include <ostream>

#include "support/program_desk.h"
#include "support/trace.h"
#include "window_support.h"

namespace e2e {
namespace {

const std::string fileABC = PreferenceFile({{"A", "10 20 30"}, {"B", "40 50 60"}, {"C", "70 80 90"}});
// Deletes A and C: the cursor starts on A, Space selects, Enter ends with OK.
const std::string deleteAC = "key ctrl+d\nkey space\nkey down\nkey down\nkey space\nkey enter\n";
const std::string question = "Save preference list changes?";

struct CloseCase {
    const char* name;
    const char* answers;  // keys after each F3
    int questions;
    bool written;
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

class WindowCloseQuestion : public testing::TestWithParam<CloseCase> {};

TEST_P(WindowCloseQuestion, AnswersDecide) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileABC);
    support::ProgramRun run = desk.Varnek({}, deleteAC + GetParam().answers);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(BoxTexts(run), std::vector<std::string>(GetParam().questions, question));
    for (auto& box : support::StartingIn(run.trace, "WinMessageBox("))
        EXPECT_NE(box.find(", 0, 0x0015)"), std::string::npos) << box;
    std::string file = desk.Read("work/varnek.ini");
    if (GetParam().written) EXPECT_EQ(SectionNames(file), std::vector<std::string>{"B"});
    else EXPECT_EQ(file, fileABC);
}

// Cancel keeps the window (a second F3 asks again); No ends unwritten;
// Yes writes the shorter list.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowCloseQuestion,
    testing::Values(CloseCase{"CancelThenNo", "key f3\nkey esc\nkey f3\nkey n\n", 2, false},
                    CloseCase{"No", "key f3\nkey n\n", 1, false},
                    CloseCase{"Yes", "key f3\nkey y\n", 1, true}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

TEST(WindowDelete, DeletingTheCurrentPreferenceRetitles) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileABC);
    // Restore B, then delete B (second in the list).
    support::ProgramRun run = desk.Varnek(
        {}, "key ctrl+r\nkey down\nkey enter\nkey ctrl+d\nkey down\nkey space\nkey enter\nkey f3\nkey n\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Titles(run), (std::vector<std::string>{"Varnek - B", "Varnek"}));
}

TEST(WindowDelete, DeletingEveryPreferenceDisablesRestoreAndDelete) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileABC);
    support::ProgramRun run =
        desk.Varnek({},
                    "key ctrl+d\nkey space\nkey down\nkey space\nkey down\nkey space\nkey enter\n"
                    "key alt+p\nkey esc\nkey esc\nkey ctrl+r\nkey f3\nkey y\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    auto states = MenuStates(run);
    ASSERT_EQ(states.size(), 4u);  // Ctrl+D, the opening, Ctrl+R, F3
    EXPECT_EQ(states[1].disabled, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(support::StartingIn(run.trace, "WinDlgBox(").size(), 1u);  // Ctrl+R did nothing
    EXPECT_EQ(desk.Read("work/varnek.ini"), "");                         // an empty list is an empty file
}

TEST(WindowDelete, SaveAfterDeleteWritesAndExitNoLongerAsks) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileABC);
    support::ProgramRun run =
        desk.Varnek({}, "key ctrl+r\nkey down\nkey enter\n" + deleteAC + "key ctrl+s\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
    EXPECT_EQ(SectionNames(desk.Read("work/varnek.ini")), std::vector<std::string>{"B"});
}

// The program run as an unprivileged user against a file it may not write.
class WindowReadOnlyFile : public testing::TestWithParam<CloseCase> {};

TEST_P(WindowReadOnlyFile, FailureAsksAgainAndLosesNothing) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", fileABC);
    for (const char* dir : {"", "/work", "/session", "/dpath"}) chmod((desk.Dir() + dir).c_str(), 0777);
    chmod(desk.Path("work/varnek.ini").c_str(), 0444);
    chmod(desk.Path("work").c_str(), 0555);
    ASSERT_EQ(chown(desk.Path("session").c_str(), 65534, 65534), 0);
    support::ProgramRun run = desk.Exec({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                                         std::string(VARNEK_BIN_DIR) + "/varnek"},
                                        deleteAC + GetParam().answers);
    chmod(desk.Path("work").c_str(), 0777);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    int questions = 0, errors = 0;
    for (auto& box : support::StartingIn(run.trace, "WinMessageBox(")) {
        if (box.find("\"" + question + "\"") != std::string::npos) ++questions;
        if (box.find("\"The preference file " + desk.Path("work/varnek.ini") +
                     " cannot be written.\", \"Varnek Error\", 0, 0x4020)") != std::string::npos)
            ++errors;
    }
    EXPECT_EQ(questions, GetParam().questions);
    EXPECT_EQ(errors, GetParam().questions - 1);  // every Yes but the last answer failed
    EXPECT_EQ(desk.Read("work/varnek.ini"), fileABC);
    EXPECT_GE(support::IndexStarting(run.trace, "DosExit(EXIT_PROCESS, 0)"), 0);
}

// Yes fails (Enter takes the error box) and asks again: No ends; Yes tries again; Cancel in the inner
// question still ends, as the outer request carries on to quit.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowReadOnlyFile,
    testing::Values(CloseCase{"YesFailsThenNo", "key f3\nkey y\nkey enter\nkey n\n", 2, false},
                    CloseCase{"YesFailsTwiceThenNo", "key f3\nkey y\nkey enter\nkey y\nkey enter\nkey n\n", 3,
                              false},
                    CloseCase{"YesFailsThenCancel", "key f3\nkey y\nkey enter\nkey esc\n", 2, false}),
    [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
