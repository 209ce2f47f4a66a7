// varnek's command-line options, run as a user types them: they print and
// end, open no window and leave the desktop session alone.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

namespace {

// Runs the built program as a child process and judges it by its exit code, its two output streams
// and what it leaves behind. The fixture makes a new folder for each test, the test writes
// varnek.ini into work_, and the Varnek helper starts the program there with session, trace and
// search paths pointing inside root_. A test can then finish with ExpectNoDesktop, which looks for
// a session and for window calls in the trace. Tests that do restore a preference or open a window
// switch to a headless display and count the traced calls instead.
const std::string kVarnek = VARNEK_BIN_DIR "/varnek";

// The name goes between the brackets unchanged, so a test can pass outer blanks, dashes or another
// letter case and see what the program makes of them. Lines end in CR LF, and the expected
// listings hold no CR.
std::string Section(const std::string& name) { return "[" + name + "]\r\nBeep: 1\r\n\r\n"; }

// Any failure of stat counts as absent, not only a missing file.
bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// A run in a folder of its own, with a session that does not exist yet and
// a display that cannot be reached: a window or a session touched shows.
class Options : public testing::Test {
protected:
    // root_ holds what the run may leave behind, work_ is the folder it starts in. The session
    // path is not created here, because ExpectNoDesktop takes its mere existence as a failure.
    void SetUp() override {
        root_ = support::TheDesk().NewFolder("cli");
        work_ = root_ + "/work";
        mkdir(work_.c_str(), 0755);
    }
    // env is a copy, so the defaults added here never reach the caller's map, and one map can
    // serve several runs.
    support::Ran Varnek(const std::vector<std::string>& args, support::Env env = {}) {
        std::vector<std::string> argv{kVarnek};
        argv.insert(argv.end(), args.begin(), args.end());
        // emplace leaves a key alone that is already there, so the caller's entries win over these
        // defaults: a test passing PM_DISPLAY as "headless" keeps it, and one passing DPATH as
        // std::nullopt keeps that too. Assigning with [] would overwrite both.
        env.emplace("PM_SESSION", root_ + "/session");
        env.emplace("PM_TRACE", root_ + "/trace");
        env.emplace("PM_DISPLAY", "window");
        env.emplace("DISPLAY", ":65000");
        env.emplace("DPATH", root_ + "/nowhere");
        env.emplace("XDG_CONFIG_HOME", root_ + "/config");
        support::RunOptions options;
        options.env = env;
        options.dir = work_;
        return support::Run(argv, options);
    }
    std::vector<std::string> Trace() const { return support::Trace(root_ + "/trace").Since(); }
    // Session and trace paths stay the same for a whole test, so this belongs after the last run.
    // It does not fit a test that opens a window on purpose.
    void ExpectNoDesktop() const {
        EXPECT_FALSE(Exists(root_ + "/session")) << "the session was touched";
        for (const std::string& line : Trace()) {
            // With a start position of 0, rfind can match only at the beginning of the line, so
            // the result is 0 for a call of that name and npos for anything else.
            EXPECT_EQ(line.rfind("WinInitialize", 0), std::string::npos) << line;
            EXPECT_EQ(line.rfind("WinCreateStdWindow", 0), std::string::npos) << line;
        }
    }
    std::string root_, work_;
};

TEST_F(Options, HelpAndVersionPrintAndEnd) {
    for (const char* option : {"--help", "-h"}) {
        // The name after the option must not matter: help is printed, and no complaint about
        // "Work" follows although no preference file exists here.
        support::Ran run = Varnek({option, "Work"});
        EXPECT_EQ(run.exitCode, 0) << option << run.err;
        EXPECT_EQ(run.out.rfind("usage: varnek [NAME]\n", 0), 0u) << run.out;
        for (const char* mentioned :
             {"--list", "--verbose", "--version", "DPATH", "varnek.ini", "Exit status"})
            EXPECT_NE(run.out.find(mentioned), std::string::npos) << mentioned;
        EXPECT_EQ(run.err, "");
    }
    const struct {
        const char* option;
        const char* version;
        const char* expected;
    } versions[] = {
        {"--version", "", "varnek 1.00\nPresentation Manager stand-in, system version 10.20\n"},
        {"-V", "10.10", "varnek 1.00\nPresentation Manager stand-in, system version 10.10\n"},
        {"--version", "20.00", "varnek 1.00\nPresentation Manager stand-in, system version 20.00\n"},
    };
    for (const auto& v : versions) {
        // An empty PM_VERSION is expected to give 10.20; the other two rows expect the value they
        // set.
        support::Ran run = Varnek({v.option}, {{"PM_VERSION", v.version}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, v.expected);
    }
    ExpectNoDesktop();
}

// The names as Restore offers them: in file order, a repeated name (in any
// letter case) in the place of its first header, trimmed, blanks kept.
TEST_F(Options, ListPrintsTheNamesAsRestoreOffersThem) {
    // "WORK" repeats "Work", so the list shows the later spelling in the earlier place. The last
    // header has no closing bracket, and its name runs to the end of the line.
    support::WriteFile(work_ + "/varnek.ini", Section("Work") + Section("  Night work ") + Section("WORK") +
                                                  Section("-dark-") + "[No end\r\nBeep: 0\r\n");
    for (const char* option : {"--list", "-l"}) {
        support::Ran run = Varnek({option});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "WORK\nNight work\n-dark-\nNo end\n");
        EXPECT_EQ(run.err, "");
    }
    ExpectNoDesktop();
}

TEST_F(Options, ListWithNoFileOrNoPreferencePrintsNothing) {
    support::Ran none = Varnek({"--list"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out + none.err, "");
    // A setting before any header belongs to no preference, so this file lists as empty.
    support::WriteFile(work_ + "/varnek.ini", "Beep: 1\r\n\r\n");
    support::Ran empty = Varnek({"--list"});
    EXPECT_EQ(empty.exitCode, 0);
    EXPECT_EQ(empty.out + empty.err, "");
    ExpectNoDesktop();
}

TEST_F(Options, VerboseNamesTheFileOnStderr) {
    support::Ran none = Varnek({"--list", "--verbose"});
    EXPECT_EQ(none.exitCode, 0);
    EXPECT_EQ(none.out, "");
    EXPECT_NE(none.err.find("no preference file"), std::string::npos) << none.err;

    // Found along DPATH's default, the user's config folder.
    std::filesystem::create_directories(root_ + "/config/varnek");
    support::WriteFile(root_ + "/config/varnek/varnek.ini", Section("Far"));
    // The first element spells out its type because the bare brace lists after it have none to
    // deduce from.
    for (const auto& args : {std::vector<std::string>{"--list", "--verbose"}, {"-v", "-l"}, {"-l", "-v"}}) {
        support::Ran run = Varnek(args, {{"DPATH", std::nullopt}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, "Far\n");
        EXPECT_EQ(run.err, "varnek: preference file " + root_ + "/config/varnek/varnek.ini\n");
    }
    ExpectNoDesktop();
}

// More preferences than the list holds: the ones read are printed, the
// failure is told on stderr, exit 1, and still no window.
TEST_F(Options, ListOfAnOverfullFileFailsOnStderr) {
    std::string file;
    for (int i = 1; i <= 300; ++i) file += Section("P" + std::to_string(i));
    support::WriteFile(work_ + "/varnek.ini", file);
    support::Ran run = Varnek({"--list"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "varnek: Not enough memory\n");
    EXPECT_EQ(run.out.rfind("P1\nP2\n", 0), 0u);
    // The newlines on both sides make this a whole line: P255 is the last name printed, and P256
    // must not appear.
    EXPECT_NE(run.out.find("\nP255\n"), std::string::npos);
    EXPECT_EQ(run.out.find("P256"), std::string::npos);
    ExpectNoDesktop();
}

TEST_F(Options, OutputThatCannotBeWrittenIsAFailure) {
    support::WriteFile(work_ + "/varnek.ini", Section("Work"));
    for (const char* option : {"--list", "--help", "--version"}) {
        support::RunOptions options;
        options.env = {{"DPATH", ""}};
        options.dir = work_;
        // The shell receives the program as $0 and the option as $1, which avoids quoting the
        // path. /dev/full refuses every write, and exec puts the program in the shell's place, so
        // the exit code is its own.
        support::Ran run =
            support::Run({"/bin/sh", "-c", "exec \"$0\" \"$1\" >/dev/full", kVarnek, option}, options);
        EXPECT_EQ(run.exitCode, 1) << option;
    }
}

TEST_F(Options, UnknownOptionsAndMisplacedArgumentsAreUsageErrors) {
    // "-dark-" is a real name in this file, yet without "--" before it the case below expects it
    // to be refused as an option.
    support::WriteFile(work_ + "/varnek.ini", Section("Work") + Section("-dark-"));
    const struct {
        std::vector<std::string> args;
        const char* said;
    } cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"-x", "Work"}, "unknown option \"-x\""},
        {{"-dark-"}, "unknown option \"-dark-\""},
        {{"--list", "Work"}, "--list takes no preference name"},
        {{"--list", "--all"}, "unknown option \"--all\""},
        {{"--verbose"}, "--verbose goes with --list"},
        {{"--verbose", "Work"}, "--verbose goes with --list"},
        {{"-lv"}, "unknown option \"-lv\""},
    };
    for (const auto& c : cases) {
        support::Ran run = Varnek(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args[0];
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind(std::string("varnek: ") + c.said, 0), 0u) << run.err;
        EXPECT_NE(run.err.find("\nusage: varnek [NAME]\n"), std::string::npos) << run.err;
    }
    ExpectNoDesktop();
}

// `--` ends the options: a name beginning with "-" is restored as any other,
// without a window; `--` alone is no name at all.
TEST_F(Options, DoubleDashRestoresANameBeginningWithADash) {
    support::WriteFile(work_ + "/varnek.ini", Section("Work") + Section("-dark-"));
    support::Env headless{{"PM_DISPLAY", "headless"}};
    // No script is given, so a run that waited for input could not end with 0. The name also
    // matches in another letter case.
    support::Ran run = Varnek({"--", "-DARK-"}, headless);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(support::CallsIn(Trace(), "WinSetSysColors").size(), 1u);
    EXPECT_TRUE(support::CallsIn(Trace(), "WinShowWindow").empty());

    support::WriteFile(root_ + "/script", "key alt+f4\n");
    headless.emplace("PM_SCRIPT", root_ + "/script");
    support::Ran window = Varnek({"--"}, headless);
    EXPECT_EQ(window.exitCode, 0) << window.err;
    EXPECT_EQ(support::CallsIn(Trace(), "WinShowWindow").size(), 1u);
}

// A name not found is said on the terminal as one line too; the box stays
// and the exit code is still 0.
TEST_F(Options, UnknownNameIsAlsoToldOnStderr) {
    support::WriteFile(work_ + "/varnek.ini", Section("Work"));
    // Order matters: enter dismisses the message box, then alt+f4 closes the window behind it.
    support::WriteFile(root_ + "/script", "key enter\nkey alt+f4\n");
    support::Ran run = Varnek({"Day off"}, {{"PM_DISPLAY", "headless"}, {"PM_SCRIPT", root_ + "/script"}});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "varnek: \"Day off\" is not in the list of preferences.\n");
    const auto boxes = support::CallsIn(Trace(), "WinMessageBox");
    ASSERT_EQ(boxes.size(), 1u);
    // The trace shows the text as a quoted string with its inner quotes escaped, hence the doubled
    // backslashes.
    EXPECT_NE(boxes[0].find("\"\\\"Day off\\\" is not in the list of preferences.\""), std::string::npos)
        << boxes[0];
}

}  // namespace
