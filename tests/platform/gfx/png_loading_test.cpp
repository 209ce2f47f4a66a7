// libpng is loaded at the first screenshot: a headless session or a
// command-line restore that takes none maps neither libpng nor zlib (the
// preloaded shim copies the run's own /proc/self/maps as it exits), one that
// takes a screenshot loads it and writes the picture, and one where libpng
// cannot be loaded says so and goes on.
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

// The run's maps, written by the shim beside work/.
std::string MapsOf(support::ProgramDesk& desk) { return desk.Read("maps"); }

void PreloadMapsShim(support::ProgramDesk& desk) {
    desk.Set("LD_PRELOAD", MAPS_SHIM);
    desk.Set("MAPS_OUT", desk.Path("maps"));
}

TEST(PngLoading, RunsWithoutAScreenshotMapNeitherLibpngNorZlib) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        std::string script;
    } cases[] = {
        {"command-line restore", {"Default"}, ""},
        {"headless session", {}, "key F3\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        support::ProgramDesk desk;
        desk.UseSamples();
        PreloadMapsShim(desk);
        const support::ProgramRun run = desk.Varnek(c.args, c.script);
        ASSERT_EQ(run.exitCode, 0) << run.Output();
        const std::string maps = MapsOf(desk);
        ASSERT_TRUE(Maps(maps, "libc.so")) << "the shim wrote the run's maps";
        EXPECT_FALSE(Maps(maps, "libpng")) << maps;
        EXPECT_FALSE(Maps(maps, "libz.so")) << maps;
    }
}

TEST(PngLoading, TheFirstScreenshotLoadsLibpng) {
    support::ProgramDesk desk;
    desk.UseSamples();
    PreloadMapsShim(desk);
    const std::string shot = desk.Path("shot.png");
    const support::ProgramRun run = desk.Varnek({}, "screenshot " + shot + "\nkey F3\n");
    ASSERT_EQ(run.exitCode, 0) << run.Output();
    EXPECT_TRUE(Maps(MapsOf(desk), "libpng16.so.16"));
    const auto picture = support::ReadPng(shot);
    ASSERT_TRUE(picture) << run.Output();
    EXPECT_GT(picture->width, 0);
}

#endif

// The library's file hidden under an empty one, in a mount namespace of the
// run's own: dlopen finds it but cannot load it, as with a broken install.
TEST(PngLoading, ScreenshotWithoutLibpngIsAClearErrorAndTheRunGoesOn) {
    Dl_info where{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(&png_access_version_number), &where), 0);
    const std::string library = where.dli_fname;
    support::ProgramDesk desk;
    desk.UseSamples();
    const std::string shot = desk.Path("shot.png");
    const support::ProgramRun probe = desk.Exec({"unshare", "--mount", "mount", "--bind", "/dev/null", library});
    if (probe.exitCode != 0) GTEST_SKIP() << "no mount namespace here: " << probe.Output();

    const support::ProgramRun run =
        desk.Exec({"unshare", "--mount", "sh", "-c", "mount --bind /dev/null \"$0\" && exec \"$1\"", library,
                   VARNEK_BIN_DIR "/varnek"},
                  "screenshot " + shot + "\nkey F3\n");
    EXPECT_EQ(run.exitCode, 0) << run.Output();
    const std::string expected = "pm: screenshot " + shot + ": cannot write \"" + shot + "\": libpng cannot be loaded (";
    EXPECT_EQ(run.err.rfind(expected, 0), 0u) << run.err;
    EXPECT_NE(run.err.find("); install the package libpng16-16\n"), std::string::npos) << run.err;
    EXPECT_FALSE(desk.Exists("shot.png"));
}

}  // namespace
