// What the preference file benchmarks share: a private desktop in a
// scratch folder (made current) and a file of 255 preferences in it.
#pragma once
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "appstate.h"
#include "preferences.h"

namespace filebench {

namespace fs = std::filesystem;

// The sample preferences renamed "Preference 1" to "Preference 255": a
// full list of realistic sections, as the writer writes them.
inline std::string FullFile() {
    std::ifstream in(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    std::string sample = all.str();
    std::vector<std::string> bodies;
    for (size_t at = 0; (at = sample.find("]\r\n", at)) != std::string::npos;) {
        size_t end = sample.find("\r\n[", at);
        end = end == std::string::npos ? sample.size() : end + 2;
        bodies.push_back(sample.substr(at + 1, end - at - 1));
        at = end;
    }
    std::string text;
    for (int i = 1; i <= 255; ++i)
        text += "[Preference " + std::to_string(i) + "]" + bodies[(size_t)i % bodies.size()];
    return text;
}

struct Desk {
    fs::path dir;
    std::string file;
    Desk() {
        char pattern[] = "/tmp/varnek-bench-XXXXXX";
        dir = mkdtemp(pattern);
        setenv("PM_SESSION", (dir / "session").c_str(), 1);
        setenv("USER_INI", (dir / "os2.ini").c_str(), 1);
        setenv("PM_DISPLAY", "headless", 1);
        unsetenv("PM_TRACE");
        unsetenv("PM_FAIL");
        unsetenv("PM_SCRIPT");
        unsetenv("DPATH");
        file = FullFile();
        std::ofstream(dir / "varnek.ini", std::ios::binary) << file;
        fs::current_path(dir);
        appState.anchorBlock = WinInitialize(0);
        WinCreateMsgQueue(appState.anchorBlock, 0);
        GrowPreferenceList();
    }
    ~Desk() {
        std::error_code ec;
        fs::current_path("/", ec);
        fs::remove_all(dir, ec);
    }
};

}  // namespace filebench
