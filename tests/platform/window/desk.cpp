#include "desk.h"
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace desk {
namespace {

// Set before anything reads the configuration: the tests never touch the
// real profile or session, and never open a window.
struct Environment {
    std::string dir;
    pid_t owner = getpid();  // death tests' children must not remove it
    Environment() {
        char pattern[] = "/tmp/pmwin-tests-XXXXXX";
        dir = mkdtemp(pattern);
        setenv("PM_SESSION", (dir + "/session").c_str(), 1);
        setenv("USER_INI", (dir + "/os2.ini").c_str(), 1);
        setenv("PM_DISPLAY", "headless", 1);
        setenv("PM_TRACE", (dir + "/trace.txt").c_str(), 1);
        unsetenv("PM_SCRIPT");
        unsetenv("PM_FAIL");
        unsetenv("PM_SCREEN");
    }
    ~Environment() {
        if (getpid() == owner) std::system(("rm -rf '" + dir + "'").c_str());
    }
};

Environment& Env() {
    static Environment env;
    return env;
}
const Environment& kEarly = Env();

std::vector<Reaction>& Reactions() {
    static std::vector<Reaction> reactions;
    return reactions;
}

int depth = 0;
const QMSG* dispatching = nullptr;

MRESULT EXPENTRY RecordingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    bool posted = depth == 0 && dispatching && dispatching->hwnd == hwnd &&
                  dispatching->msg == msg && dispatching->mp1 == mp1 && dispatching->mp2 == mp2;
    Log().push_back(Seen{hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2), posted});
    ++depth;
    MRESULT result = nullptr;
    bool answered = false;
    for (const Reaction& r : Reactions()) {
        if (r(hwnd, msg, mp1, mp2, &result)) {
            answered = true;
            break;
        }
    }
    if (!answered) result = WinDefWindowProc(hwnd, msg, mp1, mp2);
    --depth;
    return result;
}

}  // namespace

MRESULT Dispatch(QMSG& q) {
    const QMSG* outer = dispatching;
    dispatching = &q;
    MRESULT r = WinDispatchMsg(1, &q);
    dispatching = outer;
    return r;
}

std::vector<Seen>& Log() {
    static std::vector<Seen> log;
    return log;
}

std::vector<USHORT> Received(HWND hwnd, const std::vector<USHORT>& which) {
    std::vector<USHORT> out;
    for (const Seen& s : Log()) {
        if (s.hwnd != hwnd) continue;
        if (which.empty() || std::find(which.begin(), which.end(), s.msg) != which.end()) {
            out.push_back(s.msg);
        }
    }
    return out;
}

std::string Names(const std::vector<USHORT>& msgs) {
    static const std::map<USHORT, const char*> names = {
        {WM_CREATE, "WM_CREATE"},       {WM_DESTROY, "WM_DESTROY"},
        {WM_ENABLE, "WM_ENABLE"},       {WM_SHOW, "WM_SHOW"},
        {WM_MOVE, "WM_MOVE"},           {WM_SIZE, "WM_SIZE"},
        {WM_ADJUSTWINDOWPOS, "WM_ADJUSTWINDOWPOS"},
        {WM_SETWINDOWPARAMS, "WM_SETWINDOWPARAMS"},
        {WM_ACTIVATE, "WM_ACTIVATE"},   {WM_SETFOCUS, "WM_SETFOCUS"},
        {WM_COMMAND, "WM_COMMAND"},     {WM_SYSCOMMAND, "WM_SYSCOMMAND"},
        {WM_HELP, "WM_HELP"},           {WM_PAINT, "WM_PAINT"},
        {WM_TIMER, "WM_TIMER"},         {WM_CLOSE, "WM_CLOSE"},
        {WM_QUIT, "WM_QUIT"},           {WM_SYSCOLORCHANGE, "WM_SYSCOLORCHANGE"},
        {WM_SYSVALUECHANGED, "WM_SYSVALUECHANGED"},
        {WM_MOUSEMOVE, "WM_MOUSEMOVE"}, {WM_BUTTON1DOWN, "WM_BUTTON1DOWN"},
        {WM_BUTTON1UP, "WM_BUTTON1UP"}, {WM_BUTTON1DBLCLK, "WM_BUTTON1DBLCLK"},
        {WM_BUTTON2DOWN, "WM_BUTTON2DOWN"}, {WM_BUTTON2UP, "WM_BUTTON2UP"},
        {WM_CHAR, "WM_CHAR"},           {WM_USER, "WM_USER"},
    };
    std::string s;
    for (USHORT m : msgs) {
        auto it = names.find(m);
        if (!s.empty()) s += ' ';
        s += it != names.end() ? it->second : std::to_string(m);
    }
    return s;
}

void React(Reaction reaction) { Reactions().push_back(std::move(reaction)); }

void RegisterRecorder(const char* className, ULONG style, USHORT cbWindowData) {
    ASSERT_TRUE(WinRegisterClass(1, className, RecordingProc, style, cbWindowData));
}

int Drain() {
    QMSG q;
    int n = 0;
    while (WinPeekMsg(1, &q, 0, 0, 0, PM_REMOVE)) {
        if (q.msg == WM_QUIT) break;
        Dispatch(q);
        ++n;
    }
    return n;
}

void RunUntilQuit() {
    QMSG q;
    while (WinGetMsg(1, &q, 0, 0, 0)) Dispatch(q);
}

std::string Scratch() { return Env().dir; }

std::string WriteFile(const std::string& name, const std::string& text) {
    std::string path = Env().dir + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

std::size_t TraceMark() { return TraceSince(0).size(); }

std::vector<std::string> TraceSince(std::size_t mark) {
    std::ifstream in(Env().dir + "/trace.txt");
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; std::getline(in, line); ++i) {
        if (i >= mark) lines.push_back(line);
    }
    return lines;
}

void DeskTest::SetUp() {
    hab_ = WinInitialize(0);
    ASSERT_NE(hab_, 0u);
    hmq_ = WinCreateMsgQueue(hab_, 0);
    ASSERT_NE(hmq_, 0u);
    RegisterRecorder("Rec");
    Log().clear();
    Reactions().clear();
}

void DeskTest::TearDown() {
    Reactions().clear();
    WinDestroyMsgQueue(hmq_);
    WinTerminate(hab_);
}

HWND DeskTest::TopLevel(SHORT x, SHORT y, SHORT cx, SHORT cy, ULONG style) {
    return WinCreateWindow(HWND_DESKTOP, "Rec", "", style, x, y, cx, cy, 0, HWND_TOP, 0,
                           nullptr, nullptr);
}

HWND DeskTest::Child(HWND parent, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy,
                     ULONG style) {
    return WinCreateWindow(parent, "Rec", "", style, x, y, cx, cy, parent, HWND_TOP, id,
                           nullptr, nullptr);
}

}  // namespace desk
