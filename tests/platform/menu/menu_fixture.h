// A recording owner with the program's menu as its action bar, and the
// ways a user reaches it: keys and mouse clicks at desktop points.
#pragma once
#include <gtest/gtest.h>
#include "desk.h"

namespace menutest {

class MenuFixture : public ::testing::Test {
protected:
    static constexpr USHORT kMenu = 7101;
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Recreates the owner with a WM_INITMENU hook.
    void UseInitMenu(InitMenuHook hook);

    HWND Bar() const { return bar; }
    HWND Submenu(USHORT id) const;
    // The highlighted item of a menu, 0xFFFF for none.
    USHORT Selected(HWND menu) const;
    bool InMenuMode() const;

    // A key press for the action bar (as the frame hands it on), then for
    // whatever holds the focus.
    void ToBar(const Key& k);
    void Type(const Key& k);

    // Centre of an action-bar item / a pull-down row, desktop coordinates.
    POINTL BarItem(int index) const;
    POINTL Row(USHORT submenuId, int row) const;
    // Mouse messages as the window core routes them: to the capture
    // window, else the window under the point, in its coordinates.
    void Mouse(USHORT msg, POINTL desktop);
    void Click(POINTL desktop);

    HWND owner = 0;
    HWND bar = 0;
};

}  // namespace menutest
