// What the preference file benchmarks share: a private desktop in this
// process, in a scratch folder made current, where varnek.ini is whatever
// the benchmark puts there.
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "appstate.h"
#include "preferences.h"
#include "process.h"

namespace bench {

struct FileDesk {
    Scratch scratch;
    std::string file;  // what varnek.ini holds
    FileDesk() {
        setenv("PM_SESSION", (scratch.dir / "session").c_str(), 1);
        setenv("USER_INI", (scratch.dir / "os2.ini").c_str(), 1);
        setenv("PM_DISPLAY", "headless", 1);
        unsetenv("PM_TRACE");
        unsetenv("PM_FAIL");
        unsetenv("PM_SCRIPT");
        unsetenv("DPATH");
        fs::current_path(scratch.dir);
        appState.anchorBlock = WinInitialize(0);
        WinCreateMsgQueue(appState.anchorBlock, 0);
        GrowPreferenceList();
    }
    ~FileDesk() {
        std::error_code ec;
        fs::current_path("/", ec);
    }
    void Hold(const std::string& text) {
        file = text;
        scratch.Write("varnek.ini", text);
    }
    double Megabytes() const { return static_cast<double>(file.size()) / 1e6; }
};

}  // namespace bench
