// The window can be resized and maximised: the desktop is drawn at the
// largest whole zoom that fits, centred, or scaled down keeping its aspect,
// and a click lands on the desktop pixel shown under the pointer.
#include <gtest/gtest.h>

#include <algorithm>

#include "x_session.h"

namespace {

constexpr int kDesktopWidth = 640, kDesktopHeight = 480;

// The desktop's picture in a window of w x h pixels.
struct Picture {
    int x, y, width, height;
};

Picture PictureIn(int w, int h) {
    const int zoom = std::min(w / kDesktopWidth, h / kDesktopHeight);
    if (zoom >= 1)
        return {(w - kDesktopWidth * zoom) / 2, (h - kDesktopHeight * zoom) / 2, kDesktopWidth * zoom,
                kDesktopHeight * zoom};
    if (w * kDesktopHeight <= h * kDesktopWidth) {
        const int ph = kDesktopHeight * w / kDesktopWidth;
        return {0, (h - ph) / 2, w, ph};
    }
    const int pw = kDesktopWidth * h / kDesktopHeight;
    return {(w - pw) / 2, 0, pw, h};
}

// The first window column (or row) of a picture `size` pixels long that
// shows desktop pixel `d` of `n`, and the last.
int First(int d, int n, int size) { return (d * size + n - 1) / n; }
int Last(int d, int n, int size) { return First(d + 1, n, size) - 1; }

// The Preference menu's title in the main window's action bar covers desktop
// rows 352..371 at column 45; row 351 is the client below it.  Opening the
// menu makes the program ready its items: four MM_SETITEMATTR in the trace.
constexpr int kMenuX = 45, kMenuBottomRow = 352;
const char* const kReadied = "WinSendMsg(hwnd:10, MM_SETITEMATTR, ";

class Resizing : public xtest::XTest {
protected:
    Resizing() : XTest({"xdotool"}, false) {}
};

class ResizingManaged : public xtest::XTest {
protected:
    ResizingManaged() : XTest({"xdotool", "wmctrl"}, true) {}
};

TEST_F(Resizing, ClicksMapExactlyAtEverySize) {
    xtest::Program run(server(), {}, {{"PM_ZOOM", "1"}});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    const struct {
        int w, h;
    } sizes[] = {
        {640, 480}, {1280, 960}, {1000, 900}, {1300, 700}, {400, 300}, {320, 400}, {500, 200}, {1919, 1023},
    };
    int readied = 0;
    for (const auto& size : sizes) {
        SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h));
        server().Shell("xdotool windowsize " + window + " " + std::to_string(size.w) + " " +
                       std::to_string(size.h));
        ASSERT_TRUE(
            xtest::Eventually([&] { return server().WindowSize(window) == std::make_pair(size.w, size.h); }));
        server().Shell("sleep 0.2");  // the program takes the new size from its queue
        const Picture p = PictureIn(size.w, size.h);
        const int column = p.x + First(kMenuX, kDesktopWidth, p.width);
        // Window rows count down from the top; desktop rows up from the bottom.
        const int menuRow = p.y + Last(kDesktopHeight - 1 - kMenuBottomRow, kDesktopHeight, p.height);
        const int clientRow = p.y + First(kDesktopHeight - kMenuBottomRow, kDesktopHeight, p.height);
        ASSERT_EQ(clientRow, menuRow + 1) << "neighbouring rows of the window";

        server().Shell("xdotool mousemove --window " + window + " " + std::to_string(column) + " " +
                       std::to_string(clientRow) + " click 1");
        server().Shell("sleep 0.2");
        EXPECT_EQ(run.Count(kReadied), readied) << "a click on the client opens no menu";
        server().Shell("xdotool mousemove --window " + window + " " + std::to_string(column) + " " +
                       std::to_string(menuRow) + " click 1");
        readied += 4;
        EXPECT_TRUE(xtest::Eventually([&] { return run.Count(kReadied) == readied; }))
            << "a click on the menu's last row opens it";
        server().Shell("xdotool key Escape");
        readied = run.Count(kReadied);
    }
    ExitWithF3(run);
}

TEST_F(ResizingManaged, TheWindowManagerCanMaximiseIt) {
    xtest::Program run(server(), {}, {{"PM_ZOOM", "1"}});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    const auto before = server().WindowSize(window);
    // Asked again until the window manager has taken the window on.
    EXPECT_TRUE(xtest::Eventually([&] {
        server().Shell("wmctrl -r Varnek -b add,maximized_vert,maximized_horz");
        const auto now = server().WindowSize(window);
        return now.first > before.first && now.second > before.second;
    })) << "was "
        << before.first << "x" << before.second;
    // The keyboard goes where the window manager has put the focus by now.
    EXPECT_TRUE(xtest::Eventually([&] { return server().Shell("xdotool getwindowfocus") == window; }));
    ExitWithF3(run);
}

}  // namespace
