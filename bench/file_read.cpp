// Reading a 255-preference varnek.ini, search included.
#include <benchmark/benchmark.h>

#include "file_desk.h"
#include "preffile.h"

static void BM_ReadFullFile(benchmark::State& state) {
    filebench::Desk desk;
    for (auto _ : state) {
        ReadPreferenceFile();
        benchmark::DoNotOptimize(preferenceList.count);
    }
    if (preferenceList.count != 256) state.SkipWithError("the file did not read as 255 preferences");
    state.SetBytesProcessed((int64_t)state.iterations() * (int64_t)desk.file.size());
}
BENCHMARK(BM_ReadFullFile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
