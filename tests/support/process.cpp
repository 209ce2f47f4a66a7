#include "support/process.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "support/desk.h"

extern char** environ;

namespace support {
namespace {

constexpr const char* kChildVariable = "VARNEK_TEST_CHILD";

struct ChildEntry {
    const char* file;
    int line;
    ChildTestBody test;
    ChildMain main;
};

std::map<std::string, ChildEntry>& Children() {
    static std::map<std::string, ChildEntry> children;
    return children;
}

std::vector<std::string> Environment(const Env& env, bool forChild) {
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        if (env.count(name)) continue;
        // A child makes a desk of its own from what the parent hands it.
        if (forChild && (name.rfind("PM_", 0) == 0 || name == "USER_INI" || name == "DPATH" ||
                         name == kChildVariable))
            continue;
        vars.push_back(v);
    }
    for (const auto& [name, value] : env)
        if (value) vars.push_back(name + "=" + *value);
    return vars;
}

Ran Spawn(std::vector<std::string> argv, const RunOptions& options, bool forChild) {
    static std::atomic<int> serial = 0;
    const std::string base = TheDesk().Scratch() + "/run" + std::to_string(++serial);
    const std::string outPath = base + ".out", errPath = base + ".err";
    if (options.asNobody)
        argv.insert(argv.begin(), {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"});
    std::vector<std::string> vars = Environment(options.env, forChild);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string input = options.input.empty() ? "/dev/null" : options.input;
    posix_spawn_file_actions_addopen(&actions, 0, input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!options.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.dir.c_str());
    std::vector<char*> args, envp;
    for (auto& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    for (auto& v : vars) envp.push_back(v.data());
    envp.push_back(nullptr);

    Ran ran;
    pid_t pid = 0;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data()) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        ran.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    } else {
        ran.err = "cannot start " + argv[0];
    }
    posix_spawn_file_actions_destroy(&actions);
    ran.out += ReadFile(outPath);
    ran.err += ReadFile(errPath);
    return ran;
}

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

Ran RunChild(const std::string& name, const Env& env, bool asNobody) {
    if (!Children().count(name)) {
        ADD_FAILURE() << "no child body " << name;
        return {};
    }
    RunOptions options;
    options.env = env;
    options.env[kChildVariable] = name;
    options.dir = "/";
    options.asNobody = asNobody;
    return Spawn({std::filesystem::read_symlink("/proc/self/exe")}, options, true);
}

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

bool RegisterChild(const char* name, const char* file, int line, ChildTestBody test, ChildMain main) {
    Children()[name] = ChildEntry{file, line, test, main};
    return true;
}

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
    GTEST_FLAG_SET(filter, name);
    return -1;
}

}  // namespace support
