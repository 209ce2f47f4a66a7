// A headless scripted run that writes one screenshot of the 640x480
// desktop, against the same run without it: what a picture costs a script.
#include <cstdlib>
#include <string>

#include "paired.h"
#include "process.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    bench::Scratch scratch;
    fs::copy_file(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", scratch.dir / "varnek.ini");
    scratch.Write("plain", "key f3\n");
    scratch.Write("shot", "screenshot " + (scratch.dir / "shot.png").string() + "\nkey f3\n");
    const bench::Child shot = bench::ScriptedVarnek(scratch, "shot");
    const bench::Child plain = bench::ScriptedVarnek(scratch, "plain");
    const bool met = bench::ReportRatio(
        "run with a screenshot vs without",
        bench::RunPairs(
            pairs, [&] { return bench::RunChild(shot); }, [&] { return bench::RunChild(plain); }),
        "with", "without", 1.5);
    return met ? 0 : 1;
}
