// A desktop of its own for one reliability scenario: a work folder with the
// preference file, a profile, a session, a state folder for journals, all
// in a fresh folder the unprivileged user may reach, and ways to run the
// programs on it (plainly, as user 65534, or under strace).
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"

extern "C" char** environ;

namespace reliability {

struct Scene {
    std::string dir = support::TheDesk().NewFolder("scene");
    bool asNobody = false;
    support::Env env;

    Scene() {
        for (const char* sub : {"work", "session", "state", "home"}) {
            std::filesystem::create_directories(Path(sub));
            chmod(Path(sub).c_str(), 0777);
        }
        chmod(dir.c_str(), 0777);
        env = {{"PM_DISPLAY", "headless"},      {"PM_SESSION", Path("session")},
               {"USER_INI", Path("os2.ini")},   {"XDG_STATE_HOME", Path("state")},
               {"HOME", Path("home")},          {"DPATH", Path("work")},
               {"PM_TRACE", std::nullopt},      {"PM_SCRIPT", std::nullopt},
               {"PM_FAIL", std::nullopt},       {"PM_VERSION", std::nullopt}};
    }

    std::string Path(const std::string& relative) const { return dir + "/" + relative; }
    std::string Read(const std::string& relative) const { return support::ReadFile(Path(relative)); }
    void Write(const std::string& relative, const std::string& bytes) const {
        support::WriteFile(Path(relative), bytes);
        chmod(Path(relative).c_str(), 0666);
    }
    // The session folder handed to user 65534, who then owns the session.
    void SessionForNobody() const {
        if (chown(Path("session").c_str(), 65534, 65534) != 0) ADD_FAILURE() << "chown session";
        chmod(Path("session").c_str(), 0700);
    }

    // Runs `argv` in work/ with `script` as PM_SCRIPT (none when empty);
    // `prefix` goes before the program (strace and its options).
    support::Ran Run(std::vector<std::string> argv, const std::string& script = "",
                     const std::vector<std::string>& prefix = {}) const {
        support::RunOptions options;
        options.env = env;
        options.dir = Path("work");
        options.asNobody = asNobody;
        if (!script.empty()) {
            Write("script", script);
            options.env["PM_SCRIPT"] = Path("script");
        }
        // The leak checker cannot run under ptrace: it would end a traced
        // sanitizer build's every run with an error of its own.
        if (!prefix.empty()) options.env["ASAN_OPTIONS"] = "detect_leaks=0";
        argv.insert(argv.begin(), prefix.begin(), prefix.end());
        return support::Run(argv, options);
    }
    support::Ran Varnek(const std::vector<std::string>& args, const std::string& script = "",
                        const std::vector<std::string>& prefix = {}) const {
        std::vector<std::string> argv = {VARNEK_BIN_DIR "/varnek"};
        argv.insert(argv.end(), args.begin(), args.end());
        return Run(argv, script, prefix);
    }
    support::Ran Pmdesk(const std::string& command) const { return Run({VARNEK_BIN_DIR "/pmdesk", command}); }

    // Starts varnek in work/ without waiting, its stderr into `errFile`,
    // for runs that must overlap; Finish waits for it.
    pid_t Start(const std::vector<std::string>& args, const std::string& script,
                const std::string& errFile) const {
        std::vector<std::string> vars;
        for (char** e = environ; *e; ++e) {
            const std::string v = *e;
            if (!env.count(v.substr(0, v.find('=')))) vars.push_back(v);
        }
        for (const auto& [name, value] : env)
            if (value) vars.push_back(name + "=" + *value);
        if (!script.empty()) {
            Write(errFile + ".script", script);
            vars.push_back("PM_SCRIPT=" + Path(errFile + ".script"));
        }
        std::vector<std::string> argv = {VARNEK_BIN_DIR "/varnek"};
        argv.insert(argv.end(), args.begin(), args.end());
        std::vector<char*> argp, envp;
        for (std::string& a : argv) argp.push_back(a.data());
        for (std::string& v : vars) envp.push_back(v.data());
        argp.push_back(nullptr);
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, Path(errFile).c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addchdir_np(&actions, Path("work").c_str());
        pid_t pid = -1;
        if (posix_spawn(&pid, argp[0], &actions, nullptr, argp.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        return pid;
    }
    static int Finish(pid_t pid) {
        int status = 0;
        if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    }
};

// strace options that kill the program at the n-th call of `syscall`.
inline std::vector<std::string> KillAt(const std::string& syscall, int n) {
    return {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + syscall,
            "-e", "inject=" + syscall + ":signal=KILL:when=" + std::to_string(n)};
}

// The same with another signal, sent as the n-th call of `syscall` begins.
inline std::vector<std::string> SignalAt(const std::string& syscall, int n, const std::string& signal) {
    return {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + syscall,
            "-e", "inject=" + syscall + ":signal=" + signal + ":when=" + std::to_string(n)};
}

constexpr int kKilled = 128 + 9;

}  // namespace reliability
