// Headless start-up as a whole process: build/varnek with the shipped
// sample file paints its first frame and exits on one key, against
// /bin/true; and the peak resident memory of a headless session with 255
// preferences that opens every dialog and the help window.
#include <cstdlib>
#include <string>

#include "paired.h"
#include "process.h"
#include "sample_file.h"

namespace {

namespace fs = std::filesystem;

// Restore, Save As, Delete and About, each closed again, then the program's
// help, then Exit.
const char kEveryWindow[] =
    "key ctrl+r\nkey esc\n"
    "key ctrl+a\nkey esc\n"
    "key ctrl+d\nkey esc\n"
    "key alt+h\nkey down\nkey enter\nkey esc\n"
    "key alt+h\nkey enter\nkey esc\n"
    "key f3\n";

}  // namespace

int main(int argc, char** argv) {
    int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    bench::Scratch sample;
    sample.Write("one-key", "key f3\n");
    fs::copy_file(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", sample.dir / "varnek.ini");
    bench::Child start = bench::ScriptedVarnek(sample, "one-key");
    bench::Child nothing{{"/bin/true"}, {}, ""};

    bool met = bench::ReportRatio(
        "headless start-up vs /bin/true",
        bench::RunPairs(
            pairs, [&] { return bench::RunChild(start); }, [&] { return bench::RunChild(nothing); }),
        "varnek", "/bin/true", 3.0);

    bench::Scratch full;
    full.Write("every-window", kEveryWindow);
    full.Write("varnek.ini", bench::FullFile());
    bench::Child everything = bench::ScriptedVarnek(full, "every-window");
    met &= bench::ReportPeak("every window: peak resident memory", everything, 8.0);
    return met ? 0 : 1;
}
