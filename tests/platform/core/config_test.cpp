/*
 * Checks how environment variables become the settings of the desk and its list of data folders.
 * Most tests feed a map of variables through a lookup function to the parser inside the test
 * process, so the real environment does not decide the outcome; single values go straight to their
 * own parsers. The last two tests start the pmdesk program instead, because the exit code and the
 * error line can only be seen from outside. Defaults, given values and refusals are each pinned by
 * exact results, so a change to a limit or a path has to be made here too.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>

#include "config/config.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

using pm::config::Config;
using pm::config::Display;

// Stands in for the process environment. A missing name gives nullptr and an empty value gives "",
// so tests can tell unset from empty. The returned function keeps a pointer to this object and
// hands out pointers into its map, so the Env must outlive it and stay unchanged while the results
// are in use.
struct Env {
    std::map<std::string, std::string> vars;
    pm::config::Lookup Lookup() const {
        return [this](const char* name) -> const char* {
            const auto it = vars.find(name);
            return it == vars.end() ? nullptr : it->second.c_str();
        };
    }
};

// An Env written as a braced list in the call lives until the whole expression ends, long enough
// for Load to use the lookup.
bool Load(const Env& env, Config* c, std::string* error) { return pm::config::Load(env.Lookup(), c, error); }

TEST(Config, VersionsInDecimalMajorDotTwoDigitMinor) {
    // The major number fills the high byte and the minor the low one: 10.20 gives 10 * 256 + 20 =
    // 0x0A14. The major may have leading zeros but ends at 255, and the minor needs exactly two
    // digits, so 10.2 is refused and not read as 10.02 or 10.20. A version of -1 marks a refusal.
    const struct {
        const char* text;
        int version;
    } cases[] = {
        {"10.20", 0x0A14}, {"10.10", 0x0A0A},  {"20.00", 0x1400}, {"1.05", 0x0105}, {"255.99", 0xFF63},
        {"0.00", 0x0000},  {"010.20", 0x0A14}, {"256.00", -1},    {"1000.00", -1},  {"10.2", -1},
        {"10.200", -1},    {"10", -1},         {".20", -1},       {"10.", -1},      {"a.bc", -1},
        {"10.2x", -1},     {"-1.20", -1},      {" 10.20", -1},
    };
    for (const auto& c : cases) {
        // A marker value: after a refused text it must still be there, so a failed parse leaves
        // the caller's version untouched.
        USHORT v = 0xBEEF;
        EXPECT_EQ(pm::config::ParseVersion(c.text, &v), c.version >= 0) << c.text;
        EXPECT_EQ(v, c.version >= 0 ? c.version : 0xBEEF) << c.text;
    }
}

TEST(Config, ScreenSizesWithinBounds) {
    // Both limits belong to the range: 320x200 and 4096x4096 pass, while 319, 199 and 4097 fail.
    // The separator may be x or X. Zeros mark a refusal, and the eleven-digit width checks that a
    // number too large for an int is refused and does not wrap into range.
    const struct {
        const char* text;
        int w, h;
    } cases[] = {
        {"640x480", 640, 480},
        {"320x200", 320, 200},
        {"4096X4096", 4096, 4096},
        {"1024x768", 1024, 768},
        {"319x480", 0, 0},
        {"640x199", 0, 0},
        {"4097x480", 0, 0},
        {"640", 0, 0},
        {"640x", 0, 0},
        {"x480", 0, 0},
        {"640x480x2", 0, 0},
        {"-640x480", 0, 0},
        {"99999999999x480", 0, 0},
    };
    for (const auto& c : cases) {
        int w = 1, h = 1;
        EXPECT_EQ(pm::config::ParseScreen(c.text, &w, &h), c.w > 0) << c.text;
        // The sizes are compared only after success; what a refused text leaves in w and h is not
        // laid down.
        if (c.w > 0) {
            EXPECT_EQ(std::make_pair(w, h), std::make_pair(c.w, c.h)) << c.text;
        }
    }
}

TEST(Config, DefaultsFollowTheEnvironment) {
    Config c;
    std::string error;
    ASSERT_TRUE(Load({{{"HOME", "/home/u"}, {"XDG_RUNTIME_DIR", "/run/user/7"}}}, &c, &error)) << error;
    EXPECT_EQ(c.version, 0x0A14);
    EXPECT_EQ(c.screenWidth, 640);
    EXPECT_EQ(c.screenHeight, 480);
    EXPECT_EQ(c.display, Display::Headless);
    EXPECT_EQ(c.sessionDir, "/run/user/7/pmdesk");
    EXPECT_EQ(c.profilePath, "/home/u/.config/pmdesk/os2.ini");
    EXPECT_TRUE(c.scriptPath.empty());
    EXPECT_TRUE(c.tracePath.empty());

    // The same Config is loaded again, so the paths and display from the first load must be
    // replaced. Without XDG_RUNTIME_DIR the session folder falls back to /tmp, with the user id in
    // its name to keep users apart, and DISPLAY alone is enough to choose a window.
    ASSERT_TRUE(Load({{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}, {"DISPLAY", ":0"}}}, &c, &error));
    EXPECT_EQ(c.profilePath, "/cfg/pmdesk/os2.ini");
    EXPECT_EQ(c.sessionDir, "/tmp/pmdesk-" + std::to_string(getuid()));
    EXPECT_EQ(c.display, Display::Window);

    // PM_DISPLAY outranks the display variables: headless wins although a Wayland display is
    // named. Taking it away in the next load brings the window back.
    ASSERT_TRUE(Load({{{"WAYLAND_DISPLAY", "wayland-0"}, {"PM_DISPLAY", "headless"}}}, &c, &error));
    EXPECT_EQ(c.display, Display::Headless);
    ASSERT_TRUE(Load({{{"WAYLAND_DISPLAY", "wayland-0"}}}, &c, &error));
    EXPECT_EQ(c.display, Display::Window);
}

// No display set at all is told apart from a headless run asked for, so a
// program about to open its window can say what is missing.
TEST(Config, NoDisplaySetOnlyWhenNothingNamesOne) {
    // An empty variable counts as unset, so DISPLAY="" still gives noDisplaySet.
    // PM_DISPLAY=headless gives the same display as an empty environment but clears the flag,
    // because the choice was made on purpose.
    const struct {
        Env env;
        Display display;
        bool noDisplaySet;
    } cases[] = {
        {Env{}, Display::Headless, true},
        {{{{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}}}, Display::Headless, true},
        {{{{"PM_DISPLAY", ""}}}, Display::Headless, true},
        {{{{"PM_DISPLAY", "headless"}}}, Display::Headless, false},
        {{{{"PM_DISPLAY", "window"}}}, Display::Window, false},
        {{{{"DISPLAY", ":0"}}}, Display::Window, false},
        {{{{"WAYLAND_DISPLAY", "wayland-0"}}}, Display::Window, false},
        {{{{"DISPLAY", ":0"}, {"PM_DISPLAY", "headless"}}}, Display::Headless, false},
    };
    for (const auto& c : cases) {
        Config config;
        std::string error;
        ASSERT_TRUE(Load(c.env, &config, &error)) << error;
        std::string what;
        // The cases have no names, so a failure message lists the variables that were set.
        for (const auto& [name, value] : c.env.vars) what += name + "=" + value + " ";
        EXPECT_EQ(config.display, c.display) << what;
        EXPECT_EQ(config.noDisplaySet, c.noDisplaySet) << what;
    }
}

// The user's own folder first, where saves go; then the system's, from
// XDG_DATA_DIRS, whose relative and empty entries count for nothing.
TEST(Config, DataFoldersAreTheUsersThenTheSystems) {
    using Folders = std::vector<std::string>;
    // These two stand in when XDG_DATA_DIRS is missing or empty. A value whose entries are all
    // unusable, such as "rel", does not bring them back: only the user's folder remains.
    const Folders system = {"/usr/local/share/varnek", "/usr/share/varnek"};
    // In "::rel/share:/only:" the empty and relative entries drop out and only /only/varnek is
    // left. A trailing slash does not double, so /srv/ gives /srv/varnek and the bare root gives
    // /varnek.
    const struct {
        Env env;
        Folders expected;
    } cases[] = {
        {{{{"HOME", "/home/u"}}}, {"/home/u/.config/varnek", system[0], system[1]}},
        {{{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", "/cfg"}}}, {"/cfg/varnek", system[0], system[1]}},
        {{{{"HOME", "/home/u"}, {"XDG_CONFIG_HOME", ""}}}, {"/home/u/.config/varnek", system[0], system[1]}},
        {{{{"HOME", "/h"}, {"XDG_DATA_DIRS", "/opt/share:/srv/"}}},
         {"/h/.config/varnek", "/opt/share/varnek", "/srv/varnek"}},
        {{{{"HOME", "/h"}, {"XDG_DATA_DIRS", "::rel/share:/only:"}}}, {"/h/.config/varnek", "/only/varnek"}},
        {{{{"HOME", "/h"}, {"XDG_DATA_DIRS", "rel"}}}, {"/h/.config/varnek"}},
        {{{{"HOME", "/h"}, {"XDG_DATA_DIRS", ""}}}, {"/h/.config/varnek", system[0], system[1]}},
        {{{{"HOME", "/h"}, {"XDG_DATA_DIRS", "/"}}}, {"/h/.config/varnek", "/varnek"}},
    };
    for (const auto& c : cases) EXPECT_EQ(pm::config::DefaultDataFolders(c.env.Lookup()), c.expected);
}

TEST(Config, GivenValuesAndRelativePathsMadeAbsolute) {
    Config c;
    std::string error;
    ASSERT_TRUE(Load({{{"PM_VERSION", "10.10"},
                       {"PM_SCREEN", "800x600"},
                       {"PM_DISPLAY", "window"},
                       {"PM_SESSION", "sess"},
                       {"USER_INI", "/p/os2.ini"},
                       {"PM_TRACE", "t.log"},
                       {"PM_SCRIPT", "/s/in.txt"},
                       {"PM_FAIL", "DosAllocSeg@2"}}},
                     &c, &error))
        << error;
    // Load runs in this process, so relative values are completed with the test's own working
    // folder: "sess" becomes that folder plus "/sess". Absolute values such as /p/os2.ini must
    // come through unchanged.
    const std::string cwd = std::filesystem::current_path().string();
    EXPECT_EQ(c.version, 0x0A0A);
    EXPECT_EQ(c.screenWidth, 800);
    EXPECT_EQ(c.screenHeight, 600);
    EXPECT_EQ(c.display, Display::Window);
    EXPECT_EQ(c.sessionDir, cwd + "/sess");
    EXPECT_EQ(c.profilePath, "/p/os2.ini");
    EXPECT_EQ(c.tracePath, cwd + "/t.log");
    EXPECT_EQ(c.scriptPath, "/s/in.txt");
    EXPECT_EQ(c.failSpec, "DosAllocSeg@2");
}

// A bad value stops the program before it starts: exit 2 and one line
// naming the variable and its value.
TEST(Config, BadValueEndsTheProcessWithExitTwo) {
    const struct {
        const char* name;
        const char* value;
    } cases[] = {
        {"PM_VERSION", "1.1"},    {"PM_VERSION", "abc"},       {"PM_SCREEN", "100x100"},
        {"PM_SCREEN", "640*480"}, {"PM_DISPLAY", "sdl"},       {"PM_FAIL", "DosAllocSeg@x"},
        {"PM_FAIL", "=5"},        {"PM_FAIL", "DosAlocSeg@2"}, {"PM_FAIL", "DosAllocSeg,WinSetSysColour"},
    };
    for (const auto& c : cases) {
        // Each case sets one bad variable for a child process.
        const support::Ran r = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "show"}, {{c.name, c.value}});
        EXPECT_EQ(r.exitCode, 2) << c.name << "=" << c.value;
        EXPECT_TRUE(r.out.empty()) << c.name;
        // The value is quoted back right after its name, as in PM_SCREEN "640*480", so the user
        // sees which setting to correct.
        EXPECT_NE(r.err.find(std::string(c.name) + " \"" + c.value + "\""), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
}

// A PM_FAIL naming a service that cannot fail says which name is wrong
// and which ones would do.
TEST(Config, UnknownFailServiceIsNamedWithTheAcceptedOnes) {
    // The first rule is valid and the second is not, so the message has to name the faulty entry
    // and not simply the first one.
    const support::Ran r = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "show"},
                                               {{"PM_FAIL", "WinSetSysValue@2,DosAlocSeg=8"}});
    EXPECT_EQ(r.exitCode, 2);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the message.
    EXPECT_EQ(r.err.rfind("pmdesk: PM_FAIL ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("service \"DosAlocSeg\""), std::string::npos) << r.err;
    // The names are compared in this exact order and spelling, so adding a service that can fail
    // means extending this text as well.
    EXPECT_NE(r.err.find("DosAllocSeg, DosReallocSeg, DosGetResource, WinCreateStdWindow, WinLoadMenu, "
                         "WinLoadAccelTable, WinSetSysColors, WinSetSysValue"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

}  // namespace
