#include "support/desk.h"

#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/process.h"

namespace support {
namespace {

std::string MakeScratch() {
    char pattern[] = "/tmp/varnek-tests-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("cannot make a scratch folder in /tmp");
    chmod(pattern, 0755);  // runs as another user must reach their folders
    return pattern;
}

// A child keeps what its parent handed it; the parent starts clean.
void Set(const char* name, const std::string& value) { setenv(name, value.c_str(), InChild() ? 0 : 1); }

void Unset(const char* name) {
    if (!InChild()) unsetenv(name);
}

}  // namespace

// Weak, so a program that defines its own version, as the list fixture does, replaces this one at
// link time without a clash.
[[gnu::weak]] DeskOptions ProgramDeskOptions() { return {}; }

Desk::Desk() : scratch_(MakeScratch()), owner_(getpid()) {
    std::filesystem::create_directories(Path("session"));
    WriteFile(Path("script"), ProgramDeskOptions().script);
    Set("PM_DISPLAY", "headless");
    Set("PM_SESSION", Path("session"));
    Set("USER_INI", Path("os2.ini"));
    Set("PM_SCRIPT", Path("script"));
    Set("PM_TRACE", TracePath());
    // An unset DPATH searches the config folder, and saves take a lock in
    // the state folder: keep both in the scratch tree.  (XDG_DATA_DIRS
    // stays: the window manager of the X tests finds its themes there.)
    Set("XDG_CONFIG_HOME", Path("config"));
    Set("XDG_STATE_HOME", Path("state"));
    for (const char* name : {"PM_FAIL", "PM_VERSION", "PM_SCREEN", "DPATH"}) Unset(name);
}

Desk::~Desk() {
    if (getpid() != owner_) return;
    std::error_code ignored;
    std::filesystem::remove_all(scratch_, ignored);
}

std::string Desk::NewFolder(const std::string& name) {
    // One counter serves all names: asking for a and then b gives a1 and b2, and a repeated name
    // still gives a new folder.
    const std::string folder = Path(name + std::to_string(++folders_));
    std::filesystem::create_directories(folder);
    // Set explicitly because the umask can narrow the mode a new folder gets.
    chmod(folder.c_str(), 0755);
    return folder;
}

std::string Desk::EnterNewFolder(const std::string& name) {
    const std::string folder = NewFolder(name);
    std::filesystem::current_path(folder);
    return folder;
}

HAB Desk::Hab() {
    // Zero means not made yet, so later calls return the same pair.
    if (!hab_) {
        hab_ = WinInitialize(0);
        hmq_ = WinCreateMsgQueue(hab_, 0);
    }
    return hab_;
}

HMQ Desk::Hmq() {
    // Called for its effect: it creates the queue together with the anchor block.
    Hab();
    return hmq_;
}

Desk& TheDesk() {
    static Desk desk;
    return desk;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

}  // namespace support
