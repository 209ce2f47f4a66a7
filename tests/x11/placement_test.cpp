// Where the X window opens and how big: the window manager places it (no
// position asked for), the start-up zoom fits the screen with the frame's
// title bar on it, and each program starts at the size its last run left.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/desk.h"
#include "x_session.h"

namespace {

namespace fs = std::filesystem;

// Where a window's frame lies on the screen: the window's own place and
// size from xwininfo, widened by what the window manager's frame adds.
struct Box {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};

int Field(const std::string& text, const std::string& name) {
    const std::size_t at = text.find(name);
    return at == std::string::npos ? -1000000 : std::stoi(text.substr(at + name.size()));
}

Box FrameOf(const xtest::XServer& server, const std::string& window) {
    const std::string info = server.Shell("xwininfo -id " + window);
    Box b;
    b.x0 = Field(info, "Absolute upper-left X:");
    b.y0 = Field(info, "Absolute upper-left Y:");
    b.x1 = b.x0 + Field(info, "Width:");
    b.y1 = b.y0 + Field(info, "Height:");
    // _NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom
    std::istringstream extents(
        server.Shell("xprop -id " + window + " _NET_FRAME_EXTENTS | cut -d= -f2 | tr , ' '"));
    int left = 0, right = 0, top = 0, bottom = 0;
    if (extents >> left >> right >> top >> bottom) {
        b.x0 -= left;
        b.x1 += right;
        b.y0 -= top;
        b.y1 += bottom;
    }
    return b;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A screen wide enough for openbox's smart placement to find room beside
// a 640 x 480 window it has centred.
class Placement : public xtest::XTest {
protected:
    Placement() : XTest({"xdotool", "xprop", "xwininfo"}, true, "2048x1024x24") {}
};

TEST_F(Placement, TheWindowManagerPlacesVarnekAndTheControlPanelApart) {
    xtest::Program varnek(server(), {}, {{"PM_ZOOM", "1"}});
    const std::string first = xtest::VarnekWindow(server());
    ASSERT_FALSE(first.empty()) << varnek.Err();
    xtest::Program panel(varnek, "pmcontrol", {}, {{"PM_ZOOM", "1"}});
    const std::string second = xtest::ProgramWindow(server(), "pmcontrol");
    ASSERT_FALSE(second.empty()) << panel.Err();
    for (const std::string& window : {first, second}) {
        const std::string hints = server().Shell("xprop -id " + window + " WM_NORMAL_HINTS");
        EXPECT_NE(hints.find("minimum size"), std::string::npos) << hints;
        EXPECT_EQ(hints.find("location"), std::string::npos) << "no position asked for:\n" << hints;
    }
    const Box a = FrameOf(server(), first), b = FrameOf(server(), second);
    EXPECT_FALSE(a.Overlaps(b)) << a.x0 << "," << a.y0 << "-" << a.x1 << "," << a.y1 << " and " << b.x0 << ","
                                << b.y0 << "-" << b.x1 << "," << b.y1;
    server().Shell("xdotool windowactivate --sync " + second + " key alt+F4");
    EXPECT_EQ(panel.Wait(10000), 0) << panel.Err();
    server().Shell("xdotool windowactivate --sync " + first);
    ExitWithF3(varnek);
}

// PM_ZOOM=3 on a 1600 x 1000 screen: 1920 x 1440 would not fit.
class ZoomTooLarge : public xtest::XTest {
protected:
    explicit ZoomTooLarge(bool manager = true)
        : XTest({"xdotool", "xprop", "xwininfo"}, manager, "1600x1000x24") {}
};

class ZoomTooLargeUnmanaged : public ZoomTooLarge {
protected:
    ZoomTooLargeUnmanaged() : ZoomTooLarge(false) {}
};

TEST_F(ZoomTooLarge, IsReducedToFitWithOneLineAndTheTitleBarOnTheScreen) {
    xtest::Program run(server(), {}, {{"PM_ZOOM", "3"}});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    EXPECT_EQ(server().WindowSize(window), std::make_pair(1280, 960));
    const Box frame = FrameOf(server(), window);
    EXPECT_GE(frame.x0, 0);
    EXPECT_GE(frame.y0, 0) << "the title bar is on the screen";
    EXPECT_LE(frame.x1, 1600);
    EXPECT_LE(frame.y1, 1000);
    ExitWithF3(run);
    EXPECT_EQ(run.Err(), "varnek: PM_ZOOM=3 does not fit the screen; zoom 2 is used\n");
}

TEST_F(ZoomTooLargeUnmanaged, OpensWhollyOnTheScreenWithNoWindowManager) {
    xtest::Program run(server(), {}, {{"PM_ZOOM", "3"}});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    const Box frame = FrameOf(server(), window);
    EXPECT_GE(frame.x0, 0);
    EXPECT_GE(frame.y0, 0);
    EXPECT_LE(frame.x1, 1600);
    EXPECT_LE(frame.y1, 1000);
    ExitWithF3(run);
}

class RememberedSize : public xtest::XTest {
protected:
    RememberedSize() : XTest({"xdotool"}, false) {}
};

TEST_F(RememberedSize, EachRunStartsAtTheSizeTheLastLeftUnlessPmZoomIsGiven) {
    const std::string state = support::TheDesk().NewFolder("kept-state");
    const std::string file = state + "/varnek/varnek.window";
    auto startedAt = [&](const std::map<std::string, std::string>& extra, const std::string& resizeTo) {
        std::map<std::string, std::string> env = {{"XDG_STATE_HOME", state}};
        env.insert(extra.begin(), extra.end());
        xtest::Program run(server(), {}, env);
        const std::string window = xtest::VarnekWindow(server());
        EXPECT_FALSE(window.empty()) << run.Err();
        const auto size = server().WindowSize(window);
        if (!resizeTo.empty()) {
            server().Shell("xdotool windowsize " + window + " " + resizeTo);
            EXPECT_TRUE(xtest::Eventually([&] {
                const auto now = server().WindowSize(window);
                return std::to_string(now.first) + " " + std::to_string(now.second) == resizeTo;
            }));
            server().Shell("sleep 0.2");
        }
        ExitWithF3(run);
        EXPECT_EQ(run.Err(), "");
        return size;
    };
    // The first run: the largest zoom that fits 1280 x 1024.
    EXPECT_EQ(startedAt({}, "900 700"), std::make_pair(1280, 960));
    EXPECT_EQ(ReadFile(file), "900x700\n");
    struct stat st {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_EQ(startedAt({}, ""), std::make_pair(900, 700));
    struct stat again {};
    ASSERT_EQ(stat(file.c_str(), &again), 0);
    EXPECT_EQ(again.st_ino, st.st_ino) << "a size unchanged is not written again";
    // PM_ZOOM for the run wins; the size it leaves is kept all the same.
    EXPECT_EQ(startedAt({{"PM_ZOOM", "1"}}, "1000 750"), std::make_pair(640, 480));
    EXPECT_EQ(startedAt({}, ""), std::make_pair(1000, 750));
    // Larger than the screen (another screen's): cut to this one.
    std::ofstream(file, std::ios::trunc) << "3000x2000\n";
    EXPECT_EQ(startedAt({}, ""), std::make_pair(1280, 1024));
    // Damaged: as if there were none.
    std::ofstream(file, std::ios::trunc) << "900x7";
    EXPECT_EQ(startedAt({}, ""), std::make_pair(1280, 960));
}

}  // namespace
