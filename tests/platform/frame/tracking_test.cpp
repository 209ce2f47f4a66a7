// The system menu's Move and Size from the keyboard: reached with
// Alt+Space as a user does, the arrows move the frame or the edges they
// pick, Enter keeps the result, Esc puts the frame back, and the mouse can
// take over; the keys go to nobody else meanwhile.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "desktop.h"

namespace {

using namespace frametest;

constexpr int kStep = 8;

// L R U D for the arrows, E for Enter, X for Esc.
void Type(const std::string& keys) {
    for (char k : keys) {
        switch (k) {
            case 'L': Key(VK_LEFT, 0); break;
            case 'R': Key(VK_RIGHT, 0); break;
            case 'U': Key(VK_UP, 0); break;
            case 'D': Key(VK_DOWN, 0); break;
            case 'E': Key(VK_NEWLINE, '\r'); break;
            case 'X': Key(VK_ESC, 0x1B); break;
            default: FAIL() << "no key " << k;
        }
    }
}

// The system menu opened as Alt+Space opens it (the test client keeps
// its keys, so the frame is asked directly), then the item `downs` rows
// below where its cursor opens (Move on a normal frame), chosen with Enter.
void Choose(HWND frame, int downs) {
    WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_SYSMENU), MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE));
    for (int i = 0; i < downs; ++i) Key(VK_DOWN, 0);
    Key(VK_NEWLINE, '\r');
}

class Tracking : public ::testing::Test {
protected:
    void SetUp() override {
        frame_ = PlacedFrame(&client_, 100, 150, 300, 200, true);
        WinSetFocus(HWND_DESKTOP, client_);
        support::Pump();
        support::ClearRecorded();
    }
    void TearDown() override {
        WinDestroyWindow(frame_);
        support::Pump();
    }
    // The client took none of the keys typed since the recording was cleared.
    bool ClientTookNoKeys() { return support::Recorded().Of(client_).Only({WM_CHAR}).empty(); }
    HWND frame_ = 0, client_ = 0;
};

TEST_F(Tracking, ArrowsMoveOrSizeAndEnterKeepsEscPutsBack) {
    struct Case {
        const char* what;
        int downs;  // 0 Move, 1 Size
        const char* keys;
        int dx, dy, dcx, dcy;  // the frame after, against where it was
    } cases[] = {
        {"Move right, right and up", 0, "RRUE", 2 * kStep, kStep, 0, 0},
        {"Move left and down", 0, "LDE", -kStep, -kStep, 0, 0},
        {"Move, then Esc", 0, "RRUUX", 0, 0, 0, 0},
        {"Size: the right and top edges out", 1, "RRUE", 0, 0, 2 * kStep, kStep},
        {"Size: the left and bottom edges out", 1, "LDE", -kStep, -kStep, kStep, kStep},
        {"Size: the right edge out and back in", 1, "RRLE", 0, 0, kStep, 0},
        {"Size: the top edge picked, then down", 1, "UDDE", 0, 0, 0, -kStep},
        {"Size, then Esc", 1, "RRDDX", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        const SWP before = PosOf(frame_);
        support::ClearRecorded();
        Choose(frame_, c.downs);
        Type(c.keys);
        const SWP after = PosOf(frame_);
        EXPECT_EQ(after.x - before.x, c.dx) << c.what;
        EXPECT_EQ(after.y - before.y, c.dy) << c.what;
        EXPECT_EQ(after.cx - before.cx, c.dcx) << c.what;
        EXPECT_EQ(after.cy - before.cy, c.dcy) << c.what;
        EXPECT_TRUE(ClientTookNoKeys()) << c.what;
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), client_) << c.what << ": the focus is back";
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u) << c.what;
        // Tracking is over: the next arrow is the client's.
        Key(VK_RIGHT, 0);
        EXPECT_FALSE(ClientTookNoKeys()) << c.what;
        EXPECT_EQ(PosOf(frame_).x, after.x) << c.what;
        WinSetWindowPos(frame_, 0, 100, 150, 300, 200, SWP_MOVE | SWP_SIZE);
    }
}

// However far an edge is pushed in, the frame keeps the smallest size its
// controls need, and the opposite edge stays.
TEST_F(Tracking, SizeStopsAtTheFramesSmallestSize) {
    Choose(frame_, 1);
    Type(std::string(60, 'L'));  // the left edge, picked, then pushed right
    Type(std::string(120, 'R'));
    Type(std::string(40, 'D'));  // the bottom edge, pushed up
    Type(std::string(100, 'U'));
    const SWP smallest = PosOf(frame_);
    Type("RU");
    const SWP pushed = PosOf(frame_);
    Type("E");
    EXPECT_EQ(pushed.cx, smallest.cx);
    EXPECT_EQ(pushed.cy, smallest.cy);
    EXPECT_LT(smallest.cx, 300 - 8 * kStep);
    EXPECT_LT(smallest.cy, 200 - 8 * kStep);
    EXPECT_GT(smallest.cx, 0);
    EXPECT_GT(smallest.cy, 0);
    EXPECT_EQ(pushed.x + pushed.cx, 100 + 300) << "the right edge stayed";
    EXPECT_EQ(pushed.y + pushed.cy, 150 + 200) << "the top edge stayed";
}

