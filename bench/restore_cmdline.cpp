// `varnek "Preference 200"` as a whole process, headless: against the least
// program that does the same work (baseline_restore.c, checked to leave the
// same session store), against `cat` of the same 255-preference file, and
// against the same restore from a file that holds only that preference;
// and its peak resident memory.
#include <cstdlib>
#include <fstream>
#include <string>

#include "paired.h"
#include "process.h"
#include "sample_file.h"

namespace {

namespace fs = std::filesystem;

// A folder with its own session and profile holding `file` as varnek.ini.
struct RestoreDesk {
    bench::Scratch scratch;
    bench::Child restore;
    explicit RestoreDesk(const std::string& file) {
        scratch.Write("varnek.ini", file);
        std::string dir = scratch.dir.string();
        restore.argv = {std::string(VARNEK_BIN_DIR) + "/varnek", "preference 200"};
        restore.env = {"PM_DISPLAY=headless", "PM_SESSION=" + dir + "/session",
                       "USER_INI=" + dir + "/os2.ini", "HOME=" + dir};
        restore.dir = dir;
    }
};

// The baseline's restore in a desk of its own whose session starts as a
// copy of `model`'s.
bench::Child BaselineIn(const RestoreDesk& desk, const RestoreDesk& model) {
    const std::string dir = desk.scratch.dir.string();
    fs::copy(model.scratch.dir / "session", desk.scratch.dir / "session", fs::copy_options::recursive);
    return {{std::string(VARNEK_BENCH_DIR) + "/baseline_restore", dir + "/session", "varnek.ini",
             "preference 200"},
            {},
            dir};
}

std::string StoreOf(const RestoreDesk& desk) {
    std::ifstream in(desk.scratch.dir / "session" / "settings", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    RestoreDesk full(bench::FullFile());
    RestoreDesk one(bench::PreferenceSection(200));
    RestoreDesk least(bench::FullFile());
    bench::Child cat{{"/bin/cat", "varnek.ini"}, {}, full.scratch.dir.string()};

    bool met = true;
    auto restore = [&] { return bench::RunChild(full.restore); };
    // One restore makes the session; from the same store both must then
    // leave the same bytes.
    const bool started = restore();
    const bench::Child baseline = BaselineIn(least, full);
    if (!started || !restore() || !bench::RunChild(baseline) || StoreOf(full) != StoreOf(least)) {
        std::printf("restore vs the least program: FAILED: the two leave different session stores\n");
        return 1;
    }
    met &= bench::ReportRatio("restore from 255 vs least program",
                              bench::RunPairs(pairs, restore, [&] { return bench::RunChild(baseline); }),
                              "varnek", "baseline_restore", 1.3);
    met &= bench::ReportRatio("restore from 255 vs cat of the file",
                              bench::RunPairs(pairs, restore, [&] { return bench::RunChild(cat); }), "varnek",
                              "cat", 3.0);
    met &= bench::ReportRatio("restore from 255 vs from 1",
                              bench::RunPairs(pairs, restore, [&] { return bench::RunChild(one.restore); }),
                              "255 preferences", "1 preference", 1.15);

    met &= bench::ReportPeak("restore peak resident memory", full.restore, 5.0);
    return met ? 0 : 1;
}
