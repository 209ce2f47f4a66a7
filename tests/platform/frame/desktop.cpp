#include "desktop.h"
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include "resources/resources.h"

namespace frametest {
namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> out;
    for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
    return out;
}

void Word(std::vector<std::uint8_t>& out, unsigned v) {
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

// One action bar item "~Work" (command 100), Ctrl+W for it, and a 32 x 32
// icon that is white with a black square.
void RegisterResources() {
    static std::vector<std::uint8_t> menu = [] {
        std::vector<std::uint8_t> m;
        Word(m, 1);
        Word(m, MIS_TEXT);
        Word(m, 0);
        Word(m, 100);
        Word(m, 5);
        for (char c : std::string("~Work")) m.push_back(static_cast<std::uint8_t>(c));
        return m;
    }();
    static std::vector<std::uint8_t> accel = [] {
        std::vector<std::uint8_t> a;
        Word(a, 1);
        Word(a, 850);
        Word(a, AF_CHAR | AF_CONTROL);
        Word(a, 'w');
        Word(a, 100);
        return a;
    }();
    static std::vector<std::uint8_t> icon = [] {
        std::vector<std::uint8_t> i = Bytes({32, 0, 32, 0, 16, 0, 16, 0});
        i.insert(i.end(), 128, 0x00);  // AND: opaque
        for (int row = 0; row < 32; ++row)  // XOR: white but for a black middle
            for (int b = 0; b < 4; ++b) i.push_back((row >= 8 && row < 24 && (b == 1 || b == 2)) ? 0x00 : 0xFF);
        return i;
    }();
    static const pm::resources::Entry table[] = {
        {RT_MENU, kResources, menu.data(), menu.size()},
        {RT_ACCELTABLE, kResources, accel.data(), accel.size()},
        {RT_POINTER, kResources, icon.data(), icon.size()},
    };
    pm::resources::Register(table, std::size(table));
}

MRESULT EXPENTRY RecordingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Received r{hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2), {}};
    if (msg == WM_ADJUSTWINDOWPOS && mp1) r.swp = *static_cast<SWP*>(PVOIDFROMMP(mp1));
    Log().push_back(r);
    switch (msg) {
        case WM_COMMAND:
        case WM_CONTROL:
        case WM_CLOSE:
        case WM_INITMENU:
        case WM_MENUSELECT:
        case WM_MENUEND:
        case WM_HELP:
        case WM_VSCROLL:
        case WM_HSCROLL:
        case WM_SYSCOLORCHANGE:
        case WM_CHAR:
            return Answer(msg);
        default:
            if (msg >= WM_USER) return Answer(msg);
            return WinDefWindowProc(hwnd, msg, mp1, mp2);
    }
}

void Env(const char* name, const std::string& value) {
    // A child run keeps what its parent gave it.
    setenv(name, value.c_str(), InChild() ? 0 : 1);
}

}  // namespace

bool InChild() { return std::getenv("FRAME_TEST_CHILD") != nullptr; }

// The scratch folder, removed when the program ends.
class ScratchDir {
public:
    ScratchDir() {
        char templ[] = "/tmp/frame-tests-XXXXXX";
        if (mkdtemp(templ)) path_ = templ;
    }
    ~ScratchDir() {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

const std::string& Scratch() {
    static const ScratchDir dir;
    return dir.Path();
}

HAB Hab() {
    static const HAB hab = [] {
        const std::string& dir = Scratch();
        mkdir((dir + "/session").c_str(), 0700);
        std::ofstream(dir + "/script").flush();
        Env("PM_DISPLAY", "headless");
        Env("PM_SCREEN", "640x480");
        Env("PM_SESSION", dir + "/session");
        Env("USER_INI", dir + "/os2.ini");
        Env("PM_SCRIPT", dir + "/script");
        Env("PM_TRACE", dir + "/trace");
        RegisterResources();
        HAB h = WinInitialize(0);
        WinCreateMsgQueue(h, 0);
        WinRegisterClass(h, kClient, RecordingProc, 0, 0);
        WinRegisterClass(h, kMoveClient, RecordingProc, CS_MOVENOTIFY, 0);
        return h;
    }();
    return hab;
}

std::vector<Received>& Log() {
    static std::vector<Received> log;
    return log;
}

std::vector<Received> ReceivedBy(HWND hwnd, USHORT msg) {
    std::vector<Received> out;
    for (const Received& r : Log())
        if (r.hwnd == hwnd && r.msg == msg) out.push_back(r);
    return out;
}

MRESULT Answer(USHORT msg) { return MRFROMLONG(0x5A000000u | msg); }

std::vector<QMSG> Pump() {
    std::vector<QMSG> taken;
    QMSG q{};
    // Bounded: a window that never validates would otherwise loop.
    for (int i = 0; i < 10000 && WinPeekMsg(Hab(), &q, 0, 0, 0, PM_REMOVE); ++i) {
        taken.push_back(q);
        if (q.msg != WM_QUIT) WinDispatchMsg(Hab(), &q);
    }
    return taken;
}

HWND StdWindow(ULONG flags, HWND* client, const char* clientClass, ULONG style) {
    Hab();
    return WinCreateStdWindow(HWND_DESKTOP, style, &flags, clientClass, "Frame", 0, 0, kResources, client);
}

SWP PosOf(HWND hwnd) {
    SWP swp{};
    WinQueryWindowPos(hwnd, &swp);
    return swp;
}

std::vector<std::string> TraceLines(const std::string& prefix) {
    std::vector<std::string> out;
    std::ifstream in(Scratch() + "/trace");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(prefix, 0) == 0) out.push_back(line);
    return out;
}

int RunInChild(const std::string& test, const std::map<std::string, std::string>& env) {
    const pid_t pid = fork();
    if (pid == 0) {
        for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
        setenv("FRAME_TEST_CHILD", "1", 1);
        const std::string filter = "--gtest_filter=" + test;
        execl("/proc/self/exe", "platform_frame_tests", filter.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace frametest
