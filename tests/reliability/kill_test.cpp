// Crash safety: every file the programs write is written again and again
// with the process killed at its n-th write, rename, truncate, reservation
// or fsync, for every n until the write completes.  After the next start
// the file holds the old bytes or the new ones, never anything else.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "scene.h"

namespace reliability {
namespace {

const char* const kCalls[] = {"write", "pwrite64", "ftruncate", "fallocate", "fsync",
                              "fdatasync", "rename", "renameat2", "unlink"};

// Deletes the first preference and saves the list on the way out.
const char* const kDeleteAndSave = "key ctrl+d\nkey space\nkey enter\nkey f3\nkey y\n";

struct Road {
    const char* name;
    const char* file;                                    // the file written, in the scene
    std::function<void(Scene&)> prepare;                 // what is on disk before
    std::function<support::Ran(Scene&, const std::vector<std::string>&)> write;  // the run that writes
    std::function<void(Scene&)> nextStart;               // a start that reads the file again
};

const Road kRoads[] = {
    {"preference file replaced by rename", "work/varnek.ini",
     [](Scene& s) { s.Write("work/varnek.ini", SampleFile()); },
     [](Scene& s, const std::vector<std::string>& prefix) { return s.Varnek({}, kDeleteAndSave, prefix); },
     [](Scene& s) { s.Varnek({}, "key f3\n"); }},
    // As user 65534 in a folder only root may write: no file can be made
    // beside varnek.ini, which is written in place under the journal.
    {"preference file written in place", "work/varnek.ini",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         chmod(s.Path("work").c_str(), 0555);
         s.SessionForNobody();
         s.asNobody = true;
     },
     [](Scene& s, const std::vector<std::string>& prefix) { return s.Varnek({}, kDeleteAndSave, prefix); },
     [](Scene& s) { s.Varnek({}, "key f3\n"); }},
    // Night Work restored and made permanent: 38 profile entries at once.
    {"user profile", "os2.ini",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         s.Write("os2.ini", "; kept\n[PM_Colors]\nBackground=1 2 3\n[Other]\nKey=value\n");
     },
     [](Scene& s, const std::vector<std::string>& prefix) {
         return s.Varnek({}, "key ctrl+r\nkey down\nkey tab\nkey space\nkey enter\nkey f3\n", prefix);
     },
     [](Scene& s) { s.Pmdesk("profile"); }},
    // A command-line restore: the eight settings calls are one update.
    {"session store", "session/settings",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         s.Pmdesk("show");
     },
     [](Scene& s, const std::vector<std::string>& prefix) { return s.Varnek({"Night Work"}, "", prefix); },
     [](Scene& s) { s.Pmdesk("show"); }},
};

class KillAtEveryWrite : public testing::TestWithParam<Road> {};

TEST_P(KillAtEveryWrite, LeavesTheOldFileOrTheNew) {
    const Road& road = GetParam();
    Scene clean;
    road.prepare(clean);
    const std::string before = clean.Read(road.file);
    const support::Ran done = road.write(clean, {});
    ASSERT_EQ(done.exitCode, 0) << done.err;
    const std::string after = clean.Read(road.file);
    ASSERT_NE(before, after) << "the run must change the file";

    int kills = 0;
    for (const char* call : kCalls) {
        for (int n = 1; n < 400; ++n) {
            Scene s;
            road.prepare(s);
            const support::Ran run = road.write(s, KillAt(call, n));
            if (run.exitCode != kKilled) {
                EXPECT_EQ(run.exitCode, 0) << call << " " << n << ": " << run.err;
                break;
            }
            ++kills;
            road.nextStart(s);
            const std::string now = s.Read(road.file);
            EXPECT_TRUE(now == before || now == after)
                << road.name << ": killed at " << call << " #" << n << ", the file holds:\n" << now;
        }
    }
    EXPECT_GT(kills, 3) << "the writes were reached";
}

INSTANTIATE_TEST_SUITE_P(Files, KillAtEveryWrite, testing::ValuesIn(kRoads),
                         [](const testing::TestParamInfo<Road>& info) {
                             std::string name;
                             for (const char* c = info.param.name; *c; ++c)
                                 if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                             return name;
                         });

}  // namespace
}  // namespace reliability
