// The stand-in's configuration, read once from the environment.  A bad
// value is reported on stderr, naming the variable, and ends the process
// with exit code 2.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "config/fault_rules.h"
#include "pm_types.h"

namespace pm::config {

enum class Display { Window, Headless };

struct Config {
    USHORT version = 0x0A14;  // PM_VERSION, major in the high byte
    int screenWidth = 640;    // PM_SCREEN
    int screenHeight = 480;
    Display display = Display::Headless;  // PM_DISPLAY, else by $DISPLAY
    bool noDisplaySet = false;            // PM_DISPLAY, DISPLAY and WAYLAND_DISPLAY all unset (or empty)
    int zoom = 0;                         // PM_ZOOM, 0: the largest whole zoom that fits
    std::string scriptPath;               // PM_SCRIPT, empty for none
    std::string tracePath;                // PM_TRACE, empty for none
    std::string sessionDir;               // PM_SESSION or its default
    std::string profilePath;              // USER_INI or its default
    std::string failSpec;                 // PM_FAIL as given
    std::vector<FaultRule> faultRules;    // and parsed
};

const Config& Get();

// Looks a variable up; nullptr when it is not set.
using Lookup = std::function<const char*(const char*)>;

// Builds a configuration from `env`.  False with `error` (one line naming
// the variable, its value and what was expected) on a bad value.  Relative
// paths are made absolute against the current directory.
bool Load(const Lookup& env, Config* config, std::string* error);

// The folders searched for a program's data when DPATH is not set, as the
// system's start-up file would have set it for every program: first the
// user's own, $XDG_CONFIG_HOME/varnek (else ~/.config/varnek), where a save
// goes; then the system's, each $XDG_DATA_DIRS entry's varnek/ (default
// /usr/local/share and /usr/share), which are only read.
std::vector<std::string> DefaultDataFolders(const Lookup& env);

// Where programs keep their state: $XDG_STATE_HOME when it is an absolute
// path, else ~/.local/state.
std::string StateHome(const Lookup& env);

// The pieces of Load, for callers that check one value.
bool ParseVersion(const std::string& text, USHORT* version);
bool ParseScreen(const std::string& text, int* width, int* height);
bool ParseZoom(const std::string& text, int* zoom);

inline constexpr int kMaxZoom = 16;

}  // namespace pm::config
