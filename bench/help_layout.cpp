// Laying out the longest help text, and repainting the whole help window.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <fstream>
#include <string>

#include "appstate.h"
#include "help.h"
#include "layout.h"
#include "pm.h"

namespace {

const USHORT kLongestTopic = 513;

// The stand-in in this process, headless, with a help window open on 513.
void OpenDesk() {
    static bool open = false;
    if (open) return;
    open = true;
    char pattern[] = "/tmp/varnek-bench-help-XXXXXX";
    std::string dir = mkdtemp(pattern);
    std::ofstream(dir + "/script") << "# no input\n";
    setenv("PM_DISPLAY", "headless", 1);
    setenv("USER_INI", (dir + "/os2.ini").c_str(), 1);
    setenv("PM_SESSION", dir.c_str(), 1);
    setenv("PM_SCRIPT", (dir + "/script").c_str(), 1);
    unsetenv("PM_TRACE");
    unsetenv("PM_FAIL");
    HAB anchor = WinInitialize(0);
    HMQ queue = WinCreateMsgQueue(anchor, 0);
    InstallHelp(anchor, queue);
    ShowHelp(kLongestTopic);
}

void BM_WrapLongestTopic(benchmark::State& state) {
    OpenDesk();
    HelpLine lines[HELP_LINE_LIMIT];
    SHORT count = 0;
    for (auto _ : state) {
        WrapHelpText(appState.topicText, appState.topicTextSize, helpLayout.wrapWidth, helpLayout.charWidths,
                     lines, &count);
        benchmark::DoNotOptimize(count);
    }
    state.counters["lines"] = count;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * appState.topicTextSize);
}
BENCHMARK(BM_WrapLongestTopic);

void BM_RepaintHelpWindow(benchmark::State& state) {
    OpenDesk();
    for (auto _ : state) {
        WinInvalidateRect(appState.helpClientWindow, NULL, FALSE);
        WinUpdateWindow(appState.helpClientWindow);
    }
    state.counters["lines"] = helpLayout.clientHeight / helpLayout.lineHeight;
}
BENCHMARK(BM_RepaintHelpWindow);

}  // namespace

BENCHMARK_MAIN();