// Moving the mouse takes the tracking over; a click ends it where it is.
TEST_F(Tracking, TheMouseTakesOverAndAClickEnds) {
    struct Case {
        const char* what;
        int downs;
        int dx, dy, dcx, dcy;
    } cases[] = {
        {"Move", 0, 30, -20, 0, 0},
        {"Size: the right and bottom edges", 1, 30, -20, 30, 20},
    };
    for (const Case& c : cases) {
        const SWP before = PosOf(frame_);
        Choose(frame_, c.downs);
        PointerTo(200, 250);  // where the pointer is: nothing moves yet
        EXPECT_EQ(PosOf(frame_).x, before.x) << c.what;
        PointerTo(215, 240);
        PointerTo(230, 230);
        Click(230, 230);
        const SWP after = PosOf(frame_);
        if (c.downs == 0) {
            EXPECT_EQ(after.x - before.x, c.dx) << c.what;
            EXPECT_EQ(after.y - before.y, c.dy) << c.what;
        } else {
            EXPECT_EQ(after.x, before.x) << c.what << ": the left edge stays";
            EXPECT_EQ(after.y + after.cy, before.y + before.cy) << c.what << ": the top edge stays";
        }
        EXPECT_EQ(after.cx - before.cx, c.dcx) << c.what;
        EXPECT_EQ(after.cy - before.cy, c.dcy) << c.what;
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u) << c.what;
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), client_) << c.what;
        PointerTo(260, 200);
        EXPECT_EQ(PosOf(frame_).x, after.x) << c.what << ": the pointer no longer moves it";
        WinSetWindowPos(frame_, 0, 100, 150, 300, 200, SWP_MOVE | SWP_SIZE);
    }
}

// Another window taking the focus ends the tracking as Esc does: the
// frame is back and keeps neither the pointer nor the arrows.
TEST_F(Tracking, LosingTheFocusPutsTheFrameBack) {
    HWND otherClient = 0;
    HWND other = PlacedFrame(&otherClient, 500, 150, 200, 150);
    const SWP before = PosOf(frame_);
    Choose(frame_, 0);
    Type("RR");
    ASSERT_EQ(PosOf(frame_).x, before.x + 2 * kStep) << "tracking";
    WinSetActiveWindow(HWND_DESKTOP, other);
    support::Pump();
    EXPECT_EQ(PosOf(frame_).x, before.x);
    EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u);
    WinSetActiveWindow(HWND_DESKTOP, frame_);
    WinSetFocus(HWND_DESKTOP, client_);
    support::Pump();
    support::ClearRecorded();
    Key(VK_RIGHT, 0);
    EXPECT_EQ(PosOf(frame_).x, before.x);
    EXPECT_FALSE(ClientTookNoKeys());
    WinDestroyWindow(other);
}

// Only a frame at its normal place moves, and only one with a sizing
// border sizes; the command does nothing otherwise and keys stay the
// client's.
TEST(TrackingRefused, WhereTheFrameCannotMoveOrSize) {
    Hab();
    struct Case {
        const char* what;
        ULONG flags;
        USHORT state;    // SC_MAXIMIZE or 0
        USHORT command;  // sent to the frame
    } cases[] = {
        {"Size without a sizing border", FCF_TITLEBAR | FCF_SYSMENU | FCF_DLGBORDER, 0, SC_SIZE},
        {"Move while maximised", kPlacedFrameFlags, SC_MAXIMIZE, SC_MOVE},
        {"Size while maximised", kPlacedFrameFlags, SC_MAXIMIZE, SC_SIZE},
    };
    for (const Case& c : cases) {
        HWND client = 0;
        HWND frame = StdWindow(c.flags, &client);
        WinSetWindowPos(frame, HWND_TOP, 100, 150, 300, 200, SWP_MOVE | SWP_SIZE | SWP_SHOW | SWP_ACTIVATE);
        if (c.state) WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(c.state), 0);
        WinSetFocus(HWND_DESKTOP, client);
        support::Pump();
        const SWP before = PosOf(frame);
        WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(c.command), MPFROM2SHORT(CMDSRC_MENU, FALSE));
        support::ClearRecorded();
        Key(VK_RIGHT, 0);
        Key(VK_UP, 0);
        const SWP after = PosOf(frame);
        EXPECT_EQ(after.x, before.x) << c.what;
        EXPECT_EQ(after.cx, before.cx) << c.what;
        EXPECT_EQ(after.cy, before.cy) << c.what;
        EXPECT_EQ(WinQueryCapture(HWND_DESKTOP, FALSE), 0u) << c.what;
        EXPECT_EQ(WinQueryFocus(HWND_DESKTOP, FALSE), client) << c.what;
        EXPECT_EQ(support::Recorded().Of(client).Only({WM_CHAR}).size(), 4u)
            << c.what << ": down and up, twice";
        WinDestroyWindow(frame);
        support::Pump();
    }
}

}  // namespace
