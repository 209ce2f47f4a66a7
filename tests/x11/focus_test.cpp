// The desktop in an X window that loses the keyboard to another X window
// draws its active frame inactive, and active again when the keyboard comes
// back; the focus inside stays where it was, so typing goes on there.
#include <gtest/gtest.h>

#include "x_pixels.h"
#include "x_session.h"

namespace {

// The title bar and border colours the desktop starts with.
constexpr std::uint32_t kActiveTitle = 0x004080, kInactiveTitle = 0xCCCCCC;
constexpr std::uint32_t kActiveBorder = 0xFFFF00, kInactiveBorder = 0xCCCCCC;

class HostFocus : public xtest::XTest {
protected:
    HostFocus() : XTest({"xdotool", "xlogo"}, true) {}
};

TEST_F(HostFocus, TheActiveFrameIsDrawnInactiveWhileAnotherXWindowHasTheKeyboard) {
    xtest::Program run(server(), {}, {{"PM_ZOOM", "1"}});
    const std::string window = xtest::VarnekWindow(server());
    ASSERT_FALSE(window.empty()) << run.Err();
    auto pixels = [&](std::uint32_t colour) {
        const auto shown = xtest::Grab(server(), window);
        return shown ? shown->Count(colour) : -1L;
    };
    server().Shell("sh -c 'xlogo -name other >/dev/null 2>&1 &'");
    const std::string other = server().Shell("xdotool search --sync --classname '^other$' | head -1");
    ASSERT_FALSE(other.empty());
    auto focus = [&](const std::string& to) {
        server().Shell("xdotool windowactivate --sync " + to);
        return xtest::Eventually([&] { return server().Shell("xdotool getwindowfocus") == to; });
    };
    ASSERT_TRUE(focus(window));

    // The main window's title bar, then the Save As dialog's border (it has
    // no title bar) with its entry field holding the focus.
    const struct Case {
        const char* what;
        const char* keys;
        std::uint32_t active, inactive;
    } cases[] = {
        {"main window's title bar", "", kActiveTitle, kInactiveTitle},
        {"Save As dialog's border", "alt+p a", kActiveBorder, kInactiveBorder},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (*c.keys) {
            server().Shell(std::string("xdotool key ") + c.keys);
            ASSERT_TRUE(xtest::Eventually([&] { return run.Count("WinSetWindowPos(") >= 1; }))
                << "Save As is up";
        }
        long active = 0;
        ASSERT_TRUE(xtest::Eventually([&] { return (active = pixels(c.active)) > 500; }))
            << active << " pixels in the active colour";
        const long inactiveBefore = pixels(c.inactive);

        ASSERT_TRUE(focus(other));
        EXPECT_TRUE(xtest::Eventually([&] { return pixels(c.active) == 0; }))
            << pixels(c.active) << " pixels still in the active colour";
        // (Inactive title text has the bar's colour behind it, not a colour of its own.)
        EXPECT_GE(pixels(c.inactive), inactiveBefore + active) << "drawn in the inactive colour instead";

        ASSERT_TRUE(focus(window));
        EXPECT_TRUE(xtest::Eventually([&] { return pixels(c.active) == active; }))
            << pixels(c.active) << " pixels in the active colour, " << active << " before";
    }
    // The entry field kept the keyboard: the name typed now is saved.
    server().Shell("xdotool type Zz");
    server().Shell("xdotool key Return");
    EXPECT_TRUE(xtest::Eventually([&] {
        return server().Shell("xdotool getwindowname " + window) == "Varnek - Zz";
    })) << server().Shell("xdotool getwindowname " + window);
    server().Shell("xdotool windowkill " + other);
    ExitWithF3(run);
}

}  // namespace
