// `varnek "Preference 200"` from a 255-preference file, as a whole process:
// spawn to exit, headless.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "file_desk.h"

static void BM_RestoreFromCommandLine(benchmark::State& state) {
    char pattern[] = "/tmp/varnek-bench-XXXXXX";
    std::filesystem::path dir = mkdtemp(pattern);
    std::ofstream(dir / "varnek.ini", std::ios::binary) << filebench::FullFile();
    std::vector<std::string> env = {"PM_DISPLAY=headless", "PM_SESSION=" + (dir / "session").string(),
                                    "USER_INI=" + (dir / "os2.ini").string(), "HOME=" + dir.string()};
    std::vector<char*> envp;
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = std::string(VARNEK_BIN_DIR) + "/varnek";
    std::string name = "preference 200";
    char* argv[] = {program.data(), name.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());

    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        pid_t pid;
        if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, envp.data()) != 0) {
            state.SkipWithError("cannot start build/varnek");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("build/varnek did not exit with 0");
            break;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(BM_RestoreFromCommandLine)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(40)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
