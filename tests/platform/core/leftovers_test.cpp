// The sweep of new files a crash left beside a replaced file: only regular
// files named for that file and a process that is gone go.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "common/leftovers.h"
#include "pm_kernel.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

TEST(Leftovers, OnlyFilesOfTheTargetAndAnEndedProcessGo) {
    const std::string gone = std::to_string(support::EndedProcessId()), own = std::to_string(getpid()),
                      live = std::to_string(getppid());
    struct Case {
        std::string name;
        bool removed;
        bool folder = false;
    } cases[] = {
        {"varnek.ini." + gone + ".new", true},
        {"varnek.ini." + own + ".new", false},   // this process is writing it
        {"varnek.ini." + live + ".new", false},  // another process still runs
        {"varnek.ini." + gone + ".new.bak", false},
        {"varnek.ini.+" + gone + ".new", false},
        {"varnek.ini..new", false},
        {"other.ini." + gone + ".new", false},  // another file's
        {"xvarnek.ini." + gone + ".new", false},
        {"varnek.ini." + gone + ".tmp", false},
        {"varnek.ini." + gone + ".new", false, true},  // not a regular file: left alone
    };
    for (const Case& c : cases) {
        const fs::path dir = support::TheDesk().NewFolder("leftovers");
        std::ofstream(dir / "varnek.ini") << "[Work]\n";
        if (c.folder) fs::create_directory(dir / c.name);
        else std::ofstream(dir / c.name) << "partial";
        PmRemoveLeftovers((dir / "varnek.ini").c_str(), ".", ".new");
        EXPECT_EQ(!fs::exists(dir / c.name), c.removed) << c.name;
        EXPECT_TRUE(fs::exists(dir / "varnek.ini")) << c.name;
    }
}

// The profile's new files are "<name>.tmp.<pid>": nothing after the process.
TEST(Leftovers, AMarkWithNothingAfterThePid) {
    const std::string gone = std::to_string(support::EndedProcessId());
    const fs::path dir = support::TheDesk().NewFolder("leftovers");
    const std::string target = (dir / "os2.ini").string();
    for (const std::string& name :
         {"os2.ini.tmp." + gone, "os2.ini.tmp." + gone + "x", std::string("os2.ini.tmp.")})
        std::ofstream(dir / name) << "partial";
    pm::RemoveLeftovers(target, ".tmp.", "");
    EXPECT_FALSE(fs::exists(dir / ("os2.ini.tmp." + gone)));
    EXPECT_TRUE(fs::exists(dir / ("os2.ini.tmp." + gone + "x")));
    EXPECT_TRUE(fs::exists(dir / "os2.ini.tmp."));
}

}  // namespace
