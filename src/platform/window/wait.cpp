// Waiting for input when the queue is empty: the session, the screen, the
// input script and the backend.
#include <sys/epoll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include "common/echo.h"
#include "config/config.h"
#include "core.h"
#include "ending/ending.h"
#include "gfx/surface.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// Longest wait before the session is looked at again, where no descriptor
// tells of its changes.
constexpr int kPollMs = 100;

// How a wait learns of another process's change to the session: a
// descriptor that becomes readable, or by looking every pollMs (-1: no need).
struct SessionWatch {
    int fd = -1;
    int pollMs = kPollMs;
};

// One descriptor for the wait to poll: readable when the session changes
// (inotify) or an end is asked for.  Where inotify is missing the session
// is still looked at every kPollMs.
SessionWatch WatchSession() {
    static const int wake = [] {
        const int fd = epoll_create1(EPOLL_CLOEXEC);
        epoll_event event{};
        event.events = EPOLLIN;
        if (fd >= 0 && epoll_ctl(fd, EPOLL_CTL_ADD, ending::WakeFd(), &event) != 0) {
            close(fd);
            return -1;
        }
        return fd;
    }();
    static int watched = -1;
    const int session = settings::WatchFd();
    if (wake >= 0 && session >= 0 && session != watched) {
        epoll_event event{};
        event.events = EPOLLIN;
        if (epoll_ctl(wake, EPOLL_CTL_ADD, session, &event) == 0) watched = session;
    }
    const bool sessionTold = session >= 0 && session == watched;
    return {wake, sessionTold ? -1 : kPollMs};
}

// The longest a wait may take: until the next timer is due or the session
// must be looked at; -1 for as long as it takes.
int WaitLimit(const SessionWatch& watch) {
    const long timer = MsUntilNextTimer();
    if (timer < 0) return watch.pollMs;
    return static_cast<int>(watch.pollMs < 0 ? timer : std::min<long>(timer, watch.pollMs));
}

[[noreturn]] void NoInputLeft() {
    std::fputs("pm: the program waits for input, but there is no display and no script left\n", stderr);
    std::exit(3);
}

// A program that would open its window where no display is set and no
// script drives it: it says so, and how to run without a window, as a bad
// environment is told.
[[noreturn]] void NoDisplaySet() {
    std::fprintf(stderr,
                 "%s: no display: DISPLAY and WAYLAND_DISPLAY are not set; for a run without a "
                 "window set PM_DISPLAY=headless\n",
                 program_invocation_short_name);
    std::exit(2);
}

void Screenshot(const std::string& path) {
    const ScreenRows rows;
    const gfx::PngRows screen{rows.Width(), rows.Height(), [&rows](int fromTop, gfx::Rgb* out) {
                                  rows.Row(rows.Height() - 1 - fromTop, out);
                              }};
    std::string error;
    if (!gfx::WritePng(screen, path, &error)) {
        std::fprintf(stderr, "pm: screenshot %s: %s\n", Echo(path).c_str(), error.c_str());
    }
}

// The desktop's window or its display went away: nothing more can be shown
// or typed, so the program is ended as for SIGTERM, by its own road.
void HostLost() {
    const char* display = std::getenv("DISPLAY");
    ending::Raise(1, std::string("the display ") + (display ? display : "") + " was lost");
}

void Handle(const input::Event& e) {
    switch (e.kind) {
        case input::Kind::Wait: AdvanceTime(e.waitMs); break;
        case input::Kind::Screenshot: Screenshot(e.path); break;
        case input::Kind::Close: HostClose(); break;
        case input::Kind::HostLost: HostLost(); break;
        case input::Kind::HostFocus: HostFocus(e.focused); break;
        default: HandleInput(e); break;
    }
}

// While a script drives the desktop, the window backend's own input is
// ignored except for closing it.
void TakeHostCloses() {
    display::Backend* backend = TheDesktop().host.backend.get();
    if (!backend || !backend->Interactive()) return;
    input::Event e;
    while (backend->NextEvent(&e, 0, -1)) {
        if (e.kind == input::Kind::Close) HostClose();
        if (e.kind == input::Kind::HostLost) {
            HostLost();
            return;  // a lost window says so at every ask
        }
    }
}

}  // namespace

void OnSettingsChange(const settings::Changes& changes, bool local) {
    if (changes.colours) SendToFrames(WM_SYSCOLORCHANGE, MPVOID, MPVOID);
    // The program broadcasts its own value changes itself.
    if (!local) {
        for (SHORT index : changes.values) {
            SendToFrames(WM_SYSVALUECHANGED, MPFROMSHORT(index), MPFROMSHORT(index));
        }
    }
    if (changes.Any()) InvalidateEverything();
}

void LoadScript(const std::string& path) {
    Desktop& d = TheDesktop();
    if (path.empty()) {
        d.input.script.reset();
        return;
    }
    // Desktop time goes on from where it stands.
    ULONG now = Now();
    d.input.script = input::Script::Load(path);
    d.queue.scriptTime = now;
}

void WaitForInput() {
    pm::trace::StandIn side;
    Desktop& d = TheDesktop();
    if (ending::Pending()) return;
    // A wait that blocks on the session's watch begins it before the store
    // is looked at below, so that no change falls between the two.
    if (d.host.windowWanted && !d.input.script) WatchSession();
    // What this process changed since it last waited is one update.
    settings::CommitBurst();
    settings::Changes changes = settings::Poll();
    if (changes.Any()) {
        OnSettingsChange(changes, false);
        return;
    }
    PresentScreen();
    input::Event e;
    if (d.input.script) {
        TakeHostCloses();
        if (!d.input.script->Next(&e)) NoInputLeft();
        Handle(e);
        return;
    }
    if (d.host.windowWanted) {
        // Before the window opens this only lets time pass.
        const SessionWatch watch = WatchSession();
        // Until the session has a descriptor of its own, the one watched is
        // the end request's, so a signal ends the wait at once.
        const int watched = watch.fd >= 0 ? watch.fd : ending::WakeFd();
        if (d.host.backend->NextEvent(&e, WaitLimit(watch), watched)) Handle(e);
        return;
    }
    const config::Config& cfg = config::Get();
    if (cfg.noDisplaySet && cfg.scriptPath.empty()) NoDisplaySet();
    NoInputLeft();
}

}  // namespace pm::win
