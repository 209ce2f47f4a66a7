// Pictures of schemes, each figure against a baseline run beside it:
// one `pmdesk preview` of a shipped sample against a headless start-up of
// pmdesk that does no work of its own (`pmdesk show`, which reads the
// session), and a gallery of 255 preferences, one process, against 255
// previews of the same preferences run one by one.
#include <cstdlib>
#include <string>

#include "paired.h"
#include "process.h"
#include "sample_file.h"

namespace {

bench::Child Pmdesk(const bench::Scratch& scratch, std::vector<std::string> args) {
    const std::string dir = scratch.dir.string();
    args.insert(args.begin(), std::string(VARNEK_BIN_DIR) + "/pmdesk");
    return {args,
            {"PM_DISPLAY=headless", "PM_SESSION=" + dir + "/session", "USER_INI=" + dir + "/os2.ini",
             "HOME=" + dir},
            dir};
}

}  // namespace

int main(int argc, char** argv) {
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    bench::Scratch scratch;
    const std::string full = scratch.Write("full.ini", bench::FullFile()).string();
    const std::string out = (scratch.dir / "out").string();
    const bench::Child preview = Pmdesk(
        scratch,
        {"preview", "--file", VARNEK_SOURCE_DIR "/samples/varnek.ini", "Night Work", "-o", out + ".png"});
    const bench::Child start = Pmdesk(scratch, {"show"});
    // The session is made once, before either side is measured.
    if (!bench::RunChild(start)) return 1;
    bool met = bench::ReportRatio(
        "preview vs pmdesk start-up",
        bench::RunPairs(
            pairs, [&] { return bench::RunChild(preview); }, [&] { return bench::RunChild(start); }),
        "preview", "pmdesk show", 2.0);

    std::vector<bench::Child> oneByOne;
    for (int i = 1; i <= 255; ++i)
        oneByOne.push_back(Pmdesk(scratch, {"preview", "--file", full, "Preference " + std::to_string(i),
                                            "-o", out + "-" + std::to_string(i) + ".png"}));
    const bench::Child gallery = Pmdesk(scratch, {"gallery", full, "-o", out});
    // Each side is 255 pictures: a few pairs say enough.
    const int galleryPairs = std::max(3, pairs / 8);
    met &= bench::ReportRatio("gallery of 255 vs 255 previews",
                              bench::RunPairs(
                                  galleryPairs, [&] { return bench::RunChild(gallery); },
                                  [&] {
                                      for (const bench::Child& one : oneByOne)
                                          if (!bench::RunChild(one)) return false;
                                      return true;
                                  },
                                  1),
                              "gallery", "255 previews", 0.5);
    return met ? 0 : 1;
}
