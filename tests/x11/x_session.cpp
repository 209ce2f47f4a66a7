/*
 * Runs a private Xvfb server, with openbox on it if asked, starts programs against it in folders
 * of their own, and polls until windows and traces reach the state a test waits for. A fixture's
 * SetUp() makes the server, whose display name then goes into the shell commands and the programs'
 * environment. Programs are watched from outside: their windows through X command-line tools,
 * their calls through a trace file in the folder. A program started beside another borrows its
 * folder and display, so the first must outlive it.
 */
#include "x_session.h"

#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include "support/desk.h"
#include "support/trace.h"

namespace xtest {
namespace {

namespace fs = std::filesystem;

// What every run here leaves out of this process's environment: its desk
// and its display, which each run sets for itself.
support::RunOptions OwnDeskAndDisplay() {
    support::RunOptions options;
    options.ownDesk = true;
    // A name without a value is left out of the child's environment. Callers that need a display
    // write their own DISPLAY over this entry afterwards.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY", "ASAN_OPTIONS"})
        options.env[name] = std::nullopt;
    return options;
}

}  // namespace

// Xvfb is checked first, whatever the caller lists. The search stops at the first tool not found,
// and `which` is written only when the result is true.
bool Missing(const std::vector<std::string>& tools, std::string* which) {
    std::vector<std::string> all = tools;
    all.insert(all.begin(), "Xvfb");
    for (const std::string& tool : all) {
        if (std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) != 0) {
            *which = tool;
            return true;
        }
    }
    return false;
}

XServer::XServer(bool windowManager, const std::string& screen, const std::vector<std::string>& options) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    // The server is told the descriptor by number, which works because a plain pipe() leaves its
    // ends open across exec.
    const std::string fd = std::to_string(pipeFds[1]);
    // -displayfd: the server picks a free number and writes it to the pipe.
    // -noreset: as a desktop's server, it does not start over whenever its
    // last client leaves (the tools here connect and leave all the time).
    std::vector<std::string> argv{"Xvfb", "-displayfd", fd,    "-screen", "0",
                                  screen, "-nolisten",  "tcp", "-noreset"};
    argv.insert(argv.end(), options.begin(), options.end());
    server_ = std::make_unique<support::Started>(argv, OwnDeskAndDisplay());
    // With this copy of the writing end closed, the read below meets end of file if the server
    // dies before writing its number, instead of waiting for ever.
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    // On this path display_ stays empty and no window manager is started.
    if (!server_->Ok() || number.empty()) return;
    display_ = ":" + number;
    if (windowManager) {
        support::RunOptions options = OwnDeskAndDisplay();
        options.env["DISPLAY"] = display_;
        manager_ = std::make_unique<support::Started>(std::vector<std::string>{"openbox"}, options);
        // Managing once it has named itself on the screen; a busy machine
        // may take a while.
        // A window of xev's, managed and then gone, shows it has begun its work.
        const bool managing =
            Eventually([&] { return Shell("wmctrl -m").find("Openbox") != std::string::npos; }, 30000) &&
            Eventually(
                [&] {
                    // One sh -c holds the whole probe, so that both xev and wmctrl inherit
                    // DISPLAY; `$!` is the pid of the xev put in the background.
                    return Shell(
                               "timeout 2 sh -c 'xev -name probe >/dev/null & sleep 0.3; wmctrl -l; kill $!'")
                               .find(" probe") != std::string::npos;
                },
                30000);
        if (!managing) {
            std::fprintf(stderr, "openbox did not start on %s\n", display_.c_str());
            // Leaves display_ empty, as when Xvfb gives no number.
            display_.clear();
        }
    }
    managed_ = windowManager;
}

XServer::~XServer() {
    // The window manager is a client of the server, so it is let go first.
    manager_.reset();
    Kill();
}

void XServer::Kill() { server_.reset(); }

// Gives the command's output without trailing newlines and spaces, so a caller can compare it
// directly with a window id. The exit status is dropped: a command that fails without output gives
// an empty string.
std::string XServer::Shell(const std::string& command) const {
    // The shell applies this DISPLAY prefix to the first command of a pipeline alone, so the X
    // client has to stand there, as xwininfo does before awk.
    const std::string line = "DISPLAY=" + display_ + " " + command + " 2>/dev/null";
    std::string out;
    if (FILE* p = popen(line.c_str(), "r")) {
        char buffer[4096];
        for (std::size_t n; (n = fread(buffer, 1, sizeof buffer, p)) > 0;) out.append(buffer, n);
        pclose(p);
    }
    while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
    return out;
}

// Reads the WIDTH= and HEIGHT= lines of the tool's output; without them, as when the window is
// gone, the size is 0 x 0.
std::pair<int, int> XServer::WindowSize(const std::string& window) const {
    std::istringstream in(Shell("xdotool getwindowgeometry --shell " + window));
    int w = 0, h = 0;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("WIDTH=", 0) == 0) w = std::stoi(line.substr(6));
        if (line.rfind("HEIGHT=", 0) == 0) h = std::stoi(line.substr(7));
    }
    return {w, h};
}

Program::Program(const XServer& server, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env)
    : Program(server.Display(), args, env) {}

Program::Program(const std::string& display, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env)
    : dir_(support::TheDesk().NewFolder("x11-desk")), display_(display), files_(dir_ + "/") {
    fs::create_directories(dir_ + "/work");
    fs::copy_file(VARNEK_SOURCE_DIR "/samples/varnek.ini", dir_ + "/work/varnek.ini");
    Start("varnek", args, env);
}

