/*
 * Starts programs with an environment of their own and keeps their output in files under the
 * desk's scratch folder. Foreground and background runs share Start: Spawn then waits and reads
 * the files back, while Started holds on to the pid and polls it. A child body makes a round trip:
 * a static initializer registers it, RunChild starts this same executable with the body's name in
 * a variable, and StartChild looks that name up in the new process's own registry.
 */
#include "support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <tuple>

#include "support/desk.h"

extern char** environ;

namespace support {
namespace {

constexpr const char* kChildVariable = "VARNEK_TEST_CHILD";

// The macros set exactly one of `test` and `main`; StartChild tells the two kinds apart by whether
// `main` is null.
struct ChildEntry {
    const char* file;
    int line;
    ChildTestBody test;
    ChildMain main;
};

// A function-local static, because the CHILD_TEST and CHILD_MAIN initializers of other source
// files may run before a namespace-scope map here would be constructed.
std::map<std::string, ChildEntry>& Children() {
    static std::map<std::string, ChildEntry> children;
    return children;
}

std::vector<std::string> Environment(const Env& env, bool ownDesk, bool forChild) {
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        // Names in `env` are left out here and added below only when they have a value. That is
        // how nullopt removes a variable, and why none appears twice.
        if (env.count(name)) continue;
        // A child makes a desk of its own from what the parent hands it.
        if ((ownDesk || forChild) && (name.rfind("PM_", 0) == 0 || name == "USER_INI" || name == "DPATH"))
            continue;
        if (forChild && name == kChildVariable) continue;
        vars.push_back(v);
    }
    for (const auto& [name, value] : env)
        if (value) vars.push_back(name + "=" + *value);
    return vars;
}

// The files a run's standard output and error go to.
std::pair<std::string, std::string> OutputFiles() {
    // Numbers the runs of this process, so that runs that overlap, such as a Started and a Run,
    // write to different files.
    static std::atomic<int> serial = 0;
    const std::string base = TheDesk().Scratch() + "/run" + std::to_string(++serial);
    return {base + ".out", base + ".err"};
}

// Starts `argv` with its output going to `outPath` and `errPath`; -1 when
// it cannot be started.
pid_t Start(std::vector<std::string> argv, const RunOptions& options, bool forChild,
            const std::string& outPath, const std::string& errPath) {
    // With setpriv in front, a successful spawn means only that setpriv started. A program it
    // cannot execute shows up as setpriv's own exit code and error text, not as -1.
    if (options.asNobody)
        argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    std::vector<std::string> vars = Environment(options.env, options.ownDesk, forChild);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string input = options.input.empty() ? "/dev/null" : options.input;
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // File actions run in the order they were added, so relative paths for the input and output
    // files are still resolved in this process's directory, before the change.
    if (!options.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.dir.c_str());
    // These arrays point into the strings of `argv` and `vars`, which must stay unchanged until
    // the spawn returns. Both end with a null pointer, as exec requires.
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// A program killed by SIGKILL (9) gives 137, one ended by SIGTERM (15) gives 143.
int ExitCode(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

Ran Spawn(const std::vector<std::string>& argv, const RunOptions& options, bool forChild) {
    const auto [outPath, errPath] = OutputFiles();
    Ran ran;
    if (const pid_t pid = Start(argv, options, forChild, outPath, errPath); pid > 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        ran.exitCode = ExitCode(status);
    } else {
        // The exit code stays -1 here. The output files are appended below, so this message is
        // kept.
        ran.err = "cannot start " + argv[0];
    }
    ran.out += ReadFile(outPath);
    ran.err += ReadFile(errPath);
    return ran;
}

// Lets gtest run a plain function as a test; the factory that StartChild registers creates it.
class ChildTest : public testing::Test {
public:
    explicit ChildTest(ChildTestBody body) : body_(body) {}
    void TestBody() override { body_(); }

private:
    ChildTestBody body_;
};

}  // namespace

Ran Run(const std::vector<std::string>& argv, const RunOptions& options) {
    return Spawn(argv, options, false);
}

Ran RunWithEnv(const std::vector<std::string>& argv, const Env& env) {
    RunOptions options;
    options.env = env;
    return Spawn(argv, options, false);
}

Started::Started(const std::vector<std::string>& argv, const RunOptions& options) {
    std::tie(outPath_, errPath_) = OutputFiles();
    pid_ = Start(argv, options, false, outPath_, errPath_);
}

Started::~Started() { Stop(); }

// Also reaps the program when it has just ended, because Wait(0) polls once and stores the exit
// code.
bool Started::Running() { return Ok() && Wait(0) < 0; }

int Started::Wait(int ms) {
    // A process can be reaped only once, so a known exit code is returned without asking the
    // system again.
    if (!Ok() || exitCode_ >= 0) return exitCode_;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) return exitCode_ = ExitCode(status);
        if (std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

void Started::Stop() {
    // Covers a program that never started and one already reaped, whose pid must not be signalled
    // because the system may have reused it.
    if (!Running()) return;
    kill(pid_, SIGTERM);
    if (Wait(2000) >= 0) return;
    kill(pid_, SIGKILL);
    int status = 0;
    // Waits without a limit, since SIGKILL cannot be caught or ignored.
    waitpid(pid_, &status, 0);
    exitCode_ = ExitCode(status);
}

std::string Started::Out() const { return ReadFile(outPath_); }

std::string Started::Err() const { return ReadFile(errPath_); }

Ran RunChild(const std::string& name, const Env& env, bool asNobody) {
    // Parent and child are the same executable with the same registrations, so an unknown name is
    // reported here without starting a process.
    if (!Children().count(name)) {
        ADD_FAILURE() << "no child body " << name;
        return {};
    }
    RunOptions options;
    options.env = env;
    options.env[kChildVariable] = name;
    options.dir = "/";
    options.asNobody = asNobody;
    // The link is resolved here because, under setpriv, /proc/self/exe would name setpriv itself.
    return Spawn({std::filesystem::read_symlink("/proc/self/exe")}, options, true);
}

// Exit code 0 is not enough: a skipped test also ends with 0, but gtest then counts 0 passed
// tests.
testing::AssertionResult ChildPassed(const Ran& run) {
    if (run.exitCode == 0 && run.Output().find("[  PASSED  ] 1 test") != std::string::npos)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "the child ended with " << run.exitCode << ":\n" << run.Output();
}

bool InChild() { return std::getenv(kChildVariable) != nullptr; }

std::string ChildSetting(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The result only gives the macros' static bool something to be initialized with. A second body
// under the same name replaces the first.
bool RegisterChild(const char* name, const char* file, int line, ChildTestBody test, ChildMain main) {
    Children()[name] = ChildEntry{file, line, test, main};
    return true;
}

// Needs the child variable to be set, so main asks InChild first. It runs after InitGoogleTest, so
// the filter set here is the one that holds, and before RUN_ALL_TESTS, which runs the registered
// body.
int StartChild() {
    const std::string name = std::getenv(kChildVariable);
    auto it = Children().find(name);
    if (it == Children().end()) {
        std::fprintf(stderr, "no child body %s\n", name.c_str());
        return 100;
    }
    const ChildEntry& entry = it->second;
    if (entry.main) return entry.main();
    const std::string suite = name.substr(0, name.find('.'));
    const std::string test = name.substr(name.find('.') + 1);
    testing::RegisterTest(suite.c_str(), test.c_str(), nullptr, nullptr, entry.file, entry.line,
                          [body = entry.test]() -> testing::Test* { return new ChildTest(body); });
    // Keeps the program's ordinary tests from running in the child.
    GTEST_FLAG_SET(filter, name);
    return -1;
}

pid_t EndedProcessId() {
    const pid_t pid = fork();
    // _exit skips exit handlers and does not flush the stdio buffers copied from the parent, whose
    // text would otherwise be printed twice.
    if (pid == 0) _exit(0);
    waitpid(pid, nullptr, 0);
    return pid;
}

}  // namespace support
