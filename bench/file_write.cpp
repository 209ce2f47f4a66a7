// Writing a 255-preference varnek.ini: format, new file, fsync, rename.
#include <benchmark/benchmark.h>

#include "file_desk.h"
#include "preffile.h"

static void BM_WriteFullFile(benchmark::State& state) {
    filebench::Desk desk;
    ReadPreferenceFile();
    if (preferenceList.count != 256) {
        state.SkipWithError("the file did not read as 255 preferences");
        return;
    }
    for (auto _ : state) {
        if (!WritePreferenceFile()) {
            state.SkipWithError("the write failed");
            return;
        }
    }
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)desk.file.size());
}
BENCHMARK(BM_WriteFullFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
