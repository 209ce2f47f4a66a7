// varnek --list --swatches: each name followed by its key colours, as
// 24-bit colour blocks (piped or not), or as #rrggbb under NO_COLOR.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"

namespace {

// A block of one colour as the terminal is asked to show it.
std::string Block(int r, int g, int b) {
    return "\x1b[48;2;" + std::to_string(r) + ";" + std::to_string(g) + ";" + std::to_string(b) +
           "m   \x1b[0m";
}

// Two preferences: one that sets the seven shown colours (each distinct,
// none in shown order by key-table order) and one that sets none.
const char kFile[] =
    "[Dusk]\r\n"
    "ButtonMiddle: 6 6 6\r\n"
    "HiliteBackground: 5 5 5\r\n"
    "Background: 1 1 1\r\n"
    "ActiveTitle: 2 2 2\r\n"
    "Window: 3 3 3\r\n"
    "WindowText: 4 4 4\r\n"
    "HelpBackground: 7 7 255\r\n"
    "Menu: 9 9 9\r\n"
    "\r\n"
    "[Plain]\r\n"
    "Beep: 0\r\n";

class Swatches : public testing::Test {
protected:
    void SetUp() override {
        root_ = support::TheDesk().NewFolder("swatches");
        mkdir((root_ + "/work").c_str(), 0755);
        support::WriteFile(root_ + "/work/varnek.ini", kFile);
    }
    support::Ran Varnek(const std::vector<std::string>& args, support::Env env = {}) {
        std::vector<std::string> argv{VARNEK_BIN_DIR "/varnek"};
        argv.insert(argv.end(), args.begin(), args.end());
        env.emplace("PM_SESSION", root_ + "/session");
        env.emplace("PM_DISPLAY", "window");
        env.emplace("DISPLAY", ":65000");
        env.emplace("DPATH", root_ + "/nowhere");
        env.emplace("NO_COLOR", std::nullopt);
        support::RunOptions options;
        options.env = env;
        options.dir = root_ + "/work";
        return support::Run(argv, options);
    }
    bool SessionTouched() const {
        struct stat st;
        return stat((root_ + "/session").c_str(), &st) == 0;
    }
    std::string root_;
};

// Desktop, active title, window, window text, highlight, button face, help
// background; a preference without those keys shows the defaults.
TEST_F(Swatches, FollowEachNameInColourWhateverTheOutput) {
    const std::string expected = "Dusk " + Block(1, 1, 1) + Block(2, 2, 2) + Block(3, 3, 3) + Block(4, 4, 4) +
                                 Block(5, 5, 5) + Block(6, 6, 6) + Block(7, 7, 255) + "\n" + "Plain " +
                                 Block(204, 204, 204) + Block(0, 64, 128) + Block(255, 255, 255) +
                                 Block(0, 0, 0) + Block(0, 0, 0) + Block(204, 204, 204) +
                                 Block(255, 255, 255) + "\n";
    for (const auto& args : {std::vector<std::string>{"--list", "--swatches"},
                             {"-l", "-s"},
                             {"-s", "--list"},
                             {"--list", "-v", "-s"}}) {
        support::Ran run = Varnek(args);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, expected) << args[0] << " " << args[1];
    }
    EXPECT_FALSE(SessionTouched());
}

TEST_F(Swatches, NoColorWritesHexAndPlainListStaysPlain) {
    const std::string hex =
        "Dusk #010101 #020202 #030303 #040404 #050505 #060606 #0707ff\n"
        "Plain #cccccc #004080 #ffffff #000000 #000000 #cccccc #ffffff\n";
    const struct {
        std::vector<std::string> args;
        std::optional<std::string> noColor;
        bool colour;      // escape sequences expected
        std::string out;  // the whole output, when not in colour
    } cases[] = {
        {{"--list", "--swatches"}, "1", false, hex},
        {{"-l", "-s"}, "no", false, hex},
        // An empty NO_COLOR counts as unset, as the convention has it.
        {{"--list", "--swatches"}, "", true, ""},
        {{"--list"}, std::nullopt, false, "Dusk\nPlain\n"},
        {{"--list"}, "1", false, "Dusk\nPlain\n"},
    };
    for (const auto& c : cases) {
        support::Ran run = Varnek(c.args, {{"NO_COLOR", c.noColor}});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        if (c.colour) EXPECT_NE(run.out.find("\x1b[48;2;"), std::string::npos) << run.out;
        else EXPECT_EQ(run.out, c.out);
    }
    EXPECT_FALSE(SessionTouched());
}

TEST_F(Swatches, WithoutListIsAUsageError) {
    for (const auto& args : {std::vector<std::string>{"--swatches"}, {"-s", "Dusk"}}) {
        support::Ran run = Varnek(args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.rfind("varnek: --swatches goes with --list\n", 0), 0u) << run.err;
    }
    support::Ran named = Varnek({"--list", "--swatches", "Dusk"});
    EXPECT_EQ(named.exitCode, 2);
    EXPECT_EQ(named.err.rfind("varnek: --list takes no preference name", 0), 0u) << named.err;
    EXPECT_FALSE(SessionTouched());
}

}  // namespace
