/*
 * Sets up a scratch desktop for one test process and can run a single test again in a child with
 * other settings. A static initialiser builds the Desk, which creates the folders and the script
 * and then points the environment at them. The trace functions read the trace file anew at each
 * call, so a caller takes a mark, acts, and reads the lines after it. RunChild strips the parent's
 * desktop variables, adds the requested ones and waits for the result.
 */
#include "testdesk.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "appstate.h"
#include "pm.h"

extern char** environ;

namespace testdesk {
namespace fs = std::filesystem;

namespace {

// Set by RunChild and read by the Desk constructor, which then leaves PM_FAIL and PM_VERSION as
// the parent gave them.
const char* const kChildMark = "VARNEK_TEST_CHILD";
const int kAnswers = 2000;  // message boxes one test program may see

std::string MakeRoot() {
    // A writable array, because mkdtemp puts the final name in place of the X's.
    char pattern[] = "/tmp/varnek-unit-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    return pattern;
}

struct Desk {
    // Declared before trace, whose initialiser uses it; members are initialised in this order.
    std::string root = MakeRoot();
    std::string trace = root + "/trace";
    int folders = 0;

    Desk() {
        fs::create_directories(root + "/session");
        std::ofstream script(root + "/script");
        for (int i = 0; i < kAnswers; ++i) script << "key enter\n";
        setenv("PM_SESSION", (root + "/session").c_str(), 1);
        setenv("USER_INI", (root + "/os2.ini").c_str(), 1);
        setenv("PM_DISPLAY", "headless", 1);
        setenv("PM_SCRIPT", (root + "/script").c_str(), 1);
        setenv("PM_TRACE", trace.c_str(), 1);
        // Only a child is given a configuration of its own.
        if (!getenv(kChildMark)) {
            unsetenv("PM_FAIL");
            unsetenv("PM_VERSION");
        }
        unsetenv("DPATH");
    }
    ~Desk() {
        // The overload with an error code is used so that a failed removal does not throw from the
        // destructor.
        std::error_code ec;
        fs::remove_all(root, ec);
    }
};

Desk& TheDesk() {
    // Built on first use, so it is ready even for a caller that runs during static initialisation.
    static Desk desk;
    return desk;
}

// Before main: the stand-in reads the environment at its first call.
const bool deskReady = (TheDesk(), true);

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

const std::string& Root() { return TheDesk().root; }

std::string EnterNewFolder() {
    std::string folder = Root() + "/work" + std::to_string(++TheDesk().folders);
    fs::create_directories(folder);
    fs::current_path(folder);
    return folder;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> Trace() { return Lines(ReadFile(TheDesk().trace)); }

// A mark is a number of lines, which stays valid as long as the trace is only appended to.
size_t TraceMark() { return Trace().size(); }

// The search is held to position 0, so it tests for a prefix; the empty prefix picks each line
// from the mark on. A mark at or past the end gives an empty result.
std::vector<std::string> TraceSince(size_t mark, const std::string& prefix) {
    std::vector<std::string> all = Trace(), picked;
    for (size_t i = mark; i < all.size(); ++i)
        if (all[i].rfind(prefix, 0) == 0) picked.push_back(all[i]);
    return picked;
}

void InitializeWindows() {
    static HAB anchorBlock = 0;
    if (!anchorBlock) {
        anchorBlock = WinInitialize(0);
        WinCreateMsgQueue(anchorBlock, 0);
    }
    appState.anchorBlock = anchorBlock;
}

Child RunChild(const std::string& test, const std::vector<std::pair<std::string, std::string>>& env,
               bool asNobody) {
    (void)deskReady;
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        // The child makes a desk of its own.
        if (kv.rfind("PM_", 0) == 0 || kv.rfind("USER_INI=", 0) == 0) continue;
        vars.push_back(kv);
    }
    vars.push_back(std::string(kChildMark) + "=1");
    for (const auto& [name, value] : env) vars.push_back(name + "=" + value);

    // Resolved here in the parent: under setpriv the link would name setpriv and not this program.
    std::string self = fs::read_symlink("/proc/self/exe");
    std::vector<std::string> args;
    // setpriv becomes the program that is started; it changes the user and group, then runs the
    // rest of the arguments.
    if (asNobody)
        args = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
    args.insert(args.end(), {self, "--gtest_also_run_disabled_tests", "--gtest_filter=" + test});

    std::string output = Root() + "/child-output";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Must follow the opening of descriptor 1. Both streams then share one file position, so
    // neither overwrites the other.
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_addchdir_np(&actions, "/");

    // These hold pointers into args and vars, which must not change until the spawn is done. Both
    // arrays end with a null pointer, as posix_spawn requires.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    Child child;
    pid_t pid;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        // A child ended by a signal gives 128 plus the signal number, so signal 11 reads as 139.
        // When the spawn itself fails, exitCode keeps its -1.
        child.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
    posix_spawn_file_actions_destroy(&actions);
    child.output = ReadFile(output);
    return child;
}

std::string ChildSetting(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
}

}  // namespace testdesk
