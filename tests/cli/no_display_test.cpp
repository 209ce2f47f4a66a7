// A program that would open its window where no display is set says so
// itself and ends with exit 2; a run that opens no window needs none, and
// a headless run asked for still ends with exit 3 when its input is used up.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"

namespace {

std::string NoDisplay(const std::string& program) {
    return program +
           ": no display: DISPLAY and WAYLAND_DISPLAY are not set; for a run without a window set "
           "PM_DISPLAY=headless\n";
}
const std::string kNoInputLeft =
    "pm: the program waits for input, but there is no display and no script left\n";

struct Case {
    const char* what;
    std::vector<std::string> argv;  // a program of the build and its arguments
    support::Env env;               // besides a desk of its own with no display
    int exitCode;
    std::string err;
};

TEST(NoDisplay, AProgramThatWouldOpenAWindowSaysSoAndEndsWith2) {
    const std::string bin = VARNEK_BIN_DIR "/";
    const std::string root = support::TheDesk().NewFolder("no-display");
    support::WriteFile(root + "/empty.pmscript", "");
    const Case cases[] = {
        {"varnek", {"varnek"}, {}, 2, NoDisplay("varnek")},
        {"pmcontrol", {"pmcontrol"}, {}, 2, NoDisplay("pmcontrol")},
        {"empty variables",
         {"varnek"},
         {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"PM_DISPLAY", ""}},
         2,
         NoDisplay("varnek")},
        {"a name not in the file opens the window",
         {"varnek", "Nowhere"},
         {},
         2,
         "varnek: \"Nowhere\" is not in the list of preferences.\n" + NoDisplay("varnek")},
        {"a command-line restore", {"varnek", "night work"}, {}, 0, ""},
        {"the list", {"varnek", "--list"}, {}, 0, ""},
        {"pmdesk", {"pmdesk", "show"}, {}, 0, ""},
        {"headless asked for", {"varnek"}, {{"PM_DISPLAY", "headless"}}, 3, kNoInputLeft},
        {"a script used up", {"pmcontrol"}, {{"PM_SCRIPT", root + "/empty.pmscript"}}, 3, kNoInputLeft},
    };
    for (const Case& c : cases) {
        const std::string work = support::TheDesk().NewFolder("work");
        std::filesystem::copy_file(VARNEK_SOURCE_DIR "/samples/varnek.ini", work + "/varnek.ini");
        support::RunOptions options;
        options.dir = work;
        options.ownDesk = true;
        options.env = {{"DISPLAY", std::nullopt},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       {"PM_DISPLAY", std::nullopt},
                       {"PM_SCRIPT", std::nullopt},
                       {"HOME", work},
                       {"XDG_CONFIG_HOME", std::nullopt},
                       {"PM_SESSION", work + "/session"},
                       {"USER_INI", work + "/os2.ini"},
                       {"DPATH", work}};
        for (const auto& [name, value] : c.env) options.env[name] = value;
        std::vector<std::string> argv = c.argv;
        argv[0] = bin + argv[0];
        const support::Ran run = support::Run(argv, options);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << "\n" << run.Output();
        EXPECT_EQ(run.err, c.err) << c.what;
    }
}

}  // namespace
