// The backends themselves: headless keeps nothing; the window module's
// backend, linked in here, opens with its hints, presents what changed,
// translates what the server delivers and reports an unreachable display in
// one line.
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include "display/backend.h"
#include "pm_win.h"
#include "x_session.h"

// Xlib after the test framework: its macros (None, Bool) would clash.
#include <X11/Xutil.h>

#include "display/x11/x_window.h"

namespace pm::display {
namespace {

TEST(Headless, KeepsNothingAndOnlyLetsTimePass) {
    auto backend = OpenHeadless();
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->Interactive());
    backend->Present(gfx::Surface(640, 480), {{0, 0, 640, 480}});
    backend->SetPointer(SPTR_WAIT);
    backend->SetTitle("Varnek");
    backend->Beep();
    input::Event e;
    EXPECT_FALSE(backend->NextEvent(&e, 0, -1));
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(backend->NextEvent(&e, 30, -1)) << "a wait only lets time pass";
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(30));
}

// A zoom of 0 leaves the choice to the backend, as ZoomFitsTheUsableDisplay does. Any other value
// here is the zoom the window opens at.
WindowRequest Request(int width, int height, int zoom) {
    WindowRequest r;
    r.width = width;
    r.height = height;
    r.zoom = zoom;
    r.instance = "varnek";
    r.className = "Varnek";
    r.title = "Varnek - Caf\x82";  // code page 850: e acute
    return r;
}

// On an X server of the test's own: the pixels read back are the window's,
// never those of another test's window over it.
class WindowBackend : public ::testing::Test {
protected:
    void SetUp() override {
        if (const char* display = std::getenv("DISPLAY")) kept_ = display;
        std::string missing;
        if (xtest::Missing({}, &missing)) GTEST_SKIP() << missing << " is not installed";
        server_ = std::make_unique<xtest::XServer>(false);
        ASSERT_TRUE(server_->Started());
        // The backend opens the display DISPLAY names.
        setenv("DISPLAY", server_->Display().c_str(), 1);
    }
    void TearDown() override {
        if (kept_) setenv("DISPLAY", kept_->c_str(), 1);
        else unsetenv("DISPLAY");
    }

private:
    std::unique_ptr<xtest::XServer> server_;
    std::optional<std::string> kept_;
};

// A window property as bytes; empty when it is missing.
std::string Property(Display* display, Window window, const char* name) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string value;
    if (XGetWindowProperty(display, window, XInternAtom(display, name, False), 0, 1024, False,
                           AnyPropertyType, &type, &format, &count, &after, &data) == Success &&
        data)
        value.assign(reinterpret_cast<const char*>(data), count * static_cast<unsigned long>(format / 8));
    if (data) XFree(data);
    return value;
}

// The pixel the server shows at (x, y) of the window, 0xRRGGBB.
unsigned long Shown(Display* display, Window window, int x, int y) {
    XImage* image = XGetImage(display, window, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image) return ~0UL;
    const unsigned long pixel = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    return pixel & 0xFFFFFF;
}

TEST_F(WindowBackend, OpensPresentsAndCloses) {
    std::string error;
    auto window = XWindow::Open(Request(64, 48, 2), &error);
    ASSERT_TRUE(window) << error;
    Display* x = window->Connection();
    const Window handle = window->Handle();
    EXPECT_TRUE(window->Interactive());
    EXPECT_EQ(window->Layout().Zoom(), 2);
    EXPECT_EQ(Property(x, handle, "_NET_WM_NAME"), "Varnek - Caf\xC3\xA9");
    EXPECT_EQ(Property(x, handle, "WM_NAME"), "Varnek - Caf\xE9") << "Latin-1, as type STRING is";
    EXPECT_EQ(Property(x, handle, "WM_CLASS"), std::string("varnek\0Varnek\0", 14));
    XSizeHints hints{};
    long supplied = 0;
    ASSERT_TRUE(XGetWMNormalHints(x, handle, &hints, &supplied));
    EXPECT_TRUE(hints.flags & PMinSize);
    EXPECT_EQ(hints.min_width, 8) << "an eighth of the desktop";
    EXPECT_FALSE(hints.flags & (USPosition | PPosition)) << "the window manager places it";
    Atom* protocols = nullptr;
    int count = 0;
    ASSERT_TRUE(XGetWMProtocols(x, handle, &protocols, &count));
    EXPECT_NE(std::find(protocols, protocols + count, XInternAtom(x, "WM_DELETE_WINDOW", False)),
              protocols + count);
    XFree(protocols);
    int w = 0, h = 0;
    ASSERT_TRUE(window->WindowSize(&w, &h));
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 96);

    gfx::Surface surface(64, 48);
    surface.Fill({0, 0, 64, 24}, 0x00FF00);
    window->Present(surface, {{0, 0, 64, 48}});
    XSync(x, False);
    EXPECT_EQ(Shown(x, handle, 0, 95), 0x00FF00u)
        << "the desktop's lower half is green at the window's bottom";
    EXPECT_EQ(Shown(x, handle, 127, 0), 0u);
    surface.Fill({60, 44, 64, 48}, 0xFF0000);
    window->Present(surface, {{60, 44, 64, 48}});
    XSync(x, False);
    EXPECT_EQ(Shown(x, handle, 127, 0), 0xFF0000u) << "a changed corner is put on the window";
    window->SetPointer(SPTR_WAIT);
    window->SetPointer(SPTR_ARROW);
    window->SetTitle("Varnek");
    XSync(x, False);
    EXPECT_EQ(Property(x, handle, "_NET_WM_NAME"), "Varnek");

    // Events the server delivers to the window come out as desktop input.
    XEvent click{};
    click.xbutton.type = ButtonPress;
    click.xbutton.window = handle;
    click.xbutton.button = Button1;
    click.xbutton.x = 10;
    click.xbutton.y = 94;  // near the bottom of the zoomed window
    XSendEvent(x, handle, False, ButtonPressMask, &click);
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = handle;
    close.xclient.message_type = XInternAtom(x, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(x, "WM_DELETE_WINDOW", False));
    XSendEvent(x, handle, False, NoEventMask, &close);
    XFlush(x);
    input::Event e;
    bool pressed = false, closed = false;
    for (int i = 0; i < 50 && !closed && window->NextEvent(&e, 200, -1); ++i) {
        if (e.kind == input::Kind::ButtonDown) {
            pressed = true;
            EXPECT_EQ(e.x, 5);
            EXPECT_EQ(e.y, 0);
        }
        closed = e.kind == input::Kind::Close;
    }
    EXPECT_TRUE(pressed);
    EXPECT_TRUE(closed);
    window.reset();
}

