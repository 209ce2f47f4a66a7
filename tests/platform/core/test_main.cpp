// Every run of the tests gets a scratch folder of its own and points the
// stand-in's profile, session and trace there before anything reads the
// configuration, so no test touches the user's real desktop.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "process.h"

namespace core_test {
namespace {
std::string scratch;
}
const std::string& Scratch() { return scratch; }
}  // namespace core_test

int main(int argc, char** argv) {
    char dir[] = "/tmp/pm-core-test-XXXXXX";
    if (!mkdtemp(dir)) return 1;
    chmod(dir, 0755);  // the unprivileged runs must reach their folders
    core_test::scratch = dir;
    setenv("PM_SESSION", (core_test::scratch + "/session").c_str(), 1);
    setenv("USER_INI", (core_test::scratch + "/os2.ini").c_str(), 1);
    setenv("PM_TRACE", (core_test::scratch + "/trace").c_str(), 1);
    // An unset DPATH searches the config folder: keep it in the scratch tree.
    setenv("XDG_CONFIG_HOME", (core_test::scratch + "/config").c_str(), 1);
    for (const char* v : {"PM_FAIL", "PM_VERSION", "PM_SCREEN", "PM_SCRIPT", "DPATH"}) unsetenv(v);
    setenv("PM_DISPLAY", "headless", 1);
    testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    std::filesystem::remove_all(core_test::scratch);
    return rc;
}
