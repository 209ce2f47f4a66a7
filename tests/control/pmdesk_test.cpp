// pmdesk's set, show --ini and options, run as a script would run them.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "option_cases.h"
#include "support/program_desk.h"
#include "support/trace.h"

namespace {

std::string PmdeskPath() { return std::string(VARNEK_BIN_DIR) + "/pmdesk"; }

support::ProgramRun Pmdesk(support::ProgramDesk& desk, std::vector<std::string> args) {
    args.insert(args.begin(), PmdeskPath());
    return desk.Exec(args);
}

int LineCount(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct BadSet {
    std::vector<std::string> args;
    std::string named;  // what the error line must name
};

// Every bad pair fails the whole command, also after good pairs.
TEST(PmdeskSet, BadKeysAndValuesChangeNothing) {
    const BadSet cases[] = {
        {{"Foo", "1"}, "unknown key \"Foo\""},
        {{"Background"}, "bad colour for Background: nothing"},
        {{"Background", "256", "0", "0"}, "\"256 0 0\""},
        {{"Background", "-1", "0", "0"}, "\"-1 0 0\""},
        {{"Background", "1", "2"}, "bad colour for Background"},
        {{"Background", "#12345"}, "\"#12345\""},
        {{"Background", "#12345G"}, "\"#12345G\""},
        {{"Background", "1.5", "0", "0"}, "\"1.5 0 0\""},
        {{"BorderWidth", "0"}, "from 1 to 16"},
        {{"BorderWidth", "17"}, "\"17\""},
        {{"BorderWidth", "4x"}, "\"4x\""},
        {{"Beep", "2"}, "bad value for Beep"},
        {{"DoubleClickSpeed", "99"}, "from 100 to 5000"},
        {{"TaskListMouseAccess", "0"}, "from 113 to 118"},
        {{"SYSCLR", "-9", "1", "2", "3"}, "unknown key \"SYSCLR -9\""},
        {{"SYSCLR", "4"}, "unknown key \"SYSCLR 4\""},
        {{"SV", "7", "1"}, "unknown key \"SV 7\""},
        {{"SV", "-24", "1"}, "unknown key \"SV -24\""},
        {{"SV"}, "unknown key \"SV\""},
        {{"Background", "1", "2", "3", "Menu", "300", "0", "0"}, "bad colour for Menu"},
        {{"BorderWidth", "6", "Backgrund", "1", "2", "3"}, "unknown key \"Backgrund\""},
        {{}, "set needs KEY VALUE pairs"},
    };
    support::ProgramDesk desk;
    const auto before = desk.Show();
    for (const BadSet& c : cases) {
        std::vector<std::string> args = {"set"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        support::ProgramRun run = Pmdesk(desk, args);
        SCOPED_TRACE(run.err);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(LineCount(run.err), 1);
        EXPECT_NE(run.err.find(c.named), std::string::npos);
        EXPECT_TRUE(run.out.empty());
        EXPECT_EQ(desk.Show(), before);
    }
}

// Key names in any letter case and indices as show prints them, colours in
// both forms and words split or joined: one command, all of it shown after.
TEST(PmdeskSet, EveryFormTakesEffect) {
    support::ProgramDesk desk;
    support::ProgramRun run =
        Pmdesk(desk, {"set", "background", "255", "0", "0", "SYSCLR", "-10", "#00ff80", "MENUTEXT", "1 2 3",
                      "SV 9", "250", "BorderWidth", "7", "beep", "0"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(run.err.empty());
    auto shown = desk.Show();
    EXPECT_EQ(shown["SYSCLR -24"], "255 0 0");
    EXPECT_EQ(shown["SYSCLR -10"], "0 255 128");
    EXPECT_EQ(shown["SYSCLR -18"], "1 2 3");
    EXPECT_EQ(shown["SV 9"], "250");
    EXPECT_EQ(shown["SV 4"], "7");  // the border width sets both sizes
    EXPECT_EQ(shown["SV 5"], "7");
    EXPECT_EQ(shown["SV 6"], "0");
    EXPECT_EQ(shown["SYSCLR -23"], "0 64 128");  // a colour not named keeps its value

    // SV 5 alone is only the height; a key given twice takes its last value.
    ASSERT_EQ(Pmdesk(desk, {"set", "SV", "5", "3", "Menu", "#010203", "menu", "#040506"}).exitCode, 0);
    shown = desk.Show();
    EXPECT_EQ(shown["SV 4"], "7");
    EXPECT_EQ(shown["SV 5"], "3");
    EXPECT_EQ(shown["SYSCLR -21"], "4 5 6");
}

// A section as Varnek writes one, appended to the preference file, is a
// preference that Varnek restores to exactly those settings.
TEST(PmdeskShowIni, RoundTripsThroughVarneksReader) {
    support::ProgramDesk desk;
    desk.UseSamples();
    ASSERT_EQ(Pmdesk(desk, {"set", "Background", "10", "20", "30", "HelpHilite", "#A0B0C0", "BorderWidth",
                            "9", "CursorBlinkRate", "333", "TaskListMouseAccess", "115"})
                  .exitCode,
              0);
    const auto made = desk.Show();
    support::ProgramRun ini = Pmdesk(desk, {"show", "--ini", "My scheme"});
    ASSERT_EQ(ini.exitCode, 0);
    EXPECT_EQ(ini.out.rfind("[My scheme]\r\nButtonLight: 255 255 255\r\n", 0), 0u);
    EXPECT_NE(ini.out.find("\r\nBackground: 10 20 30\r\n"), std::string::npos);
    EXPECT_NE(ini.out.find("\r\nBorderWidth: 9\r\n"), std::string::npos);
    EXPECT_EQ(ini.out.substr(ini.out.size() - 28), "TaskListMouseAccess: 115\r\n\r\n");
    EXPECT_EQ(std::count(ini.out.begin(), ini.out.end(), '\n'), 40);
    desk.Write("work/varnek.ini", desk.Read("work/varnek.ini") + ini.out);

    ASSERT_EQ(desk.Pmdesk("reset").exitCode, 0);
    EXPECT_NE(desk.Show(), made);
    support::ProgramRun restore = desk.Varnek({"my SCHEME"});
    ASSERT_EQ(restore.exitCode, 0) << restore.err;
    EXPECT_EQ(desk.Show(), made);
    // The default name, and the same bytes once more from the restored desktop.
    support::ProgramRun current = Pmdesk(desk, {"show", "--ini"});
    EXPECT_EQ(current.out, "[Current]" + ini.out.substr(std::string("[My scheme]").size()));
}

TEST(PmdeskShowIni, RefusesNamesTheFileCannotHold) {
    support::ProgramDesk desk;
    for (std::string name : {std::string(), std::string(100, 'x'), std::string("a]b"),
                             std::string("line\nbreak"), std::string(" lead"), std::string("trail ")}) {
        support::ProgramRun run = Pmdesk(desk, {"show", "--ini", name});
        EXPECT_EQ(run.exitCode, 2) << name;
        EXPECT_TRUE(run.out.empty());
        EXPECT_NE(run.err.find("bad preference name"), std::string::npos);
    }
    EXPECT_EQ(Pmdesk(desk, {"show", "--ini", std::string(99, 'x')}).exitCode, 0);
    EXPECT_EQ(Pmdesk(desk, {"show", "--ini", "a", "b"}).exitCode, 2);
    EXPECT_EQ(Pmdesk(desk, {"show", "--all"}).exitCode, 2);
}

// `show` keeps the lines scripts read: 32 colours then 7 values.
TEST(PmdeskShow, KeepsItsLines) {
    support::ProgramDesk desk;
    support::ProgramRun run = Pmdesk(desk, {"show"});
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out.rfind("SYSCLR -41 255 255 255\nSYSCLR -40 204 204 204\n", 0), 0u);
    EXPECT_NE(run.out.find("SYSCLR -10 0 127 127\nSV 0 0\nSV 1 500\nSV 4 4\nSV 5 4\nSV 6 1\n"
                           "SV 9 700\nSV 67 116\n"),
              std::string::npos);
    EXPECT_EQ(LineCount(run.out), 39);
}

// The options answer at once and leave the session alone.
TEST(PmdeskOptions, AnswerWithoutTouchingTheSession) {
    controltest::ExpectOptionsAnswer("pmdesk",
                                     {
                                         {{"--help"}, 0, true, "usage: pmdesk show"},
                                         {{"-h"}, 0, true, "set KEY VALUE"},
                                         {{"--version"}, 0, true, "pmdesk 1.00\n"},
                                         {{"-V"}, 0, true, "pmdesk 1.00\n"},
                                         {{"--frobnicate"}, 2, false, "unknown option \"--frobnicate\""},
                                         {{"-x", "show"}, 2, false, "usage: pmdesk"},
                                         {{"frobnicate"}, 2, false, "unknown command \"frobnicate\""},
                                         {{}, 2, false, "usage: pmdesk"},
                                         {{"reset", "now"}, 2, false, "reset takes no arguments"},
                                     });
}

}  // namespace
