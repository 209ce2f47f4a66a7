// Crash safety: every file the programs write is written again and again
// with the process killed at its n-th write, rename, truncate, reservation,
// unlink or fsync, for every n until the write completes.  After the next
// start the file holds the old bytes or the new ones, never anything else,
// and no journal, whole or damaged, is left behind.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>

#include "scene.h"

namespace reliability {
namespace {

const char* const kCalls[] = {"write",  "pwrite64", "ftruncate", "fallocate", "fsync",   "fdatasync",
                              "rename", "renameat", "renameat2", "unlink",    "unlinkat"};

// Deletes the first preference and saves the list on the way out.
const char* const kDeleteAndSave = "key ctrl+d\nkey space\nkey enter\nkey f3\nkey y\n";

struct Road {
    const char* name;
    const char* file;                     // the file written, in the scene
    std::function<void(Scene&)> prepare;  // what is on disk before
    std::function<support::Ran(Scene&, const std::vector<std::string>&)> write;  // the run that writes
    std::function<support::Ran(Scene&)> nextStart;  // a start that reads the file again
    bool onlyAfter = false;                         // what was on disk before is no good end
};

// As user 65534 in a folder only root may write: no file can be made
// beside varnek.ini, which is written in place under the journal.
void InPlace(Scene& s) {
    s.Write("work/varnek.ini", SampleFile());
    chmod(s.Path("work").c_str(), 0555);
    s.SessionForNobody();
    s.asNobody = true;
}

// A save in place cut short after the journal was named and the first 4096
// bytes of the new text written (the writes: the new session store; the
// journal's path, line end, old bytes in two and new text; its header; then
// the file's): the start that follows plays the old text back.
void TornByACrash(Scene& s) {
    InPlace(s);
    s.Varnek({}, kDeleteAndSave, KillAt("pwrite64", 9));
}

const Road kRoads[] = {
    {"preference file replaced by rename", "work/varnek.ini",
     [](Scene& s) { s.Write("work/varnek.ini", SampleFile()); },
     [](Scene& s, const std::vector<std::string>& prefix) { return s.Varnek({}, kDeleteAndSave, prefix); },
     [](Scene& s) { return s.Varnek({}, "key f3\n"); }},
    {"preference file written in place", "work/varnek.ini", InPlace,
     [](Scene& s, const std::vector<std::string>& prefix) { return s.Varnek({}, kDeleteAndSave, prefix); },
     [](Scene& s) { return s.Varnek({}, "key f3\n"); }},
    // The start after a crash, itself killed while it plays the journal back.
    {"journal played back", "work/varnek.ini", TornByACrash,
     [](Scene& s, const std::vector<std::string>& prefix) { return s.Varnek({"--list"}, "", prefix); },
     [](Scene& s) { return s.Varnek({"--list"}); }, true},
    // Night Work restored and made permanent: 38 profile entries at once.
    {"user profile", "os2.ini",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         s.Write("os2.ini", "; kept\n[PM_Colors]\nBackground=1 2 3\n[Other]\nKey=value\n");
     },
     [](Scene& s, const std::vector<std::string>& prefix) {
         return s.Varnek({}, "key ctrl+r\nkey down\nkey tab\nkey space\nkey enter\nkey f3\n", prefix);
     },
     [](Scene& s) { return s.Pmdesk("profile"); }},
    // A command-line restore: the eight settings calls are one update.
    {"session store", "session/settings",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         s.Pmdesk("show");
     },
     [](Scene& s, const std::vector<std::string>& prefix) { return s.Varnek({"Night Work"}, "", prefix); },
     [](Scene& s) { return s.Pmdesk("show"); }},
};

class KillAtEveryWrite : public testing::TestWithParam<Road> {};

TEST_P(KillAtEveryWrite, LeavesTheOldFileOrTheNew) {
    const Road& road = GetParam();
    Scene clean;
    road.prepare(clean);
    const std::string before = clean.Read(road.file);
    ASSERT_FALSE(road.onlyAfter && before == SampleFile()) << "the crash must have torn the file";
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
            const support::Ran next = road.nextStart(s);
            const std::string now = s.Read(road.file);
            EXPECT_TRUE(now == after || (now == before && !road.onlyAfter))
                << road.name << ": killed at " << call << " #" << n << ", the file holds:\n"
                << now;
            EXPECT_EQ(next.err, "") << road.name << ": killed at " << call << " #" << n;
            if (std::filesystem::exists(s.Path("state/varnek"))) {
                EXPECT_EQ(s.StateLeft(), std::vector<std::string>{})
                    << road.name << ": killed at " << call << " #" << n << ", a journal is left";
            }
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