TEST_F(WindowBackend, ZoomFitsTheScreen) {
    std::string error;
    auto window = XWindow::Open(Request(320, 240, 0), &error);
    ASSERT_TRUE(window) << error;
    Display* x = window->Connection();
    // The test's server has no window manager and no panels: the room is the whole screen.
    const int screenWidth = DisplayWidth(x, DefaultScreen(x)),
              screenHeight = DisplayHeight(x, DefaultScreen(x));
    const int zoom = window->Layout().Zoom();
    EXPECT_GE(zoom, 1);
    EXPECT_TRUE(zoom == 1 || (320 * zoom <= screenWidth && 240 * zoom <= screenHeight));
    EXPECT_TRUE(320 * (zoom + 1) > screenWidth || 240 * (zoom + 1) > screenHeight) << "the largest that fits";
    window.reset();
}

TEST(UnreachableDisplay, IsOneLineNamingDisplayAndTheReason) {
    struct Case {
        const char* display;
        const char* reason;
    };
    const Case cases[] = {
        {":987", "no X server at /tmp/.X11-unix/X987"},
        {"nonsense", "not a display name"},
        {"127.0.0.1:987", "no X server at 127.0.0.1:987"},
    };
    for (const Case& c : cases) {
        const char* before = std::getenv("DISPLAY");
        const std::string kept = before ? before : "";
        setenv("DISPLAY", c.display, 1);
        std::string error;
        const auto start = std::chrono::steady_clock::now();
        auto window = XWindow::Open(Request(64, 48, 1), &error);
        const auto took = std::chrono::steady_clock::now() - start;
        if (before) setenv("DISPLAY", kept.c_str(), 1);
        else unsetenv("DISPLAY");
        EXPECT_FALSE(window) << c.display;
        EXPECT_EQ(error.rfind(
                      std::string("cannot open the window on DISPLAY=\"") + c.display + "\": " + c.reason, 0),
                  0u)
            << error;
        EXPECT_EQ(error.find('\n'), std::string::npos);
        // Not a speed figure: the X libraries alone would wait for minutes.
        EXPECT_LT(took, std::chrono::seconds(10)) << c.display;
    }
}

// The window is an X window: a Wayland session that offers no X server
// (no XWayland, so no DISPLAY) is told so, not sent to look for one.
TEST(UnreachableDisplay, AWaylandSessionWithoutAnXServerIsToldSo) {
    struct Case {
        const char* wayland;  // null: unset
        const char* reason;
    };
    const Case cases[] = {
        {"wayland-0", "this Wayland session names no X server for it (XWayland)"},
        {nullptr, "no X display is named"},
    };
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const std::string keptDisplay = display ? display : "", keptWayland = wayland ? wayland : "";
    for (const Case& c : cases) {
        unsetenv("DISPLAY");
        if (c.wayland) setenv("WAYLAND_DISPLAY", c.wayland, 1);
        else unsetenv("WAYLAND_DISPLAY");
        std::string error;
        EXPECT_FALSE(XWindow::Open(Request(64, 48, 1), &error));
        EXPECT_EQ(error, std::string("cannot open the window on DISPLAY=\"\": ") + c.reason);
    }
    if (display) setenv("DISPLAY", keptDisplay.c_str(), 1);
    if (wayland) setenv("WAYLAND_DISPLAY", keptWayland.c_str(), 1);
    else unsetenv("WAYLAND_DISPLAY");
}

}  // namespace
}  // namespace pm::display
