// A headless scripted run that writes one screenshot of the 640x480
// desktop, against the same run without it: what a picture costs a script.
#include <cstdlib>
#include <string>

#include "paired.h"
#include "process.h"

namespace {

namespace fs = std::filesystem;

bench::Child Session(const bench::Scratch& scratch, const std::string& script) {
    const std::string dir = scratch.dir.string();
    return {{std::string(VARNEK_BIN_DIR) + "/varnek"},
            {"PM_DISPLAY=headless", "PM_SCRIPT=" + dir + "/" + script, "PM_SESSION=" + dir + "/session",
             "USER_INI=" + dir + "/os2.ini", "HOME=" + dir},
            dir};
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    bench::Scratch scratch;
    fs::copy_file(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", scratch.dir / "varnek.ini");
    scratch.Write("plain", "key f3\n");
    scratch.Write("shot", "screenshot " + (scratch.dir / "shot.png").string() + "\nkey f3\n");
    const bench::Child shot = Session(scratch, "shot");
    const bench::Child plain = Session(scratch, "plain");
    const bool met = bench::ReportRatio(
        "run with a screenshot vs without",
        bench::RunPairs(
            pairs, [&] { return bench::RunChild(shot); }, [&] { return bench::RunChild(plain); }),
        "with", "without", 1.5);
    return met ? 0 : 1;
}
