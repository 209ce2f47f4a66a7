// What the frame repaints, and how its title is cut.
#include <gtest/gtest.h>
#include "desktop.h"
#include "frame/frame.h"
#include "gfx/canvas.h"

namespace {

using namespace frametest;

TEST(FrameAppearance, ActivationRepaintsTitleAndBorderButNotTheClient) {
    HWND client = 0;
    HWND frame = StdWindow(0x6B, &client);
    WinSetWindowPos(frame, HWND_TOP, 50, 50, 300, 200, 0x008F);
    for (bool active : {false, true}) {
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
        EXPECT_EQ(full.rfind(cut, 0), 0u) << "a prefix, room " << room;
        EXPECT_LE(pm::gfx::Canvas::TextWidth(cut.data(), cut.size()), room);
        if (cut.size() < full.size()) {
            EXPECT_GT(pm::gfx::Canvas::TextWidth(full.data(), cut.size() + 1), room) << "no room was wasted";
        }
    }
    WinDestroyWindow(frame);
}

}  // namespace
