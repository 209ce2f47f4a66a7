// The desktop's X window on an X server of the benchmark's own (Xvfb
// -displayfd): scaling the whole desktop at zoom 2 against a memcpy of the
// same bytes, the start to the window mapped against xlogo's, its peak
// resident memory and threads, the window's own cost of a restore made by
// another process against that process's, what an idle window costs (CPU
// and wake-ups, with and without a blinking caret), and a command-line
// restore with DISPLAY set against the same restore headless.  Without
// Xvfb (or xdotool, for the caret, or xlogo) those figures are skipped.
#include <X11/Xlib.h>
#include <poll.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "display/scale.h"
#include "paired.h"
#include "process.h"

namespace {

bool Installed(const char* tool) {
    return std::system((std::string("command -v ") + tool + " >/dev/null").c_str()) == 0;
}

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A child left running while it is measured; killed when it goes.
struct Running {
    pid_t pid = -1;
    explicit Running(bench::Child child) {
        std::vector<char*> argv = bench::Pointers(child.argv);
        std::vector<char*> envp = bench::Pointers(child.env);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (!child.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, child.dir.c_str());
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
        if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Running() {
        if (pid <= 0) return;
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
    }
    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;
    std::string Proc(const std::string& file) const {
        return ReadAll("/proc/" + std::to_string(pid) + "/" + file);
    }
};

// The benchmark's own X server, numbered by itself (-displayfd).
struct XServer {
    std::unique_ptr<Running> server;
    std::string display;
    XServer() {
        int fds[2];
        if (pipe(fds) != 0) return;
        server =
            std::make_unique<Running>(bench::Child{{"Xvfb", "-displayfd", std::to_string(fds[1]), "-screen",
                                                    "0", "1280x1024x24", "-nolisten", "tcp", "-noreset"},
                                                   {},
                                                   ""});
        close(fds[1]);
        std::string number;
        for (char c = 0; read(fds[0], &c, 1) == 1 && c != '\n';) number += c;
        close(fds[0]);
        if (!number.empty()) display = ":" + number;
    }
};

// The number after `key` in a /proc status text; -1 when it is missing.
long StatusValue(const std::string& status, const std::string& key) {
    const std::size_t at = status.find(key);
    return at == std::string::npos ? -1 : std::atol(status.c_str() + at + key.size());
}

// CPU time (nanoseconds) and context switches summed over the threads: a
// thread that sleeps and wakes switches out once each time.
struct Usage {
    double ns = 0;
    long switches = 0;
};

Usage UsageOf(const Running& p) {
    Usage u;
    for (const auto& task : bench::fs::directory_iterator("/proc/" + std::to_string(p.pid) + "/task")) {
        double ns = 0;
        std::ifstream(task.path() / "schedstat") >> ns;
        u.ns += ns;
        const std::string status = ReadAll(task.path() / "status");
        u.switches += StatusValue(status, "\nvoluntary_ctxt_switches:") +
                      StatusValue(status, "nonvoluntary_ctxt_switches:");
    }
    return u;
}

// CPU per cent and wake-ups a second, over seven one-second spans.
void ReportIdle(const std::string& what, const Running& p, double cpuTarget, bool noWakeups, bool* met) {
    constexpr int kSpans = 7, kSpanMs = 1000;
    std::vector<double> cpu, wakeups;
    for (int i = 0; i < kSpans; ++i) {
        const Usage before = UsageOf(p);
        std::this_thread::sleep_for(std::chrono::milliseconds(kSpanMs));
        const Usage after = UsageOf(p);
        cpu.push_back((after.ns - before.ns) / (kSpanMs * 1e6) * 100);
        wakeups.push_back(static_cast<double>(after.switches - before.switches) * 1000 / kSpanMs);
    }
    *met &= bench::ReportFigure((what + ": CPU").c_str(), bench::SpreadOf(cpu), "%", "<", cpuTarget);
    const bool wakeupsMet = bench::ReportFigure((what + ": wake-ups").c_str(), bench::SpreadOf(wakeups), "/s",
                                                noWakeups ? "<=" : "", 0);
    *met &= wakeupsMet;
}

// Waits until the window module is mapped, then lets the window settle.
bool WindowOpened(const Running& p) {
    for (int i = 0; i < 500; ++i) {
        if (p.Proc("maps").find("pm-window.so") != std::string::npos) {
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Scaling the whole 640 x 480 desktop into a 1280 x 960 window, the work of
// a full repaint at zoom 2, against copying the same bytes with memcpy.
bool ReportScaling(int pairs) {
    constexpr int kWidth = 640, kHeight = 480, kZoom = 2, kRepeats = 20;
    std::vector<pm::gfx::Rgb> desktop(static_cast<std::size_t>(kWidth) * kHeight);
    for (std::size_t i = 0; i < desktop.size(); ++i)
        desktop[i] = static_cast<pm::gfx::Rgb>(i * 2654435761u) & 0xFFFFFF;
    const pm::display::Fit fit(kWidth, kHeight, kWidth * kZoom, kHeight * kZoom);
    const pm::display::Scaler scaler(fit);
    const std::size_t bytes = static_cast<std::size_t>(fit.Width()) * fit.Height() * 4;
    std::vector<std::uint32_t> window(bytes / 4), source(bytes / 4, 0x00808080);
    const bench::PairedResult result = bench::RunPairs(
        pairs,
        [&] {
            for (int i = 0; i < kRepeats; ++i)
                scaler.Draw(desktop.data(), kWidth, {0, 0, fit.Width(), fit.Height()}, window.data(),
                            static_cast<std::size_t>(fit.Width()) * 4);
            bench::Keep(window[bytes / 8]);
            return true;
        },
        [&] {
            for (int i = 0; i < kRepeats; ++i) {
                std::memcpy(window.data(), source.data(), bytes);
                bench::Keep(window[static_cast<std::size_t>(i)]);
            }
            return true;
        });
    bool met = bench::ReportRatio("repaint at zoom 2 vs memcpy", result, "scale", "memcpy", 0);
    bench::Spread perRepaint{result.subjectCpu.min / kRepeats * 1e3,
                             result.subjectCpu.median / kRepeats * 1e3,
                             result.subjectCpu.max / kRepeats * 1e3};
    met &= bench::ReportFigure("repaint at zoom 2: cpu per repaint", perRepaint, "ms", "<=", 0.5);
    return met;
}

// The time from the start of `child` to its first window mapped on the
// screen of `display` (no window manager: a top-level window maps as the
// root's child); -1 when none came within five seconds.
double SecondsToMap(Display* display, const bench::Child& child) {
    XSync(display, True);  // what was mapped before is not this one
    const auto start = std::chrono::steady_clock::now();
    Running run(child);
    const auto deadline = start + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
        while (XPending(display)) {
            XEvent e;
            XNextEvent(display, &e);
            if (e.type == MapNotify)
                return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        pollfd p{ConnectionNumber(display), POLLIN, 0};
        poll(&p, 1, 5);
    }
    return -1;
}

bool ReportStartToMap(const std::string& display, int pairs, const bench::Child& varnek) {
    if (!Installed("xlogo")) {
        std::printf("start-to-map figures skipped: xlogo is not installed\n");
        return true;
    }
    Display* x = XOpenDisplay(display.c_str());
    if (!x) {
        std::printf("start to window mapped FAILED: cannot open %s\n", display.c_str());
        return false;
    }
    XSelectInput(x, DefaultRootWindow(x), SubstructureNotifyMask);
    bench::Child xlogo{{"/usr/bin/xlogo"}, {"DISPLAY=" + display}, ""};
    std::vector<double> ratios, own, baseline;
    bool failed = false;
    for (int i = -3; i < pairs && !failed; ++i) {
        const bool varnekFirst = i % 2 == 0;
        const double a = SecondsToMap(x, varnekFirst ? varnek : xlogo);
        const double b = SecondsToMap(x, varnekFirst ? xlogo : varnek);
        const double v = varnekFirst ? a : b, l = varnekFirst ? b : a;
        failed = v < 0 || l < 0;
        if (i < 0 || failed) continue;
        ratios.push_back(v / l);
        own.push_back(v * 1e3);
        baseline.push_back(l * 1e3);
    }
    XCloseDisplay(x);
    if (failed) {
        std::printf("start to window mapped FAILED: a window did not map\n");
        return false;
    }
    const bool met =
        bench::ReportFigure("start to window mapped vs xlogo", bench::SpreadOf(ratios), "x", "<=", 3);
    std::printf("    %zu pairs; medians on this machine: varnek %.3f ms, xlogo %.3f ms\n", ratios.size(),
                bench::SpreadOf(own).median, bench::SpreadOf(baseline).median);
    return met;
}

// A restore made by another process, alternating two preferences: the
// window's own processor time for it (woken, reading the store, composing,
// scaling, presenting) against the restoring process's.
bool ReportRestoreRoad(const Running& window, int restores, const std::vector<bench::Child>& restorers) {
    std::vector<double> ratios, own, theirs;
    for (int i = 0; i < restores; ++i) {
        const Usage before = UsageOf(window);
        bool failed = false;
        auto restore = [&] {
            return bench::RunChild(restorers[static_cast<std::size_t>(i) % restorers.size()]);
        };
        const bench::Cost cost = bench::CostOf(restore, failed);
        if (failed) {
            std::printf("restore road FAILED: a restore did not complete\n");
            return false;
        }
        // Until the window has repainted and gone back to sleep.
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const double ms = (UsageOf(window).ns - before.ns) / 1e6;
        ratios.push_back(ms / (cost.cpu * 1e3));
        own.push_back(ms);
        theirs.push_back(cost.cpu * 1e3);
    }
    bool met =
        bench::ReportFigure("restore road: window vs restorer, cpu", bench::SpreadOf(ratios), "x", "", 0);
    met &= bench::ReportFigure("restore road: window cpu per restore", bench::SpreadOf(own), "ms", "<=", 1.0);
    std::printf("    %d restores; the restoring process's median cpu %.3f ms\n", restores,
                bench::SpreadOf(theirs).median);
    return met;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    if (!Installed("Xvfb")) {
        std::printf("window benchmarks skipped: Xvfb is not installed\n");
        return 0;
    }
    XServer x;
    if (x.display.empty()) {
        std::printf("window benchmarks FAILED: Xvfb did not start\n");
        return 1;
    }
    bool met = ReportScaling(pairs);
    bench::Scratch scratch;
    const std::string dir = scratch.dir.string();
    scratch.Write("varnek.ini", ReadAll(VARNEK_SOURCE_DIR "/samples/varnek.ini"));
    scratch.Write("open-and-close", "wait 200\nkey f3\n");
    auto env = [&](std::vector<std::string> vars) {
        vars.insert(vars.end(), {"PM_SESSION=" + dir + "/session", "USER_INI=" + dir + "/os2.ini",
                                 "HOME=" + dir, "XDG_STATE_HOME=" + dir + "/state"});
        return vars;
    };
    const std::string varnek = std::string(VARNEK_BIN_DIR) + "/varnek";

    bench::Child onDisplay{{varnek, "Night Work"}, env({"DISPLAY=" + x.display}), dir};
    bench::Child headless{{varnek, "Night Work"}, env({"PM_DISPLAY=headless"}), dir};
    met &= bench::ReportRatio(
        "restore with DISPLAY vs headless",
        bench::RunPairs(
            pairs, [&] { return bench::RunChild(onDisplay); }, [&] { return bench::RunChild(headless); }),
        "with DISPLAY", "headless", 1.1);

    bench::Child opened{{varnek}, env({"DISPLAY=" + x.display, "PM_SCRIPT=" + dir + "/open-and-close"}), dir};
    met &= bench::ReportPeak("window: peak resident memory", opened, 15.0);
    met &= ReportStartToMap(x.display, pairs, {{varnek}, env({"DISPLAY=" + x.display}), dir});

    Running idle({{varnek}, env({"DISPLAY=" + x.display}), dir});
    if (!WindowOpened(idle)) {
        std::printf("window benchmarks FAILED: the window did not open\n");
        return 1;
    }
    std::vector<double> threads;
    for (int i = 0; i < 5; ++i, std::this_thread::sleep_for(std::chrono::milliseconds(100)))
        threads.push_back(static_cast<double>(StatusValue(idle.Proc("status"), "Threads:")));
    met &= bench::ReportFigure("window: threads", bench::SpreadOf(threads), "", "<=", 2);
    ReportIdle("idle main window", idle, 0.1, true, &met);
    met &= ReportRestoreRoad(idle, pairs,
                             {{{varnek, "Night Work"}, env({"PM_DISPLAY=headless"}), dir},
                              {{varnek, "Default"}, env({"PM_DISPLAY=headless"}), dir}});
    if (Installed("xdotool")) {
        // Save As from the keyboard: its entry field's caret blinks.
        std::system(("DISPLAY=" + x.display + " xdotool key alt+p a").c_str());
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        ReportIdle("Save As, caret blinking", idle, 0.5, false, &met);
    } else {
        std::printf("caret figures skipped: xdotool is not installed\n");
    }
    return met ? 0 : 1;
}
