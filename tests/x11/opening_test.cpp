// The X window opens only when something shows: a command-line restore maps
// no X window, takes no focus and loads neither an X library nor libpng and
// zlib; a not-found notice opens it; an unreachable display is one line and exit 2.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

#include <unistd.h>

#include "x_session.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

class Opening : public xtest::XTest {
protected:
    Opening() : XTest({"xdotool", "xev"}, false) {}
};

// The run's environment that makes the shim write the maps beside work/.
std::map<std::string, std::string> WithMaps() {
#ifdef VARNEK_SANITIZE
    return {};  // the sanitizer runtime must be the first library: no preloading
#else
    return {{"LD_PRELOAD", MAPS_SHIM}, {"MAPS_OUT", "../maps"}};
#endif
}

TEST_F(Opening, CommandLineRestoreMapsNothingAndLeavesTheFocus) {
    const std::string focusBefore = server().Shell("xdotool getwindowfocus");
    // xev tells of every window made or mapped on the screen.
    char events[] = "/tmp/varnek-x11-events-XXXXXX";
    close(mkstemp(events));
    const std::string xev =
        server().Shell("sh -c 'xev -root -event substructure >" + std::string(events) + " 2>&1 & echo $!'");
    server().Shell("sleep 0.3");
    xtest::Program restore(server(), {"Default"}, WithMaps());
    EXPECT_EQ(restore.Wait(10000), 0) << restore.Err();
    EXPECT_EQ(restore.Count("WinSetSysColors("), 1) << "the preference was restored";
    EXPECT_EQ(restore.Count("WinShowWindow("), 0);
#ifndef VARNEK_SANITIZE
    const std::string maps = ReadFile(restore.Path("maps"));
    ASSERT_FALSE(maps.empty()) << "the shim wrote the process's maps";
    // Nor the maths library: the programs round and take roots themselves.
    for (const char* library : {"libX11", "libxcb", "pm-window.so", "libpng", "libz.so", "libm.so"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " was mapped";
#endif
    server().Shell("sleep 0.2; kill " + xev);
    const std::string seen = ReadFile(events);
    std::remove(events);
    EXPECT_EQ(seen.find("CreateNotify"), std::string::npos) << seen;
    EXPECT_EQ(seen.find("MapNotify"), std::string::npos) << seen;
    EXPECT_EQ(server().Shell("xdotool getwindowfocus"), focusBefore);
}

TEST_F(Opening, TheWindowOpensWithWhatFirstShowsAndLoadsXThen) {
#ifndef VARNEK_SANITIZE
    // The other side of the maps check: a run that shows its window maps both.
    xtest::Program shown(server(), {}, WithMaps());
    ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << shown.Err();
    ExitWithF3(shown);
    const std::string maps = ReadFile(shown.Path("maps"));
    EXPECT_NE(maps.find("libX11"), std::string::npos);
    EXPECT_NE(maps.find("pm-window.so"), std::string::npos);
    // The window is drawn with Xlib alone: no toolkit and its audio and
    // Wayland stacks come with it.
    for (const char* library : {"libSDL2", "libpulse", "libasound", "libwayland"})
        EXPECT_EQ(maps.find(library), std::string::npos) << library << " was mapped";
#endif
}

TEST_F(Opening, TheWindowBringsNoSecondCxxRuntime) {
#if !defined(VARNEK_SANITIZE) && VARNEK_STATIC_CXX_RUNTIME
    // The programs carry the C++ runtime in them, and so does the window
    // module: no shared one is loaded beside it, not by the module, not
    // by X.
    for (const char* program : {"varnek", "pmcontrol"}) {
        SCOPED_TRACE(program);
        xtest::Program varnek(server(), {}, WithMaps());
        ASSERT_FALSE(xtest::VarnekWindow(server()).empty()) << varnek.Err();
        if (std::string(program) == "varnek") {
            ExitWithF3(varnek);
            const std::string maps = ReadFile(varnek.Path("maps"));
            ASSERT_NE(maps.find("pm-window.so"), std::string::npos) << "the window opened";
            EXPECT_EQ(maps.find("libstdc++"), std::string::npos) << maps;
            continue;
        }
        std::map<std::string, std::string> env = WithMaps();
        env["MAPS_OUT"] = "../pmcontrol-maps";
        xtest::Program panel(varnek, program, {}, env);
        const std::string window = xtest::ProgramWindow(server(), program);
        ASSERT_FALSE(window.empty()) << panel.Err();
        server().Shell("xdotool key alt+F4");
        EXPECT_EQ(panel.Wait(10000), 0) << panel.Err();
        const std::string maps = ReadFile(varnek.Path("pmcontrol-maps"));
        ASSERT_NE(maps.find("pm-window.so"), std::string::npos) << "the window opened";
        EXPECT_EQ(maps.find("libstdc++"), std::string::npos) << maps;
        ExitWithF3(varnek);
    }
#else
    GTEST_SKIP() << "the runtime is shared in this build";
#endif
}

TEST_F(Opening, NotFoundNoticeOpensTheWindowToShowItsBox) {
    xtest::Program run(server(), {"No Such Preference"});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    EXPECT_EQ(run.Count("WinShowWindow("), 0)
        << "the window opened for the box, before the main window showed";
    server().Shell("xdotool key Return");
    ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinShowWindow(") == 1; })) << run.Err();
    const auto trace = run.Trace();
    const auto box = std::find_if(trace.begin(), trace.end(), [](const std::string& l) {
        return l.rfind("WinMessageBox(", 0) == 0 && l.find("No Such Preference") != std::string::npos;
    });
    EXPECT_NE(box, trace.end()) << "the box named the preference";
    ExitWithF3(run);
}

TEST(UnreachableDisplay, IsOneLineNamingDisplayAndExitTwo) {
    std::string missing;
    if (xtest::Missing({}, &missing)) GTEST_SKIP() << missing << " is not installed";
    // A number far above those servers pick for themselves: nothing listens there.
    const std::string gone = ":59123";
    xtest::Program run(gone, {});
    EXPECT_EQ(run.Wait(10000), 2);
    const std::string err = run.Err();
    EXPECT_EQ(err.rfind("varnek: cannot open the window on DISPLAY=\"" + gone + "\": no X server at ", 0), 0u)
        << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

}  // namespace
