// Screenshots are compressed by the stand-in itself: no run maps libpng or
// zlib (the preloaded shim copies the run's own /proc/self/maps as it
// exits), a run that takes a screenshot included, and a screenshot is
// written even where those libraries cannot be loaded at all.
#include <dlfcn.h>
#include <png.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_desk.h"
#include "support/screenshot.h"

namespace {

#ifndef VARNEK_SANITIZE  // the sanitizer runtime must be the first library: no preloading

bool Maps(const std::string& maps, const char* library) { return maps.find(library) != std::string::npos; }

TEST(ScreenshotLibraries, NoRunMapsLibpngOrZlib) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        bool screenshot;
    } cases[] = {
        {"command-line restore", {"Default"}, false},
        {"headless session", {}, false},
        {"session with a screenshot", {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::ProgramDesk desk;
        desk.UseSamples();
        desk.Set("LD_PRELOAD", MAPS_SHIM);
        desk.Set("MAPS_OUT", desk.Path("maps"));
        const std::string shot = desk.Path("shot.png");
        std::string script = c.args.empty() ? "key F3\n" : "";
        if (c.screenshot) script = "screenshot " + shot + "\n" + script;
        const support::ProgramRun run = desk.Varnek(c.args, script);
        ASSERT_EQ(run.exitCode, 0) << run.Output();
        const std::string maps = desk.Read("maps");
        ASSERT_TRUE(Maps(maps, "libc.so")) << "the shim wrote the run's maps";
        EXPECT_FALSE(Maps(maps, "libpng")) << maps;
        EXPECT_FALSE(Maps(maps, "libz.so")) << maps;
        if (c.screenshot) {
            EXPECT_TRUE(support::ReadPng(shot)) << run.Output();
        }
    }
}

#endif

// Both libraries' files hidden under an empty one, in a mount namespace of
// the run's own, as on a machine that lacks them.
TEST(ScreenshotLibraries, AScreenshotNeedsNeitherLibpngNorZlib) {
    std::vector<std::string> hidden;
    for (void* symbol :
         {reinterpret_cast<void*>(&png_access_version_number), dlsym(RTLD_DEFAULT, "zlibVersion")}) {
        Dl_info where{};
        ASSERT_NE(dladdr(symbol, &where), 0);
        hidden.emplace_back(where.dli_fname);
    }
    support::ProgramDesk desk;
    desk.UseSamples();
    const std::string shot = desk.Path("shot.png");
    const support::ProgramRun probe =
        desk.Exec({"unshare", "--mount", "mount", "--bind", "/dev/null", hidden[0]});
    if (probe.exitCode != 0) GTEST_SKIP() << "no mount namespace here: " << probe.Output();

    const support::ProgramRun run =
        desk.Exec({"unshare", "--mount", "sh", "-c",
                   "mount --bind /dev/null \"$0\" && mount --bind /dev/null \"$1\" && exec \"$2\"", hidden[0],
                   hidden[1], VARNEK_BIN_DIR "/varnek"},
                  "screenshot " + shot + "\nkey F3\n");
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_EQ(run.err, "");
    const auto picture = support::ReadPng(shot);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, 640);
}

}  // namespace
