#include "x_session.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

extern char** environ;

namespace xtest {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

pid_t Spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env, const std::string& dir,
            const std::string& out, const std::string& err) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (!dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
    std::vector<char*> args, vars;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    for (const std::string& v : env) vars.push_back(const_cast<char*>(v.c_str()));
    vars.push_back(nullptr);
    pid_t pid = -1;
    if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), vars.data()) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// This process's environment without the display and desk variables, which
// each run sets for itself.
std::vector<std::string> CleanEnvironment() {
    std::vector<std::string> vars;
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        const std::string name = v.substr(0, v.find('='));
        if (name == "DISPLAY" || name == "WAYLAND_DISPLAY" || name.rfind("PM_", 0) == 0 || name == "USER_INI" ||
            name == "DPATH" || name == "XAUTHORITY" || name == "ASAN_OPTIONS")
            continue;
        vars.push_back(v);
    }
    return vars;
}

void Stop(pid_t pid) {
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

std::string Scratch(const char* what) {
    std::string pattern = (fs::temp_directory_path() / (std::string("varnek-x11-") + what + "-XXXXXX")).string();
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

}  // namespace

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

XServer::XServer(bool windowManager) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return;
    const std::string fd = std::to_string(pipeFds[1]);
    // -displayfd: the server picks a free number and writes it to the pipe.
    // -noreset: as a desktop's server, it does not start over whenever its
    // last client leaves (the tools here connect and leave all the time).
    server_ = Spawn({"Xvfb", "-displayfd", fd, "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                    CleanEnvironment(), "", "/dev/null", "/dev/null");
    close(pipeFds[1]);
    std::string number;
    char c = 0;
    while (read(pipeFds[0], &c, 1) == 1 && c != '\n') number += c;
    close(pipeFds[0]);
    if (server_ < 0 || number.empty()) return;
    display_ = ":" + number;
    if (windowManager) {
        std::vector<std::string> env = CleanEnvironment();
        env.push_back("DISPLAY=" + display_);
        manager_ = Spawn({"openbox"}, env, "", "/dev/null", "/dev/null");
        // Managing once it has named itself on the screen; a busy machine
        // may take a while.
        // A window of xev's, managed and then gone, shows it has begun its work.
        const bool managing =
            Eventually([&] { return Shell("wmctrl -m").find("Openbox") != std::string::npos; }, 30000) &&
            Eventually([&] {
                return Shell("timeout 2 sh -c 'xev -name probe >/dev/null & sleep 0.3; wmctrl -l; kill $!'")
                           .find(" probe") != std::string::npos;
            }, 30000);
        if (!managing) {
            std::fprintf(stderr, "openbox did not start on %s\n", display_.c_str());
            display_.clear();
        }
    }
    managed_ = windowManager;
}

XServer::~XServer() {
    Stop(manager_);
    Kill();
}

void XServer::Kill() {
    Stop(server_);
    server_ = -1;
}

std::string XServer::Shell(const std::string& command) const {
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
    : dir_(Scratch("desk")), display_(display), files_(dir_ + "/") {
    fs::create_directories(dir_ + "/work");
    fs::copy_file(VARNEK_SOURCE_DIR "/samples/varnek.ini", dir_ + "/work/varnek.ini");
    Start("varnek", args, env);
}

Program::Program(const Program& beside, const std::string& program, const std::vector<std::string>& args,
                 const std::map<std::string, std::string>& env)
    : dir_(beside.dir_), display_(beside.display_), files_(dir_ + "/" + program + "-"), ownsDesk_(false) {
    Start(program, args, env);
}

void Program::Start(const std::string& program, const std::vector<std::string>& args,
                    const std::map<std::string, std::string>& env) {
    std::vector<std::string> vars = CleanEnvironment();
    vars.push_back("DISPLAY=" + display_);
    vars.push_back("PM_SESSION=" + dir_ + "/session");
    vars.push_back("USER_INI=" + dir_ + "/os2.ini");
    vars.push_back("DPATH=" + dir_ + "/work");
    vars.push_back("PM_TRACE=" + files_ + "trace");
    for (const auto& [name, value] : env) vars.push_back(name + "=" + value);
#ifdef VARNEK_SANITIZE
    // SDL and the X libraries keep allocations of their own past exit.
    vars.push_back("ASAN_OPTIONS=detect_leaks=0");
#endif
    std::vector<std::string> argv = {VARNEK_BIN_DIR "/" + program};
    argv.insert(argv.end(), args.begin(), args.end());
    pid_ = Spawn(argv, vars, dir_ + "/work", files_ + "out", files_ + "err");
}

Program::~Program() {
    if (Running()) Stop(pid_);
    std::error_code ec;
    if (ownsDesk_) fs::remove_all(dir_, ec);
}

bool Program::Running() { return Wait(0) < 0 && pid_ > 0; }

int Program::Wait(int ms) {
    if (pid_ <= 0 || exitCode_ >= 0) return exitCode_;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    for (;;) {
        int status = 0;
        if (waitpid(pid_, &status, WNOHANG) == pid_) {
            exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            return exitCode_;
        }
        if (std::chrono::steady_clock::now() >= end) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

std::string Program::Err() const { return ReadAll(files_ + "err"); }

std::vector<std::string> Program::Trace() const {
    std::vector<std::string> lines;
    std::istringstream in(ReadAll(files_ + "trace"));
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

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
    const std::string pattern = "\\(\"" + program + "\" \"" + windowClass + "\"\\)";
    std::string id;
    Eventually([&] {
        id = server.Shell("xwininfo -root -tree | awk '/" + pattern + "/ {print $1; exit}'");
        return !id.empty() && server.Shell("xwininfo -id " + id).find("IsViewable") != std::string::npos;
    }, ms);
    if (id.empty()) {
        std::fprintf(stderr, "no %s window on %s\n", windowClass.c_str(), server.Display().c_str());
        return id;
    }
    id = std::to_string(std::stoul(id, nullptr, 16));  // as xdotool writes ids
    // Under a window manager: once it manages the window and has given it
    // the keyboard, as it does a new window.
    if (server.Managed() &&
        !Eventually([&] { return server.Shell("xdotool getwindowfocus") == id && server.Shell("wmctrl -l").find(" " + server.Shell("xdotool getwindowname " + id)) != std::string::npos; }, ms))
        std::fprintf(stderr, "the window manager did not take window %s on (focus %s; managing: %s)\n", id.c_str(),
                     server.Shell("xdotool getwindowfocus").c_str(), server.Shell("wmctrl -l").c_str());
    return id;
}

XTest::XTest(std::vector<std::string> tools, bool windowManager)
    : tools_(std::move(tools)), windowManager_(windowManager) {
    if (windowManager_) tools_.push_back("openbox");
}

void XTest::SetUp() {
    std::string missing;
    if (Missing(tools_, &missing)) GTEST_SKIP() << missing << " is not installed";
    server_ = std::make_unique<XServer>(windowManager_);
    ASSERT_TRUE(server_->Started());
}

void XTest::ExitWithF3(Program& run) {
    server().Shell("xdotool key F3");
    EXPECT_EQ(run.Wait(10000), 0) << run.Err();
}

}  // namespace xtest
