// A desktop of its own for one reliability scenario: a work folder with the
// preference file, a profile, a session, a state folder for journals, all
// in a fresh folder the unprivileged user may reach, and ways to run the
// programs on it (plainly, as user 65534, or under strace).
#pragma once
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

namespace reliability {

struct Scene {
    std::string dir = support::TheDesk().NewFolder("scene");
    bool asNobody = false;
    support::Env env;

    Scene() {
        for (const char* sub : {"work", "session", "state", "home", "log"}) {
            std::filesystem::create_directories(Path(sub));
            chmod(Path(sub).c_str(), 0777);
        }
        // The session folder is used only when it is the user's alone.
        chmod(Path("session").c_str(), 0700);
        chmod(dir.c_str(), 0777);
        env = {{"PM_DISPLAY", "headless"},    {"PM_SESSION", Path("session")},
               {"USER_INI", Path("os2.ini")}, {"XDG_STATE_HOME", Path("state")},
               {"HOME", Path("home")},        {"DPATH", Path("work")},
               {"PM_TRACE", std::nullopt},    {"PM_SCRIPT", std::nullopt},
               {"PM_FAIL", std::nullopt},     {"PM_VERSION", std::nullopt}};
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
        support::RunOptions options = Options(script, "script");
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

    // PM_TRACE into log/trace; Boxes reads the message boxes back.
    void TraceTo() { env["PM_TRACE"] = Path("log/trace"); }
    std::vector<std::string> Boxes() const {
        return support::Trace(Path("log/trace")).Calls("WinMessageBox");
    }
    // What a run left in the state folder besides the save lock's file,
    // which stays for the next save.
    std::vector<std::string> StateLeft() const {
        std::vector<std::string> names = Names("state/varnek");
        std::erase(names, "preferences.lock");
        return names;
    }
    // The names in a folder of the scene, sorted: what a run left there.
    std::vector<std::string> Names(const std::string& folder) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(Path(folder)))
            names.push_back(entry.path().filename());
        std::sort(names.begin(), names.end());
        return names;
    }

    // Starts varnek in work/ without waiting, for runs that must overlap;
    // `name` names its script file, which must not be another run's.
    std::unique_ptr<support::Started> Start(const std::vector<std::string>& args, const std::string& script,
                                            const std::string& name) const {
        std::vector<std::string> argv = {VARNEK_BIN_DIR "/varnek"};
        argv.insert(argv.end(), args.begin(), args.end());
        return std::make_unique<support::Started>(argv, Options(script, name + ".script"));
    }

    // A run that may hang or balloon: stopped when it outlives `seconds` or
    // its memory passes `maxKb`, either of which is a fault of its own.
    struct Watched {
        int exitCode = -1;
        bool hung = false;
        long peakKb = 0;
        std::string out, err;
    };
    Watched RunWatched(const std::vector<std::string>& argv, const std::string& script = "", int seconds = 20,
                       long maxKb = 512 * 1024) const {
        Watched watched;
        support::Started run(argv, Options(script, "watched.script"));
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (run.Running()) {
            watched.peakKb = std::max(watched.peakKb, ResidentKb(run.Pid()));
            if (watched.peakKb > maxKb) break;
            if (std::chrono::steady_clock::now() > deadline) {
                watched.hung = true;
                break;
            }
            usleep(5000);
        }
        run.Stop();
        watched.exitCode = run.Wait(0);
        watched.out = run.Out();
        watched.err = run.Err();
        return watched;
    }

private:
    static long ResidentKb(pid_t pid) {
        std::ifstream status("/proc/" + std::to_string(pid) + "/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
        return 0;
    }

    // A run in work/ on this scene's environment, with `script` (none when
    // empty) written to the file `scriptFile`.
    support::RunOptions Options(const std::string& script, const std::string& scriptFile) const {
        support::RunOptions options;
        options.env = env;
        options.dir = Path("work");
        options.asNobody = asNobody;
        if (!script.empty()) {
            Write(scriptFile, script);
            options.env["PM_SCRIPT"] = Path(scriptFile);
        }
        return options;
    }
};

// strace options that do `what` ("signal=KILL", "error=EIO") at the n-th
// call of `syscalls` (one name, or several joined by commas).
inline std::vector<std::string> InjectAt(const std::string& syscalls, const std::string& what, int n) {
    return {"/usr/bin/strace",
            "-f",
            "-qq",
            "-o",
            "/dev/null",
            "-e",
            "trace=" + syscalls,
            "-e",
            "inject=" + syscalls + ":" + what + ":when=" + std::to_string(n)};
}

// Kills the program at the n-th call of `syscall`.
inline std::vector<std::string> KillAt(const std::string& syscall, int n) {
    return InjectAt(syscall, "signal=KILL", n);
}

// The same with another signal, sent as the n-th call of `syscall` begins.
inline std::vector<std::string> SignalAt(const std::string& syscall, int n, const std::string& signal) {
    return InjectAt(syscall, "signal=" + signal, n);
}

// The sample preference file the programs ship.
inline std::string SampleFile() { return support::ReadFile(VARNEK_SOURCE_DIR "/samples/varnek.ini"); }

constexpr int kKilled = 128 + 9;

}  // namespace reliability