// The trace gets the program's name in front, so pmcontrol writes pmcontrol-trace beside the first
// run's trace and their counts stay apart.
Program::Program(const Program& beside, const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env)
    : dir_(beside.dir_), display_(beside.display_), files_(dir_ + "/" + program + "-"), ownsDesk_(false) {
    Start(program, args, env);
}

void Program::Start(const std::string& program, const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env) {
    support::RunOptions options = OwnDeskAndDisplay();
    options.dir = dir_ + "/work";
    options.env["DISPLAY"] = display_;
    options.env["PM_SESSION"] = dir_ + "/session";
    options.env["USER_INI"] = dir_ + "/os2.ini";
    options.env["DPATH"] = dir_ + "/work";
    options.env["PM_TRACE"] = files_ + "trace";
    // The window size a run leaves is kept in the desk, not the user's home.
    options.env["XDG_STATE_HOME"] = dir_ + "/state";
    // Applied after the defaults above, so a test can replace them, as one does with
    // XDG_STATE_HOME to keep the state from run to run.
    for (const auto& [name, value] : env) options.env[name] = value;
#ifdef VARNEK_SANITIZE
    // The X libraries keep allocations of their own past exit.
    options.env["ASAN_OPTIONS"] = "detect_leaks=0";
#endif
    std::vector<std::string> argv = {VARNEK_BIN_DIR "/" + program};
    argv.insert(argv.end(), args.begin(), args.end());
    run_ = std::make_unique<support::Started>(argv, options);
}

Program::~Program() {
    // The run is let go before its folder is removed. The error code keeps a failed removal from
    // throwing out of the destructor.
    run_.reset();
    std::error_code ec;
    if (ownsDesk_) fs::remove_all(dir_, ec);
}

bool Program::Running() { return run_->Running(); }

int Program::Wait(int ms) { return run_->Wait(ms); }

std::string Program::Err() const { return run_->Err(); }

std::vector<std::string> Program::Trace() const { return support::Trace(files_ + "trace").Since(); }

// Counts lines that begin with `prefix`, from the start of the run. The trace is fetched anew on
// each call, so a polled count follows the running program.
int Program::Count(const std::string& prefix) const {
    int n = 0;
    for (const std::string& line : Trace()) n += line.rfind(prefix, 0) == 0;
    return n;
}

int Program::Containing(const std::string& text) const {
    int n = 0;
    for (const std::string& line : Trace()) n += line.find(text) != std::string::npos;
    return n;
}

// The condition is tried at least once, even with ms at 0. The clock is read only between tries,
// so a slow condition can overrun the limit.
bool Eventually(const std::function<bool()>& done, int ms) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

std::string VarnekWindow(const XServer& server, int ms) { return ProgramWindow(server, "varnek", ms); }

std::string ProgramWindow(const XServer& server, const std::string& program, int ms) {
    // The window list itself, which holds still while the tree changes; the
    // class is the instance with a capital.
    std::string windowClass = program;
    windowClass[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(windowClass[0])));
    // Matches the instance and class pair as xwininfo prints it, for example ("varnek" "Varnek");
    // the parentheses are escaped for awk.
    const std::string pattern = "\\(\"" + program + "\" \"" + windowClass + "\"\\)";
    std::string id;
    Eventually(
        [&] {
            id = server.Shell("xwininfo -root -tree | awk '/" + pattern + "/ {print $1; exit}'");
            return !id.empty() && server.Shell("xwininfo -id " + id).find("IsViewable") != std::string::npos;
        },
        ms);
    if (id.empty()) {
        std::fprintf(stderr, "no %s window on %s\n", windowClass.c_str(), server.Display().c_str());
        return id;
    }
    // The tree lists ids in hexadecimal, so 0x200003 becomes 2097155. The focus check below
    // compares strings and needs this form.
    id = std::to_string(std::stoul(id, nullptr, 16));  // as xdotool writes ids
    // Under a window manager: once it manages the window and has given it
    // the keyboard, as it does a new window.
    if (server.Managed() &&
        !Eventually(
            [&] {
                // This wait has a time limit of its own, so the whole call can take about twice
                // `ms`. Running out is only reported on stderr, and the id is still returned.
                return server.Shell("xdotool getwindowfocus") == id &&
                       server.Shell("wmctrl -l").find(" " + server.Shell("xdotool getwindowname " + id)) !=
                           std::string::npos;
            },
            ms))
        std::fprintf(stderr, "the window manager did not take window %s on (focus %s; managing: %s)\n",
                     id.c_str(), server.Shell("xdotool getwindowfocus").c_str(),
                     server.Shell("wmctrl -l").c_str());
    return id;
}

XTest::XTest(std::vector<std::string> tools, bool windowManager, std::string screen)
    : tools_(std::move(tools)), windowManager_(windowManager), screen_(std::move(screen)) {
    // Makes a missing openbox skip the test in SetUp() instead of failing it.
    if (windowManager_) tools_.push_back("openbox");
}

void XTest::SetUp() {
    std::string missing;
    if (Missing(tools_, &missing)) GTEST_SKIP() << missing << " is not installed";
    server_ = std::make_unique<XServer>(windowManager_, screen_);
    ASSERT_TRUE(server_->Started());
}

void XTest::ExitWithF3(Program& run) {
    // The key names no window and goes to whichever has the focus, so with several windows open
    // the right one must be activated first.
    server().Shell("xdotool key F3");
    EXPECT_EQ(run.Wait(10000), 0) << run.Err();
}

}  // namespace xtest
