// The Control Panel and Varnek side by side on one X display and one desktop
// session, as a user starts them: what the Control Panel applies, a Varnek
// that is already running shows at once, in the pixels of its own X window;
// what it only edits, Varnek never shows; Revert drops an edit; a scheme
// file's scheme is only previewed until applied.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <sstream>
#include <string>

#include "x_pixels.h"
#include "x_session.h"

namespace {

constexpr std::uint32_t kPurple = 0x800080;  // the palette's last colour, End picks it

// One spot of each window at zoom 1 (desktop 640 x 480, top-left origin):
// the desktop below Varnek's main window, and the inside of that window.
constexpr int kDesktopX = 4, kDesktopY = 470;
constexpr int kClientX = 200, kClientY = 200;
// The preview's own desktop, in the panel's window.
constexpr int kPreviewX = 330, kPreviewY = 205;

std::string Hex(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

class ControlApply : public xtest::XTest {
protected:
    ControlApply() : XTest({"xdotool", "xwininfo"}, false) {}

    // The colour the window shows at (x, y) now; 0xFFFFFFFF when it cannot
    // be read.
    std::uint32_t Shown(const std::string& window, int x, int y) {
        const auto pixels = xtest::Grab(server(), window);
        return pixels && x < pixels->width && y < pixels->height ? pixels->At(x, y) : 0xFFFFFFFF;
    }
    // Whether the window comes to show `rgb` at (x, y) within the time
    // Eventually allows.
    bool Becomes(const std::string& window, int x, int y, std::uint32_t rgb) {
        return xtest::Eventually([&] { return Shown(window, x, y) == rgb; });
    }
    // The live desktop background, as `pmdesk show` prints it for the session.
    std::uint32_t LiveBackground(const xtest::Program& beside) {
        const std::string show =
            server().Shell("PM_SESSION=" + beside.Path("session") + " USER_INI=" + beside.Path("os2.ini") +
                           " " VARNEK_BIN_DIR "/pmdesk show | grep '^SYSCLR -24 '");
        std::istringstream in(show);
        std::string word;
        int index = 0, r = -1, g = -1, b = -1;
        in >> word >> index >> r >> g >> b;
        return r < 0 ? 0xFFFFFFFF : static_cast<std::uint32_t>(r << 16 | g << 8 | b);
    }
};

TEST_F(ControlApply, RunningVarnekRepaintsWhenThePanelAppliesAndReverts) {
    xtest::Program varnek(server(), {}, {{"PM_ZOOM", "1"}});
    const std::string varnekWindow = xtest::VarnekWindow(server());
    ASSERT_FALSE(varnekWindow.empty()) << varnek.Err();
    xtest::Program panel(varnek, "pmcontrol", {}, {{"PM_ZOOM", "1"}});
    const std::string panelWindow = xtest::ProgramWindow(server(), "pmcontrol");
    ASSERT_FALSE(panelWindow.empty()) << panel.Err();
    // Side by side on the 1280 x 1024 screen, so that each is wholly seen.
    server().Shell("xdotool windowmove " + varnekWindow + " 0 0 windowmove " + panelWindow + " 640 0");
    ASSERT_TRUE(xtest::Eventually([&] {
        return server().Shell("xdotool getwindowgeometry " + panelWindow).find("Position: 640,0") !=
               std::string::npos;
    })) << server().Shell("xdotool getwindowgeometry " + panelWindow);

    const std::uint32_t background = LiveBackground(varnek);
    ASSERT_NE(background, 0xFFFFFFFF);
    ASSERT_NE(background, kPurple) << "the sample's background is not the colour picked";
    ASSERT_TRUE(Becomes(varnekWindow, kDesktopX, kDesktopY, background))
        << Hex(Shown(varnekWindow, kDesktopX, kDesktopY));
    const std::uint32_t client = Shown(varnekWindow, kClientX, kClientY);
    ASSERT_NE(client, background) << "the spot inside Varnek's window is not desktop";

    // The panel opens on "Desktop background"; Alt+P goes to the palette,
    // End picks its last colour.  Only the panel's preview takes it.
    const long purpleBefore = xtest::Grab(server(), panelWindow).value_or(xtest::Pixels{}).Count(kPurple);
    server().Shell("xdotool windowfocus --sync " + panelWindow + " key alt+p End");
    ASSERT_TRUE(xtest::Eventually([&] {
        return xtest::Grab(server(), panelWindow).value_or(xtest::Pixels{}).Count(kPurple) >
               purpleBefore + 1000;
    })) << "the preview's desktop turned purple";
    server().Shell("sleep 0.5");
    EXPECT_EQ(Hex(Shown(varnekWindow, kDesktopX, kDesktopY)), Hex(background)) << "an edit is not applied";
    EXPECT_EQ(LiveBackground(varnek), background);

    // Apply (Alt+A): the running Varnek repaints its desktop, and only that.
    server().Shell("xdotool key alt+a");
    EXPECT_TRUE(Becomes(varnekWindow, kDesktopX, kDesktopY, kPurple))
        << Hex(Shown(varnekWindow, kDesktopX, kDesktopY));
    EXPECT_EQ(LiveBackground(varnek), kPurple);
    EXPECT_EQ(Hex(Shown(varnekWindow, kClientX, kClientY)), Hex(client));

    // Another colour (Home, the palette's first), then Revert (Alt+V): the
    // panel's preview is back at the live purple, and Varnek never saw
    // the other.
    server().Shell("xdotool key alt+p Home");
    ASSERT_TRUE(Becomes(panelWindow, kPreviewX, kPreviewY, 0xFFFFFF)) << "the preview turned white";
    server().Shell("xdotool key alt+v");
    EXPECT_TRUE(Becomes(panelWindow, kPreviewX, kPreviewY, kPurple))
        << "the preview is purple again: " << Hex(Shown(panelWindow, kPreviewX, kPreviewY));
    EXPECT_EQ(Hex(Shown(varnekWindow, kDesktopX, kDesktopY)), Hex(kPurple));
    EXPECT_EQ(LiveBackground(varnek), kPurple);
    EXPECT_EQ(Hex(Shown(varnekWindow, kClientX, kClientY)), Hex(client));
    EXPECT_TRUE(varnek.Running()) << varnek.Err();
    EXPECT_TRUE(panel.Running()) << panel.Err();
}

// pmcontrol FILE SCHEME: the panel previews the scheme while Varnek's
// desktop keeps the live colours; Alt+A applies it.
TEST_F(ControlApply, ASchemeFileIsPreviewedUntilApplied) {
    constexpr std::uint32_t kLateTram = 0x102040;  // its Background, 402010 blue first
    xtest::Program varnek(server(), {}, {{"PM_ZOOM", "1"}});
    const std::string varnekWindow = xtest::VarnekWindow(server());
    ASSERT_FALSE(varnekWindow.empty()) << varnek.Err();
    xtest::Program panel(varnek, "pmcontrol",
                         {VARNEK_SOURCE_DIR "/tests/platform/schemes/fixtures/control.ini", "late tram"},
                         {{"PM_ZOOM", "1"}});
    const std::string panelWindow = xtest::ProgramWindow(server(), "pmcontrol");
    ASSERT_FALSE(panelWindow.empty()) << panel.Err();
    server().Shell("xdotool windowmove " + varnekWindow + " 0 0 windowmove " + panelWindow + " 640 0");

    ASSERT_TRUE(Becomes(panelWindow, kPreviewX, kPreviewY, kLateTram))
        << Hex(Shown(panelWindow, kPreviewX, kPreviewY));
    const std::uint32_t background = LiveBackground(varnek);
    ASSERT_NE(background, kLateTram);
    ASSERT_TRUE(Becomes(varnekWindow, kDesktopX, kDesktopY, background));
    server().Shell("sleep 0.5");
    EXPECT_EQ(Hex(Shown(varnekWindow, kDesktopX, kDesktopY)), Hex(background)) << "not applied yet";

    server().Shell("xdotool windowfocus --sync " + panelWindow + " key alt+a");
    EXPECT_TRUE(Becomes(varnekWindow, kDesktopX, kDesktopY, kLateTram))
        << Hex(Shown(varnekWindow, kDesktopX, kDesktopY));
    EXPECT_EQ(LiveBackground(varnek), kLateTram);
    EXPECT_TRUE(varnek.Running()) << varnek.Err();
    EXPECT_TRUE(panel.Running()) << panel.Err();
}

}  // namespace
