// The backends themselves: headless keeps nothing and loads no SDL; the
// window module's backend, linked in here, opens, presents, translates host
// events and reports an unreachable display in one line.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "display/backend.h"
#include "display/x11/sdl_window.h"
#include "pm_win.h"

namespace pm::display {
namespace {

TEST(Headless, KeepsNothingAndNeverStartsSdl) {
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
    EXPECT_EQ(SDL_WasInit(0), 0u);
}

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

class WindowBackend : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    }
};

TEST_F(WindowBackend, OpensPresentsAndCloses) {
    std::string error;
    auto window = SdlWindow::Open(Request(64, 48, 2), &error);
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->Interactive());
    EXPECT_EQ(window->Layout().Zoom(), 2);
    EXPECT_STREQ(SDL_GetWindowTitle(window->Window()), "Varnek - Caf\xC3\xA9");
    EXPECT_TRUE(SDL_GetWindowFlags(window->Window()) & SDL_WINDOW_RESIZABLE);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 96);

    gfx::Surface surface(64, 48);
    surface.Fill({0, 0, 64, 24}, 0x00FF00);
    window->Present(surface, {{0, 0, 64, 48}});
    SDL_Surface* shown = SDL_GetWindowSurface(window->Window());
    ASSERT_TRUE(shown);
    Uint8 r = 0, g = 0, b = 0;
    const auto* bottom = static_cast<const unsigned char*>(shown->pixels) + 95 * shown->pitch;
    SDL_GetRGB(*reinterpret_cast<const Uint32*>(bottom), shown->format, &r, &g, &b);
    EXPECT_EQ(g, 0xFF) << "the desktop's lower half is green at the window's bottom";
    window->SetPointer(SPTR_WAIT);
    window->SetPointer(SPTR_ARROW);
    window->SetTitle("Varnek");
    EXPECT_STREQ(SDL_GetWindowTitle(window->Window()), "Varnek");

    // Host events pushed into SDL come out as desktop input.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 94;  // near the bottom of the zoomed window
    SDL_PushEvent(&click);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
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

TEST_F(WindowBackend, ZoomFitsTheUsableDisplay) {
    std::string error;
    auto window = SdlWindow::Open(Request(320, 240, 0), &error);
    ASSERT_TRUE(window) << error;
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const int zoom = window->Layout().Zoom();
    EXPECT_GE(zoom, 1);
    EXPECT_TRUE(zoom == 1 || (320 * zoom <= usable.w && 240 * zoom <= usable.h));
    EXPECT_TRUE(320 * (zoom + 1) > usable.w || 240 * (zoom + 1) > usable.h) << "the largest that fits";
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
        auto window = SdlWindow::Open(Request(64, 48, 1), &error);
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
        EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "SDL is not started for a display that cannot answer";
    }
}

}  // namespace
}  // namespace pm::display
