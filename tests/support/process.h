// Running programs for tests: another program, or this test program again
// for one child body (see CHILD_TEST below), with an environment of its own
// and its output kept.
#pragma once
#include <gtest/gtest.h>

#include <sys/types.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace support {

// Entries replace (or, with nullopt, remove) variables of this process's
// environment.
using Env = std::map<std::string, std::optional<std::string>>;

struct RunOptions {
    Env env;
    std::string dir;        // the current directory of the run; empty: this one
    bool asNobody = false;  // run as user and group 65534 (the suite runs as root)
    std::string input;      // file for standard input; empty: /dev/null
    // None of this program's desk (PM_*, USER_INI, DPATH) reaches the run:
    // it has a desk of its own, which `env` gives.
    bool ownDesk = false;
};

struct Ran {
    int exitCode = -1;  // 128 + signal when killed
    std::string out;
    std::string err;
    std::string Output() const { return out + err; }
};

Ran Run(const std::vector<std::string>& argv, const RunOptions& options = {});
// The same with only the environment changed.
Ran RunWithEnv(const std::vector<std::string>& argv, const Env& env);

// A program started in the background (a server, a program driven by the
// test while it runs), its output kept; stopped (SIGTERM, then SIGKILL)
// when this goes, unless it ended.
class Started {
public:
    explicit Started(const std::vector<std::string>& argv, const RunOptions& options = {});
    ~Started();
    Started(const Started&) = delete;
    Started& operator=(const Started&) = delete;

    bool Ok() const { return pid_ > 0; }  // it could be started
    pid_t Pid() const { return pid_; }    // to look at it in /proc while it runs
    bool Running();
    // The exit code (128 + signal when killed) once it ended within `ms`;
    // -1 while it still runs.
    int Wait(int ms);
    void Stop();
    std::string Out() const;
    std::string Err() const;

private:
    pid_t pid_ = -1;
    int exitCode_ = -1;
    std::string outPath_, errPath_;
};

// Runs the child body `name` ("Suite.Name") of this test program in a new
// process in "/", which makes a desk of its own; only the stand-in's
// variables in `env` reach it.  `asNobody` runs it as user 65534.
Ran RunChild(const std::string& name, const Env& env = {}, bool asNobody = false);
// Whether the run of a CHILD_TEST passed: exit 0 and its one test passed.
testing::AssertionResult ChildPassed(const Ran& run);
// True in a process started by RunChild.
bool InChild();
// A variable the parent handed to its child; empty when not set.
std::string ChildSetting(const char* name);

// A child body: gtest assertions that run only in a child, where the
// parent has set the configuration they need (PM_FAIL, another user...).
// It is no test of its own: the parent test that runs it and checks the
// outcome is what the test list shows.
using ChildTestBody = void (*)();
// A child program: prints what its parent checks and returns the exit code.
using ChildMain = int (*)();
bool RegisterChild(const char* name, const char* file, int line, ChildTestBody test, ChildMain main);

// Called by the test programs' main: in a child, registers the one body it
// was started for with gtest; returns the child program's exit code when it
// is a ChildMain, -1 otherwise.
int StartChild();

// The id of a process that has ended and been reaped: one that no longer
// runs, for tests of what a crashed process left.
pid_t EndedProcessId();

}  // namespace support

#define SUPPORT_CHILD_NAME(suite, name) suite##_##name##_Child

// CHILD_TEST(Suite, Name) { ...assertions... }
#define CHILD_TEST(suite, name)                                                                        \
    static void SUPPORT_CHILD_NAME(suite, name)();                                                     \
    [[maybe_unused]] static const bool SUPPORT_CHILD_NAME(suite, name##_registered) =                  \
        support::RegisterChild(#suite "." #name, __FILE__, __LINE__, &SUPPORT_CHILD_NAME(suite, name), \
                               nullptr);                                                               \
    static void SUPPORT_CHILD_NAME(suite, name)()

// CHILD_MAIN(Name) { ...; return exitCode; }
#define CHILD_MAIN(name)                                                                             \
    static int SUPPORT_CHILD_NAME(Main, name)();                                                     \
    [[maybe_unused]] static const bool SUPPORT_CHILD_NAME(Main, name##_registered) =                 \
        support::RegisterChild(#name, __FILE__, __LINE__, nullptr, &SUPPORT_CHILD_NAME(Main, name)); \
    static int SUPPORT_CHILD_NAME(Main, name)()
