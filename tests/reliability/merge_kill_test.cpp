// Two saves of one file, the second merging with the first, and either
// process killed at its n-th write, rename, truncate, reservation, fsync or
// lock, for every n until its save completes.  The order is made certain
// with the save lock itself: the test holds it while A (Save As "Eins")
// reads the file and waits for the lock, B (Save As "Zwei", with a state
// folder and so a lock of its own) saves meanwhile, and then the test lets
// go.  After the next start the file is one whole list, the one before the
// killed save or the one after, and that start says nothing.  A killed B's
// next start (with its own state folder, where a journal of its write in
// place is) comes before A goes on, as B's user would start it again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "scene.h"
#include "support/section_names.h"

namespace reliability {
namespace {

const char* const kCalls[] = {"write",     "pwrite64", "ftruncate", "fallocate", "fsync",
                              "fdatasync", "rename",   "renameat2", "unlink",    "flock"};

const char* const kSaveEins = "key ctrl+a\ntype Eins\nkey enter\nkey f3\n";
const char* const kSaveZwei = "key ctrl+a\ntype Zwei\nkey enter\nkey f3\n";

// The save lock as the programs take it, held by the test.
class HeldLock {
public:
    explicit HeldLock(const Scene& s) {
        const std::string folder = s.Path("state/varnek");
        std::filesystem::create_directories(folder);
        chmod(folder.c_str(), 0700);
        fd_ = open((folder + "/preferences.lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (s.asNobody) {
            EXPECT_EQ(chown(folder.c_str(), 65534, 65534), 0);
            EXPECT_EQ(fchown(fd_, 65534, 65534), 0);
        }
        EXPECT_EQ(flock(fd_, LOCK_EX), 0);
    }
    ~HeldLock() { Release(); }
    void Release() {
        if (fd_ >= 0) close(fd_);
        fd_ = -1;
    }

private:
    int fd_ = -1;
};

// The processes below `pid` (strace, setpriv), itself first.
std::vector<pid_t> Family(pid_t pid) {
    std::vector<pid_t> family{pid};
    for (std::size_t i = 0; i < family.size(); ++i) {
        std::ifstream children("/proc/" + std::to_string(family[i]) + "/task/" + std::to_string(family[i]) +
                               "/children");
        for (pid_t child; children >> child;) family.push_back(child);
    }
    return family;
}

// Whether a process of the run waits in flock(fd, LOCK_EX).
bool WaitsForTheLock(pid_t pid) {
    for (pid_t p : Family(pid)) {
        std::ifstream syscall("/proc/" + std::to_string(p) + "/syscall");
        std::string number, fd, operation;
        if (syscall >> number >> fd >> operation && number == std::to_string(SYS_flock) && operation == "0x2")
            return true;
    }
    return false;
}

// A run of varnek in the scene's work/ that goes on while the test does.
std::unique_ptr<support::Started> Start(const Scene& s, const std::string& script, const std::string& name,
                                        const std::vector<std::string>& prefix,
                                        const std::string& stateHome) {
    s.Write(name + ".script", script);
    support::RunOptions options;
    options.env = s.env;
    options.env["PM_SCRIPT"] = s.Path(name + ".script");
    options.env["XDG_STATE_HOME"] = s.Path(stateHome);
    if (!prefix.empty()) options.env["ASAN_OPTIONS"] = "detect_leaks=0";
    options.dir = s.Path("work");
    options.asNobody = s.asNobody;
    std::vector<std::string> argv = prefix;
    argv.push_back(VARNEK_BIN_DIR "/varnek");
    return std::make_unique<support::Started>(argv, options);
}

struct Road {
    const char* name;
    bool inPlace;  // as user 65534 in a folder only root may write
};

void Prepare(Scene& s, const Road& road) {
    s.Write("work/varnek.ini", SampleFile());
    std::filesystem::create_directories(s.Path("other-state"));
    chmod(s.Path("other-state").c_str(), 0777);
    if (!road.inPlace) return;
    chmod(s.Path("work").c_str(), 0555);
    s.SessionForNobody();
    s.asNobody = true;
    for (const char* state : {"state", "other-state"})
        if (chown(s.Path(state).c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown " << state;
}

// One scene: A waits for the held lock, B saves, the lock goes, A merges.
// `killA` or `killB` carries the strace prefix of the one that is killed.
struct Outcome {
    int exitA = -1, exitB = -1;
    std::string afterB;  // the file once B had ended (and, killed, started again)
    std::string errNextB;
    std::string file;  // the file once both had ended
    std::string errA, errB;
};

Outcome Scenario(Scene& s, const std::vector<std::string>& killA, const std::vector<std::string>& killB) {
    Outcome o;
    HeldLock lock(s);
    auto a = Start(s, kSaveEins, "a", killA, "state");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (a->Running() && !WaitsForTheLock(a->Pid()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    auto b = Start(s, kSaveZwei, "b", killB, "other-state");
    o.exitB = b->Wait(60000);
    o.errB = b->Err();
    if (o.exitB == kKilled) {
        Scene again = s;
        again.env["XDG_STATE_HOME"] = s.Path("other-state");
        const support::Ran next = again.Varnek({"--list"});
        o.errNextB = next.err + (next.exitCode == 0 ? "" : "exit " + std::to_string(next.exitCode));
        if (std::filesystem::exists(s.Path("other-state/varnek")) &&
            !again.Names("other-state/varnek").empty() &&
            again.Names("other-state/varnek") != std::vector<std::string>{"preferences.lock"})
            o.errNextB += "B's journal is left";
    }
    o.afterB = s.Read("work/varnek.ini");
    lock.Release();
    o.exitA = a->Wait(60000);
    o.errA = a->Err();
    o.file = s.Read("work/varnek.ini");
    return o;
}

// The names of a file's sections, for a message.
std::string Names(const std::string& file) {
    std::string names;
    for (const std::string& name : support::SectionNames(file)) names += "[" + name + "] ";
    return names;
}

class MergeKilled : public testing::TestWithParam<Road> {};

TEST_P(MergeKilled, AtEveryWriteLeavesOneWholeListAndACleanStart) {
    const Road& road = GetParam();
    // The lists the file may hold: B's save alone, then A's merged with it,
    // or A's alone when B's never landed.
    Scene clean;
    Prepare(clean, road);
    const Outcome both = Scenario(clean, {}, {});
    ASSERT_EQ(both.exitA, 0) << both.errA;
    ASSERT_EQ(both.exitB, 0) << both.errB;
    EXPECT_EQ(both.errA + both.errB, "") << "a merged save says nothing";
    const std::string zwei = both.afterB, merged = both.file;
    EXPECT_EQ(Names(merged), Names(SampleFile()) + "[Zwei] [Eins] ") << "B's save kept, A's after it";
    Scene alone;
    Prepare(alone, road);
    const support::Ran einsAlone = alone.Varnek({}, kSaveEins);
    ASSERT_EQ(einsAlone.exitCode, 0) << einsAlone.err;
    const std::string eins = alone.Read("work/varnek.ini");

    int kills = 0;
    for (const bool killingA : {true, false}) {
        for (const char* call : kCalls) {
            for (int n = 1; n < 100; ++n) {
                SCOPED_TRACE(std::string(killingA ? "A" : "B") + " killed at " + call + " #" +
                             std::to_string(n));
                Scene s;
                Prepare(s, road);
                const Outcome o =
                    killingA ? Scenario(s, KillAt(call, n), {}) : Scenario(s, {}, KillAt(call, n));
                const int killed = killingA ? o.exitA : o.exitB;
                if (killed != kKilled) {
                    EXPECT_EQ(killed, 0) << (killingA ? o.errA : o.errB);
                    break;
                }
                ++kills;
                if (killingA) {
                    EXPECT_EQ(o.exitB, 0) << o.errB;
                } else {
                    EXPECT_EQ(o.errNextB, "") << "B's next start";
                    EXPECT_TRUE(o.afterB == SampleFile() || o.afterB == zwei)
                        << "the file holds: " << Names(o.afterB);
                    EXPECT_EQ(o.exitA, 0) << o.errA;
                    EXPECT_TRUE(o.file == (o.afterB == zwei ? merged : eins))
                        << "the file holds: " << Names(o.file);
                }
                const support::Ran next = s.Varnek({"--list"});
                EXPECT_EQ(next.exitCode, 0);
                EXPECT_EQ(next.err, "");
                const std::string now = s.Read("work/varnek.ini");
                EXPECT_TRUE(killingA ? now == zwei || now == merged : now == o.file)
                    << "the file holds: " << Names(now);
                EXPECT_EQ(s.StateLeft(), std::vector<std::string>{}) << "a journal is left";
            }
        }
    }
    EXPECT_GT(kills, 6) << "the writes were reached";
}

INSTANTIATE_TEST_SUITE_P(Roads, MergeKilled,
                         testing::Values(Road{"ReplacedByRename", false}, Road{"WrittenInPlace", true}),
                         [](const testing::TestParamInfo<Road>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace reliability
