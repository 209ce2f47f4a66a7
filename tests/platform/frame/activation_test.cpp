// Another frame made active, whichever way: the frames are told, then the
// focus goes from one client to the other.
#include <gtest/gtest.h>
#include <functional>
#include "desktop.h"
#include "support/sequences.h"

namespace {

using namespace frametest;

TEST(FrameActivation, TheFramesAreActivatedThenTheFocusMovesBetweenTheClients) {
    HWND firstClient = 0, secondClient = 0;
    HWND first = PlacedFrame(&firstClient, 20, 200, 300, 200);
    HWND second = PlacedFrame(&secondClient, 340, 200, 250, 200);
    ASSERT_TRUE(first && second);
    support::RecordWindow(first);
    support::RecordWindow(second);
    struct Case {
        const char* how;
        std::function<void(HWND)> activate;
    } cases[] = {
        {"WinSetActiveWindow", [](HWND f) { WinSetActiveWindow(HWND_DESKTOP, f); }},
        {"a click on the title bar",
         [](HWND f) {
             // Desktop y grows upwards, so this is 8 pixels below the frame's top edge: a frame at
             // 20, 200 of 300 by 200 is clicked at 170, 392. The frames stand side by side, the
             // first ending at x 320 and the second starting at 340, so neither covers the other's
             // title bar.
             const SWP at = PosOf(f);
             Click(at.x + at.cx / 2, at.y + at.cy - 8);
         }},
    };
    // With the first frame active, the first pair is a real change, and the second pair turns it
    // back, so each way of activating starts from the same state.
    WinSetActiveWindow(HWND_DESKTOP, first);
    support::Pump();
    for (const Case& c : cases) {
        for (auto [from, to] : {std::pair{support::FrameAndClient{first, firstClient},
                                          support::FrameAndClient{second, secondClient}},
                                std::pair{support::FrameAndClient{second, secondClient},
                                          support::FrameAndClient{first, firstClient}}}) {
            // Drops what the setup or the previous turn recorded, so that only this change is
            // matched.
            support::ClearRecorded();
            c.activate(to.frame);
            support::Pump();
            EXPECT_TRUE(
                support::Follows(support::Recorded().Without({WM_PAINT}), support::FrameActivation(from, to)))
                << c.how;
            EXPECT_EQ(WinQueryActiveWindow(HWND_DESKTOP, FALSE), to.frame) << c.how;
        }
    }
    WinDestroyWindow(first);
    WinDestroyWindow(second);
    support::Pump();
}

}  // namespace
