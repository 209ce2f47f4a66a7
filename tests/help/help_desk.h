// The stand-in inside the test process, headless, with the help installed
// and its calls traced to a file that tests read back.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <string>
#include <vector>

#include "appstate.h"
#include "help.h"
#include "layout.h"
#include "pm.h"

namespace helptest {

class HelpDesk : public testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/varnek-help-XXXXXX";
        dir = mkdtemp(pattern);
        std::ofstream(dir + "/script") << "# nothing: the tests send the messages\n";
        setenv("PM_DISPLAY", "headless", 1);
        setenv("USER_INI", (dir + "/os2.ini").c_str(), 1);
        setenv("PM_SESSION", dir.c_str(), 1);
        setenv("PM_SCRIPT", (dir + "/script").c_str(), 1);
        setenv("PM_TRACE", (dir + "/trace").c_str(), 1);
        unsetenv("PM_FAIL");
        unsetenv("PM_VERSION");
        unsetenv("PM_SCREEN");
        anchor = WinInitialize(0);
        queue = WinCreateMsgQueue(anchor, 0);
        InstallHelp(anchor, queue);
    }
    void TearDown() override {
        RemoveHelp(anchor, queue);
        WinDestroyMsgQueue(queue);
        WinTerminate(anchor);
        std::string command = "rm -rf '" + dir + "'";
        if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir;
    }
    static inline HAB anchor = 0;
    static inline HMQ queue = 0;
    static inline std::string dir;
};

// Each test starts as a fresh run would: no help window, nothing remembered.
class HelpTest : public testing::Test {
protected:
    void SetUp() override {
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
    void Mark() { mark_ = AllLines().size(); }
    std::vector<std::string> Trace() const {
        std::vector<std::string> all = AllLines();
        return std::vector<std::string>(all.begin() + static_cast<long>(std::min(mark_, all.size())), all.end());
    }
    std::vector<std::string> Calls(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& line : Trace())
            if (line.rfind(prefix, 0) == 0) out.push_back(line);
        return out;
    }
    static std::string Handle(HWND hwnd) { return "hwnd:" + std::to_string(hwnd); }

private:
    static std::vector<std::string> AllLines() {
        std::ifstream in(HelpDesk::dir + "/trace");
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    std::size_t mark_ = 0;
};

}  // namespace helptest
