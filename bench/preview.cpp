// Pictures of schemes: one `pmdesk preview` against a headless start-up of
// pmdesk that does no work of its own (`pmdesk show`, which reads the same
// session), each a whole process.
#include <cstdlib>
#include <string>

#include "paired.h"
#include "process.h"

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
    const bench::Child preview = Pmdesk(scratch, {"preview", "-o", (scratch.dir / "one.png").string()});
    const bench::Child start = Pmdesk(scratch, {"show"});
    // The session is made once, before either side is measured.
    if (!bench::RunChild(start)) return 1;

    const bool met = bench::ReportRatio("preview vs pmdesk start-up", bench::RunPairs(pairs, [&] {
                                            return bench::RunChild(preview);
                                        }, [&] { return bench::RunChild(start); }),
                                        "preview", "pmdesk show", 2.0);
    return met ? 0 : 1;
}
