// The stand-in's configuration, read once from the environment.  A bad
// value is reported on stderr, naming the variable, and ends the process
// with exit code 2.
#pragma once
#include <string>
#include "pm_types.h"

namespace pm::config {

enum class Display { Window, Headless };

struct Config {
    USHORT version = 0x0A14;  // PM_VERSION, major in the high byte
    int screenWidth = 640;    // PM_SCREEN
    int screenHeight = 480;
    Display display = Display::Headless;  // PM_DISPLAY, else by $DISPLAY
    std::string scriptPath;   // PM_SCRIPT, empty for none
    std::string tracePath;    // PM_TRACE, empty for none
    std::string sessionDir;   // PM_SESSION or its default
    std::string profilePath;  // USER_INI or its default
};

const Config& Get();

}  // namespace pm::config
