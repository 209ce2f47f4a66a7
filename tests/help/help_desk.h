// The help installed on the test program's desk, its calls traced.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "appstate.h"
#include "help.h"
#include "layout.h"
#include "pm.h"
#include "support/desk.h"
#include "support/trace.h"

namespace helptest {

// Each test starts as a fresh run would: no help window, nothing remembered.
class HelpTest : public testing::Test {
protected:
    static HAB Anchor() { return support::TheDesk().Hab(); }

    void SetUp() override {
        static const bool installed = (InstallHelp(Anchor(), support::TheDesk().Hmq()), true);
        (void)installed;
        Close();
        ResetAppState();
        helpLayout = HelpLayout{};
        Mark();
    }
    void TearDown() override { Close(); }

    static void Close() {
        if (appState.helpWindowOpen) WinSendMsg(appState.helpClientWindow, WM_CLOSE, MPVOID, MPVOID);
    }
    // Trace lines from here on.
    void Mark() { mark_ = support::Trace().Mark(); }
    std::vector<std::string> Trace() const { return support::Trace().Since(mark_); }
    std::vector<std::string> Calls(const std::string& prefix) const {
        return support::Trace().Starting(prefix, mark_);
    }
    static std::string Handle(HWND hwnd) { return "hwnd:" + std::to_string(hwnd); }

private:
    std::size_t mark_ = 0;
};

}  // namespace helptest
