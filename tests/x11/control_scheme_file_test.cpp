// pmcontrol FILE SCHEME on an X display beside a running Varnek: the panel
// shows the scheme in its preview while Varnek's desktop keeps the live
// colours; Alt+A applies it and Varnek repaints in it.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "x_pixels.h"
#include "x_session.h"

namespace {

constexpr std::uint32_t kLateTram = 0x102040;  // its Background, 402010 blue first
constexpr int kDesktopX = 4, kDesktopY = 470;   // below Varnek's main window, zoom 1
constexpr int kPreviewX = 330, kPreviewY = 205; // the preview's own desktop, in the panel

std::string Hex(std::uint32_t rgb) {
    char text[16];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(rgb));
    return text;
}

class ControlSchemeFile : public xtest::XTest {
protected:
    ControlSchemeFile() : XTest({"xdotool", "xwininfo"}, false) {}

    std::uint32_t Shown(const std::string& window, int x, int y) {
        const auto pixels = xtest::Grab(server(), window);
        return pixels && x < pixels->width && y < pixels->height ? pixels->At(x, y) : 0xFFFFFFFF;
    }
    bool Becomes(const std::string& window, int x, int y, std::uint32_t rgb) {
        return xtest::Eventually([&] { return Shown(window, x, y) == rgb; });
    }
};

TEST_F(ControlSchemeFile, TheSchemeIsPreviewedUntilApplied) {
    xtest::Program varnek(server(), {}, {{"PM_ZOOM", "1"}});
    const std::string varnekWindow = xtest::VarnekWindow(server());
    ASSERT_FALSE(varnekWindow.empty()) << varnek.Err();
    xtest::Program panel(varnek, "pmcontrol",
                         {VARNEK_SOURCE_DIR "/tests/platform/schemes/fixtures/control.ini", "late tram"},
                         {{"PM_ZOOM", "1"}});
    const std::string panelWindow = xtest::ProgramWindow(server(), "pmcontrol");
    ASSERT_FALSE(panelWindow.empty()) << panel.Err();
    server().Shell("xdotool windowmove " + varnekWindow + " 0 0 windowmove " + panelWindow + " 640 0");
    ASSERT_TRUE(xtest::Eventually([&] {
        return server().Shell("xdotool getwindowgeometry " + panelWindow).find("Position: 640,0") !=
               std::string::npos;
    }));

    ASSERT_TRUE(Becomes(panelWindow, kPreviewX, kPreviewY, kLateTram))
        << Hex(Shown(panelWindow, kPreviewX, kPreviewY));
    const std::uint32_t live = Shown(varnekWindow, kDesktopX, kDesktopY);
    ASSERT_NE(live, kLateTram);
    server().Shell("sleep 0.5");
    EXPECT_EQ(Hex(Shown(varnekWindow, kDesktopX, kDesktopY)), Hex(live)) << "not applied yet";

    server().Shell("xdotool windowfocus --sync " + panelWindow + " key alt+a");
    EXPECT_TRUE(Becomes(varnekWindow, kDesktopX, kDesktopY, kLateTram))
        << Hex(Shown(varnekWindow, kDesktopX, kDesktopY));
    EXPECT_TRUE(varnek.Running()) << varnek.Err();
    EXPECT_TRUE(panel.Running()) << panel.Err();
}

}  // namespace
