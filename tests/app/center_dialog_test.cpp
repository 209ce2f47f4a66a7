// CenterDialog over a real frame of the stand-in.
#include <gtest/gtest.h>

#include <ostream>

#include "dialogs.h"
#include "support/case_name.h"
#include "support/desk.h"

namespace {

// Leaves every message to the default handling, as the test needs only the client's position.
MRESULT EXPENTRY PlainClient(HWND w, USHORT m, MPARAM a, MPARAM b) { return WinDefWindowProc(w, m, a, b); }

// One row: the owner's rectangle, the dialog's size and the expected lower left corner, as
// Presentation Manager counts y upwards.
struct PlaceCase {
    const char* what;
    SHORT frameX, frameY, frameCx, frameCy;
    SHORT dialogCx, dialogCy;
    // Where the dialog must land; -1 means centred over the client.
    SHORT x, y;
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.what; }

class CenterDialogPlacement : public testing::TestWithParam<PlaceCase> {};

TEST_P(CenterDialogPlacement, KeepsTheDialogOnTheScreen) {
    const PlaceCase& c = GetParam();
    WinRegisterClass(support::TheDesk().Hab(), "PlainClient", PlainClient, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "PlainClient", "Owner", 0, 0, 0, &client);
    ASSERT_NE(frame, 0u);
    // Placed explicitly, so that a row can put the owner partly off the screen.
    WinSetWindowPos(frame, HWND_TOP, c.frameX, c.frameY, c.frameCx, c.frameCy, SWP_MOVE | SWP_SIZE);
    FRAMECDATA data = {sizeof(FRAMECDATA), 0, 0, 0};
    // Owned by the frame but a child of the desktop, so its position is in screen coordinates. It
    // starts at 5, 7, where no row expects it, so a CenterDialog that moved nothing would fail.
    HWND dialog = WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", FS_DLGBORDER, 5, 7, c.dialogCx, c.dialogCy,
                                  frame, HWND_TOP, 0, &data, NULL);
    ASSERT_NE(dialog, 0u);

    CenterDialog(dialog);

    SWP ownerPos, clientPos, placed;
    WinQueryWindowPos(frame, &ownerPos);
    // The client's size depends on the frame's border and title bar, so the centred position is
    // worked out from what the window reports.
    WinQueryWindowPos(client, &clientPos);
    WinQueryWindowPos(dialog, &placed);
    // The client's position is relative to its frame, hence the owner's is added. -1 can stand for
    // centring because a corner kept on the screen is never negative, while 0 is a real
    // expectation. At the right edge 640 - 200 gives 440, and at the top 480 - 150 gives 330.
    SHORT x = c.x >= 0 ? c.x : (SHORT)((clientPos.cx - c.dialogCx) / 2 + ownerPos.x + clientPos.x);
    SHORT y = c.y >= 0 ? c.y : (SHORT)((clientPos.cy - c.dialogCy) / 2 + ownerPos.y + clientPos.y);
    EXPECT_EQ(placed.x, x);
    EXPECT_EQ(placed.y, y);
    EXPECT_EQ(placed.cx, c.dialogCx);  // moved, never sized
    EXPECT_EQ(placed.cy, c.dialogCy);
    WinDestroyWindow(dialog);
    WinDestroyWindow(frame);
}

// The default screen is 640 x 480.
INSTANTIATE_TEST_SUITE_P(
    Table, CenterDialogPlacement,
    testing::Values(PlaceCase{"centred", 100, 100, 300, 200, 100, 50, -1, -1},
                    PlaceCase{"odd sizes halve toward zero", 101, 33, 301, 211, 99, 47, -1, -1},
                    PlaceCase{"near the right and top edges", 560, 420, 300, 200, 200, 150, 440, 330},
                    PlaceCase{"off the left and bottom", -250, -180, 300, 200, 200, 150, 0, 0},
                    PlaceCase{"larger than the screen", 100, 100, 300, 200, 700, 500, 0, 0}),
    [](const testing::TestParamInfo<PlaceCase>& info) { return apptest::CaseName(info.param.what); });

}  // namespace
