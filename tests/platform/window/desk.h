// The window core's tests: each test starts the desktop and a queue of its
// own on the shared desk, with windows of the recording class "Rec".
#pragma once
#include <gtest/gtest.h>

#include "pm.h"
#include "support/desk.h"
#include "support/recorder.h"
#include "support/trace.h"

namespace desk {

class DeskTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A top-level window of class Rec, shown.
    HWND TopLevel(SHORT x, SHORT y, SHORT cx, SHORT cy, ULONG style = WS_VISIBLE);
    HWND Child(HWND parent, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy, ULONG style = WS_VISIBLE);
    HAB hab_ = 0;
    HMQ hmq_ = 0;
};

// Runs WinGetMsg and support::Dispatch until WM_QUIT.
void RunUntilQuit();

}  // namespace desk
