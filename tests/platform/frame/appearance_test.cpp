// What the frame repaints, and how its title is cut.
#include <gtest/gtest.h>
#include "desktop.h"
#include "frame/frame.h"
#include "gfx/canvas.h"
#include "window/core.h"

namespace {

using namespace frametest;

// Activation changes the colours of the title bar and border, so these must be marked for painting
// while the client keeps its pixels.
TEST(FrameAppearance, ActivationRepaintsTitleAndBorderButNotTheClient) {
    HWND client = 0;
    HWND frame = StdWindow(0x6B, &client);
    WinSetWindowPos(frame, HWND_TOP, 50, 50, 300, 200, 0x008F);
    // Placing the frame with these flags has made it active, so turning inactive comes first and
    // both steps are real changes.
    for (bool active : {false, true}) {
        // Paints whatever is pending, so that an update region found after WM_ACTIVATE comes from
        // that message.
        support::Pump();
        RECTL r{};
        ASSERT_FALSE(WinQueryUpdateRect(frame, &r));
        WinSendMsg(frame, WM_ACTIVATE, MPFROMSHORT(active), 0);
        EXPECT_TRUE(WinQueryUpdateRect(WinWindowFromID(frame, FID_TITLEBAR), &r)) << active;
        EXPECT_TRUE(WinQueryUpdateRect(frame, &r)) << active;
        EXPECT_FALSE(WinQueryUpdateRect(client, &r)) << active;
    }
    WinDestroyWindow(frame);
}

// A frame without a client, as a dialog is, fills its inside when it
// paints its border: turning inactive under a box of its own and active
// again, its controls paint again over that fill and still show.
TEST(FrameAppearance, ActivationOfAFrameWithoutClientRepaintsItsControls) {
    HWND none = 0;
    HWND frame = StdWindow(FCF_TITLEBAR | FCF_DLGBORDER, &none, nullptr);
    ASSERT_EQ(none, 0u);
    WinSetWindowPos(frame, HWND_TOP, 50, 50, 300, 200, 0x008F);
    HWND control = WinCreateWindow(frame, WC_STATIC, "Label", SS_TEXT | WS_VISIBLE, 100, 80, 80, 20, frame,
                                   HWND_TOP, 1, nullptr, nullptr);
    ASSERT_TRUE(control);
    support::Pump();
    const pm::gfx::Surface& screen = pm::win::ComposedScreen();
    const auto inside = static_cast<pm::gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0));
    // Counts the pixels in the label's rectangle that differ from the dialog background. The label
    // lies at (100, 80) in a frame at (50, 50), hence columns 150 to 229 and rows 130 to 149. A
    // label lost under the fill would count 0.
    auto labelInk = [&] {
        int ink = 0;
        for (int y = 130; y < 150; ++y)
            for (int x = 150; x < 230; ++x) ink += screen.Pixel(x, y) != inside;
        return ink;
    };
    const int shown = labelInk();
    ASSERT_GT(shown, 0) << "the label's text shows";
    for (bool active : {false, true}) {
        WinSendMsg(frame, WM_ACTIVATE, MPFROMSHORT(active), 0);
        RECTL r{};
        // Checked before Pump, which paints the control and so clears its update region.
        EXPECT_TRUE(WinQueryUpdateRect(control, &r)) << active;
        support::Pump();
        EXPECT_EQ(labelInk(), shown) << active;
    }
    WinDestroyWindow(frame);
}

// Pumping while the frame is hidden must not use up the first painting: once shown, each control
// still needs an update region.
TEST(FrameAppearance, FrameLaidOutWhileHiddenPaintsEverythingWhenShown) {
    HWND client = 0;
    HWND frame = StdWindow(0xC43F, &client);  // sized by the shell while hidden
    support::Pump();
    WinShowWindow(frame, TRUE);
    for (USHORT id : {FID_TITLEBAR, FID_MINMAX, FID_MENU, FID_CLIENT}) {
        RECTL r{};
        EXPECT_TRUE(WinQueryUpdateRect(WinWindowFromID(frame, id), &r)) << std::hex << id;
    }
    WinDestroyWindow(frame);
}

TEST(FrameAppearance, LongTitlesAreCutAtWholeCharacters) {
    HWND client = 0;
    HWND frame = StdWindow(FCF_TITLEBAR, &client);
    const std::string full = "Varnek - A preference with a rather long name indeed";
    WinSetWindowText(frame, full.c_str());
    EXPECT_EQ(pm::frame::TitleOf(frame), full);
    for (int room : {1, 40, 100, 10000}) {
        const std::string cut = pm::frame::TitleOf(frame, room);
        // rfind from position 0 succeeds just when the cut text is the beginning of the full
        // title.
        EXPECT_EQ(full.rfind(cut, 0), 0u) << "a prefix, room " << room;
        EXPECT_LE(pm::gfx::Canvas::TextWidth(cut.data(), cut.size()), room);
        if (cut.size() < full.size()) {
            // One more character would not fit. With the width check above, this fixes the cut as
            // the longest prefix for the room; at 10000 the title is whole and this is skipped.
            EXPECT_GT(pm::gfx::Canvas::TextWidth(full.data(), cut.size() + 1), room) << "no room was wasted";
        }
    }
    WinDestroyWindow(frame);
}

}  // namespace
