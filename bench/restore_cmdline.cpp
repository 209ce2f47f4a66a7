// `varnek "Preference 200"` as a whole process, headless: against `cat` of
// the same 255-preference file, and against the same restore from a file
// that holds only that preference; and its peak resident memory.
#include <cstdlib>
#include <string>

#include "paired.h"
#include "process.h"
#include "sample_file.h"

namespace {

// A folder with its own session and profile holding `file` as varnek.ini.
struct RestoreDesk {
    bench::Scratch scratch;
    bench::Child restore;
    explicit RestoreDesk(const std::string& file) {
        scratch.Write("varnek.ini", file);
        std::string dir = scratch.dir.string();
        restore.argv = {std::string(VARNEK_BIN_DIR) + "/varnek", "preference 200"};
        restore.env = {"PM_DISPLAY=headless", "PM_SESSION=" + dir + "/session", "USER_INI=" + dir + "/os2.ini",
                       "HOME=" + dir};
        restore.dir = dir;
    }
};

}  // namespace

int main(int argc, char** argv) {
    int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    RestoreDesk full(bench::FullFile());
    RestoreDesk one(bench::PreferenceSection(200));
    bench::Child cat{{"/bin/cat", "varnek.ini"}, {}, full.scratch.dir.string()};

    bool met = true;
    auto restore = [&] { return bench::RunChild(full.restore); };
    met &= bench::ReportRatio("restore from 255 vs cat of the file", bench::RunPairs(pairs, restore, [&] {
                                  return bench::RunChild(cat);
                              }),
                              "varnek", "cat", 3.0);
    met &= bench::ReportRatio("restore from 255 vs from 1", bench::RunPairs(pairs, restore, [&] {
                                  return bench::RunChild(one.restore);
                              }),
                              "255 preferences", "1 preference", 1.5);

    met &= bench::ReportPeak("restore peak resident memory", full.restore, 5.0);
    return met ? 0 : 1;
}
