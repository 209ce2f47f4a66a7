// Whole-process runs for the benchmarks: a scratch folder that goes away
// with the benchmark, a child started in it with an environment of its own,
// and the child's peak resident memory as the child itself reached it.
#pragma once
#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "paired.h"

namespace bench {

namespace fs = std::filesystem;

// A folder under /tmp for one benchmark, removed with everything in it.
struct Scratch {
    fs::path dir;
    Scratch() {
        char pattern[] = "/tmp/varnek-bench-XXXXXX";
        if (!mkdtemp(pattern)) {
            std::perror("mkdtemp");
            std::exit(1);
        }
        dir = pattern;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    fs::path Write(const std::string& name, const std::string& text) const {
        fs::path path = dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
};

// A program to run: argv[0] is the program's path.  It starts in `dir`
// with exactly `env` as its environment and its output thrown away.
struct Child {
    std::vector<std::string> argv;
    std::vector<std::string> env;
    std::string dir;
    std::string input = "/dev/null";  // its standard input
};

inline std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// build/varnek headless in the scratch folder, with a session and a
// profile of its own there, driven by the input script `script` in it.
inline Child ScriptedVarnek(const Scratch& scratch, const std::string& script) {
    const std::string dir = scratch.dir.string();
    return {{std::string(VARNEK_BIN_DIR) + "/varnek"},
            {"PM_DISPLAY=headless", "PM_SCRIPT=" + dir + "/" + script, "PM_SESSION=" + dir + "/session",
             "USER_INI=" + dir + "/os2.ini", "HOME=" + dir},
            dir};
}

// Starts the child and waits for it; true when it exited with 0.
inline bool RunChild(Child child) {
    std::vector<char*> argv = Pointers(child.argv);
    std::vector<char*> envp = Pointers(child.env);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!child.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.dir.c_str());
    posix_spawn_file_actions_addopen(&actions, 0, child.input.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid;
    int started = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (started != 0) return false;
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return false;
    }
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// The child's peak resident memory in KB, or -1 when it failed.  The child
// is started by the small probe program next to the benchmarks: a process
// started straight from this one would count this process's own size into
// the figure, since the kernel keeps the peak of the memory a process had
// before it replaced itself with the new program.
inline long PeakResidentKb(Child child) {
    fs::path report = fs::temp_directory_path() / ("varnek-peak-" + std::to_string(getpid()));
    child.argv.insert(child.argv.begin(), {std::string(VARNEK_BENCH_DIR) + "/peak_rss", report.string()});
    if (!RunChild(child)) return -1;
    long kb = -1;
    std::ifstream(report) >> kb;
    std::error_code ec;
    fs::remove(report, ec);
    return kb;
}

// The child's peak over `runs` runs, /bin/true's beside it as the floor any
// process has; false when the target is missed or a run failed.
inline bool ReportPeak(const char* figure, const Child& child, double targetMB, int runs = 11) {
    std::vector<double> peaks, floors;
    for (int i = 0; i < runs; ++i) {
        peaks.push_back(PeakResidentKb(child) / 1024.0);
        floors.push_back(PeakResidentKb({{"/bin/true"}, {}, ""}) / 1024.0);
    }
    Spread peak = SpreadOf(peaks);
    if (peak.min < 0) {
        std::printf("%-38s FAILED: a run did not complete as it should\n", figure);
        return false;
    }
    bool met = ReportFigure(figure, peak, "MB", "<", targetMB);
    std::printf("    %d runs; /bin/true beside it: %.2f MB\n", runs, SpreadOf(floors).median);
    return met;
}

}  // namespace bench
