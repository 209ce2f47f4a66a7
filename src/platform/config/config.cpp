/*
 * Turns environment variables into a Config, with one checker for each kind of value. Get runs
 * Load once against the real environment, while other callers can pass Load any Lookup. Load tests
 * the values in turn, stops at the first bad one with a message, and then fills in paths and their
 * defaults. DefaultDataFolders and StateHome stand apart from Config and read the environment
 * afresh at each call.
 */
#include "config/config.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "common/echo.h"

namespace pm::config {
namespace {

constexpr int kMinWidth = 320, kMaxWidth = 4096;
constexpr int kMinHeight = 200, kMaxHeight = 4096;

// An empty string is refused too, so Number fails on a missing part such as the height in "640x".
bool AllDigits(std::string_view s) {
    if (s.empty()) return false;
    for (char c : s)
        if (c < '0' || c > '9') return false;
    return true;
}

// A decimal number of at most `maxDigits` digits.
bool Number(std::string_view s, std::size_t maxDigits, int* out) {
    // The length limit also keeps n from overflowing: the callers pass at most 5 digits, so n
    // stays at or below 99999. On failure *out is left alone.
    if (!AllDigits(s) || s.size() > maxDigits) return false;
    int n = 0;
    for (char c : s) n = n * 10 + (c - '0');
    *out = n;
    return true;
}

// An unset variable and an empty one both mean "use the default".
std::string Value(const Lookup& env, const char* name) {
    const char* v = env(name);
    return v ? std::string(v) : std::string();
}

std::string Absolute(const std::string& path) {
    // Empty stays empty, because Load takes an empty path as "none" or as the cue for its default.
    if (path.empty() || path[0] == '/') return path;
    char cwd[4096];
    // With no current directory to be had, the path stays relative.
    if (!getcwd(cwd, sizeof cwd)) return path;
    return std::string(cwd) + "/" + path;
}

std::string HomeDir(const Lookup& env) {
    std::string home = Value(env, "HOME");
    if (!home.empty()) return home;
    // The user database is asked only when HOME is unset or empty.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
    return "/";
}

std::string Quoted(const std::string& v) { return "\"" + Echo(v) + "\""; }

}  // namespace

std::vector<std::string> DefaultDataFolders(const Lookup& env) {
    const std::string configHome = Value(env, "XDG_CONFIG_HOME");
    std::vector<std::string> folders{(!configHome.empty() ? configHome : HomeDir(env) + "/.config") +
                                     "/varnek"};
    std::string dataDirs = Value(env, "XDG_DATA_DIRS");
    if (dataDirs.empty()) dataDirs = "/usr/local/share:/usr/share";
    // Only absolute entries count, as the base directory rules say.
    for (std::size_t start = 0; start <= dataDirs.size();) {
        // The last entry has no colon, so end becomes the size and start then passes it, ending
        // the loop. "/a::/b/" yields "/a", an empty entry that is skipped, and "/b/".
        const std::size_t end = std::min(dataDirs.find(':', start), dataDirs.size());
        const std::string_view dir = std::string_view(dataDirs).substr(start, end - start);
        // Trailing slashes are cut before the name is added: "/b/" gives "/b/varnek". For "/"
        // alone npos + 1 wraps to 0, which leaves "/varnek".
        if (!dir.empty() && dir.front() == '/')
            folders.push_back(std::string(dir.substr(0, dir.find_last_not_of('/') + 1)) + "/varnek");
        start = end + 1;
    }
    return folders;
}

std::string StateHome(const Lookup& env) {
    const std::string stateHome = Value(env, "XDG_STATE_HOME");
    // An empty or relative value fails the test and falls back to the home folder.
    return stateHome.starts_with('/') ? stateHome : HomeDir(env) + "/.local/state";
}

// The minor part must have exactly two digits, so "10.2" is refused rather than read as 10.02 or
// 10.20. "10.20" becomes 10 << 8 | 20, which is 0x0A14. The major part must fit the high byte,
// hence the limit of 255.
bool ParseVersion(const std::string& text, USHORT* version) {
    const std::size_t dot = text.find('.');
    if (dot == std::string::npos) return false;
    const std::string_view whole(text);
    const std::string_view majorText = whole.substr(0, dot), minorText = whole.substr(dot + 1);
    int major = 0, minor = 0;
    if (majorText.empty() || !Number(majorText, 3, &major) || minorText.size() != 2 ||
        !Number(minorText, 2, &minor) || major > 255)
        return false;
    *version = static_cast<USHORT>(major << 8 | minor);
    return true;
}

// Splits at the first x of either case; a second one, as in "640x480x2", fails the digit check.
// Both sizes are written only when both are in range.
bool ParseScreen(const std::string& text, int* width, int* height) {
    const std::size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return false;
    const std::string_view whole(text);
    int w = 0, h = 0;
    if (!Number(whole.substr(0, x), 5, &w) || !Number(whole.substr(x + 1), 5, &h)) return false;
    if (w < kMinWidth || w > kMaxWidth || h < kMinHeight || h > kMaxHeight) return false;
    *width = w;
    *height = h;
    return true;
}

// Zero is refused here although Config uses it for the largest zoom that fits; that choice is made
// by leaving the variable unset or empty.
bool ParseZoom(const std::string& text, int* zoom) {
    int z = 0;
    if (!Number(text, 2, &z) || z < 1 || z > kMaxZoom) return false;
    *zoom = z;
    return true;
}

bool Load(const Lookup& env, Config* config, std::string* error) {
    // Everything is gathered in a local copy, so a failure leaves the caller's *config untouched.
    // Variables that are unset or empty skip their parser and keep the defaults of the struct.
    Config c;
    if (std::string v = Value(env, "PM_VERSION"); !v.empty() && !ParseVersion(v, &c.version)) {
        *error = "PM_VERSION " + Quoted(v) +
                 " is not a version: expected major.minor in decimal, such as 10.10, 10.20 or 20.00";
        return false;
    }
    if (std::string v = Value(env, "PM_SCREEN");
        !v.empty() && !ParseScreen(v, &c.screenWidth, &c.screenHeight)) {
        *error = "PM_SCREEN " + Quoted(v) + " is not a screen size: expected WxH with W " +
                 std::to_string(kMinWidth) + ".." + std::to_string(kMaxWidth) + " and H " +
                 std::to_string(kMinHeight) + ".." + std::to_string(kMaxHeight) + ", such as 640x480";
        return false;
    }
    // Checked whether or not a window will open, so a mistake shows at once.
    if (std::string v = Value(env, "PM_ZOOM"); !v.empty() && !ParseZoom(v, &c.zoom)) {
        *error = "PM_ZOOM " + Quoted(v) + " is not a zoom: expected a whole number from 1 to " +
                 std::to_string(kMaxZoom);
        return false;
    }
    if (std::string v = Value(env, "PM_DISPLAY"); v == "window") {
        c.display = Display::Window;
    } else if (v == "headless") {
        c.display = Display::Headless;
    } else if (v.empty()) {
        // Either display variable is enough to choose a window. noDisplaySet is set only in this
        // branch, so an explicit headless leaves it false.
        const bool display = !Value(env, "DISPLAY").empty() || !Value(env, "WAYLAND_DISPLAY").empty();
        c.display = display ? Display::Window : Display::Headless;
        c.noDisplaySet = !display;
    } else {
        *error = "PM_DISPLAY " + Quoted(v) + " is not a display: expected window or headless";
        return false;
    }
    if (std::string v = Value(env, "PM_FAIL"); !v.empty()) {
        std::string why;
        if (!ParseFaultRules(v, &c.faultRules, &why)) {
            *error = "PM_FAIL " + Quoted(v) + " is not a fault list: " + why +
                     "; expected Name[@N][=code], comma-separated";
            return false;
        }
        c.failSpec = v;
    }
    c.scriptPath = Absolute(Value(env, "PM_SCRIPT"));
    c.tracePath = Absolute(Value(env, "PM_TRACE"));

    c.sessionDir = Absolute(Value(env, "PM_SESSION"));
    // An empty result means that PM_SESSION was unset or empty. The user id in the fallback name
    // gives each user a separate folder under the shared /tmp.
    if (c.sessionDir.empty()) {
        const std::string runtime = Value(env, "XDG_RUNTIME_DIR");
        c.sessionDir = !runtime.empty() ? runtime + "/pmdesk" : "/tmp/pmdesk-" + std::to_string(getuid());
    }
    c.profilePath = Absolute(Value(env, "USER_INI"));
    if (c.profilePath.empty()) {
        const std::string configHome = Value(env, "XDG_CONFIG_HOME");
        c.profilePath = (!configHome.empty() ? configHome : HomeDir(env) + "/.config") + "/pmdesk/os2.ini";
    }
    *config = std::move(c);
    return true;
}

// The static is initialised by the first call, so later changes to the environment are not seen.
// That first call may not return, since a bad value exits from inside the initialiser.
const Config& Get() {
    static const Config config = [] {
        Config c;
        std::string error;
        if (!Load([](const char* name) { return std::getenv(name); }, &c, &error)) {
            std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, error.c_str());
            std::exit(2);
        }
        return c;
    }();
    return config;
}

}  // namespace pm::config
