// A session store or profile that is there but cannot be read (no
// descriptor left, its mode) is not damaged: the command fails with exit 1,
// and the store or profile is left byte for byte as it was.  Before, a
// failed read was taken for a damaged store, which a system start then
// replaced: the live settings were lost and pmdesk said nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "scene.h"

namespace reliability {
namespace {

// A live setting that neither the profile nor the defaults have.
const char* const kLiveBackground = "SYSCLR -24 1 2 3\n";

// pmdesk show under every descriptor limit from one that cannot even load
// the program to one with room to spare: each run shows the live settings
// or fails with exit 1, and the store is never replaced.
TEST(DescriptorsRunOut, ReadingTheStoreFailsTheCommandAndKeepsTheStore) {
    Scene s;
    ASSERT_EQ(s.Run({VARNEK_BIN_DIR "/pmdesk", "set", "Background", "1", "2", "3"}).exitCode, 0);
    const std::string store = s.Read("session/settings");
    int failedReads = 0;
    for (int limit = 3; limit <= 12; ++limit) {
        SCOPED_TRACE("RLIMIT_NOFILE " + std::to_string(limit));
        const std::string n = std::to_string(limit);
        const support::Ran run = s.Run({VARNEK_BIN_DIR "/pmdesk", "show"}, "",
                                       {"/usr/bin/prlimit", "--nofile=" + n + ":" + n, "--"});
        if (run.exitCode == 0) {
            EXPECT_NE(run.out.find(kLiveBackground), std::string::npos) << run.out;
        } else {
            EXPECT_EQ(run.out, "") << "a failed run shows nothing";
        }
        if (run.err.find("settings cannot be read: Too many open files") != std::string::npos) {
            ++failedReads;
            EXPECT_EQ(run.exitCode, 1) << run.err;
        }
        EXPECT_EQ(s.Read("session/settings"), store) << "the store is never replaced";
    }
    EXPECT_GE(failedReads, 1) << "some limit let the program start but not read the store";
}

// As user 65534, with the profile root's and 0600.
struct ProfileCase {
    const char* name;
    bool sessionFirst;  // a session was made while the profile could still be read
    std::vector<std::string> command;
};

const ProfileCase kProfileCases[] = {
    {"PmdeskProfile", true, {"profile"}},
    // A system start made without the profile would lose its permanent settings.
    {"SystemStart", false, {"show"}},
};

void PrintTo(const ProfileCase& c, std::ostream* os) { *os << c.name; }

class UnreadableProfileCommand : public testing::TestWithParam<ProfileCase> {};

TEST_P(UnreadableProfileCommand, FailsAndLeavesEverythingAsItWas) {
    const ProfileCase& c = GetParam();
    Scene s;
    s.Write("os2.ini", "[PM_Colors]\nBackground=1 2 3\n");
    s.SessionForNobody();
    s.asNobody = true;
    if (c.sessionFirst) {
        ASSERT_EQ(s.Pmdesk("show").exitCode, 0);
    }
    ASSERT_EQ(chmod(s.Path("os2.ini").c_str(), 0600), 0);
    const std::string storeBefore = s.Read("session/settings");

    std::vector<std::string> argv = {VARNEK_BIN_DIR "/pmdesk"};
    argv.insert(argv.end(), c.command.begin(), c.command.end());
    const support::Ran run = s.Run(argv);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find(s.Path("os2.ini") + " cannot be read: Permission denied"), std::string::npos)
        << run.err;
    EXPECT_EQ(s.Read("os2.ini"), "[PM_Colors]\nBackground=1 2 3\n");
    EXPECT_EQ(std::filesystem::exists(s.Path("session/settings")), c.sessionFirst)
        << "no session made without the profile";
    EXPECT_EQ(s.Read("session/settings"), storeBefore);
}

INSTANTIATE_TEST_SUITE_P(Table, UnreadableProfileCommand, testing::ValuesIn(kProfileCases),
                         [](const testing::TestParamInfo<ProfileCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace reliability
