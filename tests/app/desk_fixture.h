// Runs the stand-in inside the test process: headless, with a profile and
// session of its own, set before the first WinInitialize reads them.
#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "pm.h"

namespace apptest {

class DeskEnvironment : public testing::Environment {
public:
    void SetUp() override {
        char pattern[] = "/tmp/varnek-app-XXXXXX";
        dir_ = mkdtemp(pattern);
        setenv("PM_DISPLAY", "headless", 1);
        setenv("USER_INI", (dir_ + "/os2.ini").c_str(), 1);
        setenv("PM_SESSION", dir_.c_str(), 1);
        unsetenv("PM_SCRIPT");
        unsetenv("PM_TRACE");
        unsetenv("PM_FAIL");
        anchor = WinInitialize(0);
        queue = WinCreateMsgQueue(anchor, 0);
    }
    void TearDown() override {
        WinDestroyMsgQueue(queue);
        WinTerminate(anchor);
        std::string command = "rm -rf '" + dir_ + "'";
        if (system(command.c_str()) != 0) ADD_FAILURE() << "could not remove " << dir_;
    }
    static inline HAB anchor = 0;
    static inline HMQ queue = 0;

private:
    std::string dir_;
};

}  // namespace apptest
