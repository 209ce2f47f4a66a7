// Headless start-up to exit: build/varnek with a script of `key alt+f4`, as
// a whole process, timed from spawn to exit, with its peak resident memory.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Scratch {
    fs::path dir;
    Scratch() {
        char pattern[] = "/tmp/varnek-bench-XXXXXX";
        dir = mkdtemp(pattern);
        std::ofstream(dir / "script") << "key alt+f4\n";
    }
    ~Scratch() { fs::remove_all(dir); }
};

void BM_StartupToExit(benchmark::State& state) {
    Scratch scratch;
    std::vector<std::string> env = {
        "PM_DISPLAY=headless", "PM_SCRIPT=" + (scratch.dir / "script").string(),
        "PM_SESSION=" + (scratch.dir / "session").string(),
        "USER_INI=" + (scratch.dir / "os2.ini").string(), "HOME=" + scratch.dir.string()};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = std::string(VARNEK_BIN_DIR) + "/varnek";
    char* argv[] = {program.data(), nullptr};
    long peakKb = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("cannot start build/varnek");
            return;
        }
        int status = 0;
        rusage usage{};
        wait4(pid, &status, 0, &usage);
        auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
        state.SetIterationTime(seconds.count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("build/varnek did not exit with 0");
            return;
        }
        peakKb = std::max(peakKb, usage.ru_maxrss);
    }
    state.counters["peak_rss_MB"] = static_cast<double>(peakKb) / 1024.0;
}

}  // namespace

BENCHMARK(BM_StartupToExit)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(50)
    ->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK_MAIN();
