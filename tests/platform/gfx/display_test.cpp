/*
 * Exercises the two display backends, the headless one and the SDL window, along with the parsing
 * of the zoom setting. The headless test needs no display and also checks that SDL stays
 * unstarted. The window tests open a real window, so they are skipped when DISPLAY is unset; they
 * compare its size with the zoom and feed SDL events through it to see them arrive as desktop
 * input.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "display/backend.h"
#include "display/sdl_window.h"
#include "pm_win.h"

namespace pm::display {
namespace {

TEST(Headless, KeepsNothingAndNeverStartsSdl) {
    auto backend = Open(config::Display::Headless, 640, 480);
    ASSERT_TRUE(backend);
    EXPECT_FALSE(backend->Interactive());
    backend->Present(gfx::Surface(640, 480));
    backend->SetPointer(SPTR_WAIT);
    backend->Beep();
    input::Event e;
    EXPECT_FALSE(backend->NextEvent(&e, 1000));  // at once, not after a second
    // SDL_WasInit(0) reports the subsystems initialised in the whole process, so SDL left running
    // by an earlier test would show up here too.
    EXPECT_EQ(SDL_WasInit(0), 0u);
}

TEST(ZoomFromEnvironment, AcceptsOnlySensibleZooms) {
    int zoom = -1;
    std::string error;
    EXPECT_TRUE(ZoomFromEnvironment(nullptr, &zoom, &error));
    // An unset variable is accepted and overwrites the -1 with 0, a value the text form refuses.
    EXPECT_EQ(zoom, 0);
    EXPECT_TRUE(ZoomFromEnvironment("3", &zoom, &error));
    EXPECT_EQ(zoom, 3);
    for (const char* bad : {"0", "-1", "x", "2x", "17", " 2"}) {
        EXPECT_FALSE(ZoomFromEnvironment(bad, &zoom, &error)) << bad;
        EXPECT_EQ(error, "PM_ZOOM: \"" + std::string(bad) +
                             "\" is not a zoom; expected a whole number from 1 to 16");
    }
}

class WindowBackend : public ::testing::Test {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no X display";
    }
};

TEST_F(WindowBackend, OpensPresentsAndCloses) {
    setenv("PM_ZOOM", "2", 1);
    std::string error;
    auto window = SdlWindow::Open(64, 48, &error);
    // Cleared before the assertion, which may leave the function early, so the setting cannot
    // reach later tests.
    unsetenv("PM_ZOOM");
    ASSERT_TRUE(window) << error;
    EXPECT_TRUE(window->Interactive());
    EXPECT_EQ(window->Zoom(), 2);
    EXPECT_STREQ(SDL_GetWindowTitle(window->Window()), "PM desktop");
    int w = 0, h = 0;
    SDL_GetWindowSize(window->Window(), &w, &h);
    EXPECT_EQ(w, 128);
    EXPECT_EQ(h, 96);

    gfx::Surface surface(64, 48);
    surface.Fill({0, 0, 64, 24}, 0x00FF00);
    window->Present(surface);
    window->SetPointer(SPTR_WAIT);
    window->SetPointer(SPTR_ARROW);

    // Host events pushed into SDL come out as desktop input.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    // At zoom 2 the host position (10, 94) becomes column 5 and row 47 from the top. Desktop rows
    // count from the bottom, so y is 48 - 1 - 47 = 0.
    click.button.y = 94;  // near the bottom of the zoomed window
    SDL_PushEvent(&click);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    input::Event e;
    bool pressed = false, closed = false;
    // The window system may queue events of its own, so others are passed over until the close
    // arrives. At most 50 events and 200 ms of waiting for each keep a missing close from hanging
    // the test.
    for (int i = 0; i < 50 && !closed && window->NextEvent(&e, 200); ++i) {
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
    unsetenv("PM_ZOOM");
    std::string error;
    auto window = SdlWindow::Open(320, 240, &error);
    ASSERT_TRUE(window) << error;
    SDL_Rect usable{};
    ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &usable), 0) << SDL_GetError();
    const int zoom = window->Zoom();
    EXPECT_GE(zoom, 1);
    // Zoom 1 is accepted even where the window does not fit. Otherwise the chosen zoom must fit
    // both ways and the next one must not: with 1920 x 1050 usable, 4 gives 1280 x 960 and 5 would
    // be too tall.
    EXPECT_TRUE(zoom == 1 || (320 * zoom <= usable.w && 240 * zoom <= usable.h));
    EXPECT_TRUE(320 * (zoom + 1) > usable.w || 240 * (zoom + 1) > usable.h) << "the largest that fits";
    window.reset();
}

using WindowBackendDeathTest = ::testing::Test;

// The body runs in a child process, so its environment changes do not touch the parent. The plain
// fixture has no DISPLAY check, so this runs without a display too. The anchored pattern admits
// one line only.
TEST_F(WindowBackendDeathTest, NoWindowIsOneLineAndExitTwo) {
    EXPECT_EXIT(
        {
            setenv("SDL_VIDEODRIVER", "x11", 1);
            setenv("DISPLAY", ":987", 1);  // no X server there
            Open(config::Display::Window, 64, 48);
        },
        ::testing::ExitedWithCode(2), "^PM_DISPLAY=window: cannot start SDL video: [^\n]+\n$");
}

}  // namespace
}  // namespace pm::display
