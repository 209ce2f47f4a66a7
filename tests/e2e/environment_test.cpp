// Bad desktop settings in the environment, and a desktop whose session or
// profile folder cannot be made: what the whole program does.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <ostream>

#include "support/program_desk.h"
#include "support/trace.h"
#include "window_support.h"

namespace e2e {
namespace {

const std::string twoPreferences = PreferenceFile({{"Work", "1 2 3"}, {"Night", "0 0 128"}});

struct BadValueCase {
    const char* name;
    const char* variable;
    const char* value;  // "script" stands for a script file holding `script`
    const char* script;
    const char* message;  // what stderr must say
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const BadValueCase& c, std::ostream* os) { *os << c.variable << " " << c.value; }

class EnvironmentBadValue : public testing::TestWithParam<BadValueCase> {};

// The program does not start: nothing is shown, applied or written.
TEST_P(EnvironmentBadValue, EndsWithExitTwoBeforeAnythingHappens) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", twoPreferences);
    const BadValueCase& c = GetParam();
    if (std::string(c.variable) != "PM_SCRIPT") desk.Set(c.variable, c.value);
    support::ProgramRun run = desk.Varnek({"night"}, c.script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinSetSysColors(").empty());
    EXPECT_TRUE(support::StartingIn(run.trace, "WinCreateStdWindow(").empty());
    EXPECT_EQ(desk.Read("work/varnek.ini"), twoPreferences);
    EXPECT_FALSE(desk.Exists("os2.ini"));
}

INSTANTIATE_TEST_SUITE_P(
    Table, EnvironmentBadValue,
    testing::Values(BadValueCase{"ScriptUnknownCommand", "PM_SCRIPT", "script", "key enter\njump 1 2\n",
                                 "PM_SCRIPT: line 2: unknown command \"jump\"; expected key, type"},
                    BadValueCase{"ScriptUnknownKey", "PM_SCRIPT", "script", "key nokey\n",
                                 "PM_SCRIPT: line 1: unknown key \"nokey\""},
                    BadValueCase{"VersionWithoutMinor", "PM_VERSION", "10", "", "PM_VERSION \"10\""},
                    BadValueCase{"VersionWord", "PM_VERSION", "warp", "", "PM_VERSION \"warp\""},
                    BadValueCase{"ScreenTooSmall", "PM_SCREEN", "10x10", "",
                                 "PM_SCREEN \"10x10\" is not a screen size: expected WxH"},
                    BadValueCase{"ScreenNotASize", "PM_SCREEN", "wide", "",
                                 "PM_SCREEN \"wide\" is not a screen size"}),
    [](const testing::TestParamInfo<BadValueCase>& info) { return std::string(info.param.name); });

// As the unprivileged user, with the session and the profile in a folder only
// root may write: one message for each, every settings call of the restore
// fails with its box (the session cannot take it), and the program goes on
// with the settings of a system start.
TEST(EnvironmentUnwritableDesktop, SettingsCallsFailAndNothingIsLost) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", twoPreferences);
    for (const char* dir : {"", "/work", "/dpath"}) chmod((desk.Dir() + dir).c_str(), 0777);
    chmod(desk.Path("work/varnek.ini").c_str(), 0666);
    ASSERT_EQ(mkdir(desk.Path("locked").c_str(), 0755), 0);
    desk.Set("PM_SESSION", desk.Path("locked/session"));
    desk.Set("USER_INI", desk.Path("locked/profile/os2.ini"));
    // Restore Night permanently (eight boxes), then Save As "Late" and Exit.
    support::ProgramRun run =
        desk.Exec({"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups",
                   std::string(VARNEK_BIN_DIR) + "/varnek"},
                  "key ctrl+r\nkey down\nkey tab\nkey space\nkey enter\n"
                  "key enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\n"
                  "key ctrl+a\nkey end\nkey backspace\nkey backspace\nkey backspace\nkey backspace\n"
                  "key backspace\ntype Late\nkey enter\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("the desktop session cannot be kept in " + desk.Path("locked/session")),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("the user profile cannot be written"), std::string::npos) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 2) << run.err;
    const std::vector<std::string> boxes = support::StartingIn(run.trace, "WinMessageBox(");
    ASSERT_EQ(boxes.size(), 8u);
    for (const std::string& box : boxes)
        EXPECT_NE(box.find("\"Error number 7937 has occurred.\""), std::string::npos) << box;
    EXPECT_EQ(Titles(run), (std::vector<std::string>{"Varnek - Night", "Varnek - Late"}));
    EXPECT_EQ(support::StartingIn(run.trace, "WinWriteProfileString(").size(), 38u);
    EXPECT_FALSE(desk.Exists("locked/session"));
    EXPECT_FALSE(desk.Exists("locked/profile"));
    // The settings the desktop kept (a system start's) reached the file it may write.
    std::string file = desk.Read("work/varnek.ini");
    EXPECT_EQ(SectionNames(file), (std::vector<std::string>{"Work", "Night", "Late"}));
    EXPECT_NE(file.find("Background: 204 204 204\r\n", file.find("[Late]")), std::string::npos);
}

}  // namespace
}  // namespace e2e
