// Waiting for input when the queue is empty: the session, the screen, the
// input script and the backend.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include "../gfx/surface.h"
#include "../trace/trace.h"
#include "core.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

// Longest wait for host input before the session is looked at again.
constexpr int kPollMs = 100;

[[noreturn]] void NoInputLeft() {
    std::fputs("pm: the program waits for input, but there is no display and no script left\n",
               stderr);
    std::exit(3);
}

void Screenshot(const std::string& path) {
    std::string error;
    if (!gfx::WritePng(ComposedScreen(), path, &error)) {
        std::fprintf(stderr, "pm: screenshot %s: %s\n", path.c_str(), error.c_str());
    }
}

// The person closed the desktop's window.
void CloseRequest() {
    HWND active = TheDesktop().active;
    if (Find(active)) {
        Send(active, WM_SYSCOMMAND, MPFROMSHORT(SC_CLOSE), MPFROM2SHORT(CMDSRC_OTHER, FALSE));
    } else {
        Post(0, WM_QUIT, MPVOID, MPVOID, false);
    }
}

void Handle(const input::Event& e) {
    switch (e.kind) {
        case input::Kind::Wait: AdvanceTime(e.waitMs); break;
        case input::Kind::Screenshot: Screenshot(e.path); break;
        case input::Kind::Close: CloseRequest(); break;
        default: HandleInput(e); break;
    }
}

// While a script drives the desktop, the window backend's own input is
// ignored except for closing it.
void TakeHostCloses() {
    display::Backend* backend = TheDesktop().backend.get();
    if (!backend || !backend->Interactive()) return;
    input::Event e;
    while (backend->NextEvent(&e, 0)) {
        if (e.kind == input::Kind::Close) CloseRequest();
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
        d.script.reset();
        return;
    }
    // Desktop time goes on from where it stands.
    ULONG now = Now();
    d.script = input::Script::Load(path);
    d.scriptTime = now;
}

void WaitForInput() {
    pm::trace::StandIn side;
    Desktop& d = TheDesktop();
    settings::Changes changes = settings::Poll();
    if (changes.Any()) {
        OnSettingsChange(changes, false);
        return;
    }
    PresentScreen();
    input::Event e;
    if (d.script) {
        TakeHostCloses();
        if (!d.script->Next(&e)) NoInputLeft();
        Handle(e);
        return;
    }
    if (d.backend && d.backend->Interactive()) {
        long timer = MsUntilNextTimer();
        int timeout = timer < 0 ? kPollMs : static_cast<int>(std::min<long>(timer, kPollMs));
        if (d.backend->NextEvent(&e, timeout)) Handle(e);
        return;
    }
    NoInputLeft();
}

}  // namespace pm::win
