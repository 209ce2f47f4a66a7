// The anchor block and the queue: bringing the desktop up and down.
#include <memory>
#include "config/config.h"
#include "core.h"
#include "ending/ending.h"
#include "errors/errors.h"
#include "internal.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// Puts the record straight into the window table, without a class lookup or any creation message.
// Both roots must be there before other windows: the focus code and WinTerminate use what Find
// returns for them without a null check.
void MakeRootWindow(HWND handle, const char* className, ULONG style, int cx, int cy) {
    auto w = std::make_unique<Window>();
    w->handle = handle;
    w->className = className;
    w->proc = WinDefWindowProc;
    w->style = style;
    w->cx = cx;
    w->cy = cy;
    TheDesktop().tree.windows[handle] = std::move(w);
}

void OnLocalChange(const settings::Changes& changes) { OnSettingsChange(changes, true); }

}  // namespace
}  // namespace pm::win

using namespace pm::win;
namespace gfx = pm::gfx;

HAB APIENTRY WinInitialize(USHORT /*options*/) {
    pm::trace::StandIn side;
    Desktop& d = TheDesktop();
    // A second call changes nothing and hands back the same anchor block.
    if (d.initialised) return kHab;
    const auto& cfg = pm::config::Get();
    pm::ending::CatchSignals();
    d.queue.started = std::chrono::steady_clock::now();
    // A bad script stops the program before anything is shown.
    LoadScript(cfg.scriptPath);
    // The window itself opens when something first shows.
    d.host.backend = pm::display::OpenHeadless();
    d.host.windowWanted = cfg.display == pm::config::Display::Window;
    MakeRootWindow(HWND_DESKTOP, "Desktop", WS_VISIBLE, cfg.screenWidth, cfg.screenHeight);
    MakeRootWindow(HWND_OBJECT, "Object", 0, 0, 0);
    d.input.pointer = WinQuerySysPointer(HWND_DESKTOP, SPTR_ARROW, FALSE);
    d.initialised = true;
    pm::settings::SetLocalChangeListener(OnLocalChange);
    for (const BuiltInClass& c : BuiltInClasses()) WinRegisterClass(0, c.name, c.proc, c.style, 0);
    return kHab;
}

BOOL APIENTRY WinTerminate(HAB hab) {
    pm::trace::StandIn side;
    Desktop& d = TheDesktop();
    if (!d.initialised || hab != kHab) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    pm::settings::SetLocalChangeListener(nullptr);
    // Has to come before the reset below, which drops the backend along with the rest of the
    // desktop.
    RememberHostSize();
    for (HWND root : {HWND_DESKTOP, HWND_OBJECT}) {
        // A copy, as destroying a window changes the list being walked.
        std::vector<HWND> children = Find(root)->children;
        for (HWND child : children) WinDestroyWindow(child);
    }
    // Clears `initialised` and the queue too, so WinInitialize can bring up a fresh desktop. The
    // windows go first, while their procedures can still use the old one.
    d = Desktop{};
    return TRUE;
}

HMQ APIENTRY WinCreateMsgQueue(HAB hab, SHORT /*queueSize*/) {
    Desktop& d = TheDesktop();
    // There is one queue per desktop: a second create fails until WinDestroyMsgQueue has run.
    if (!d.initialised || hab != kHab || d.queue.created) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    d.queue.created = true;
    return kHmq;
}

BOOL APIENTRY WinDestroyMsgQueue(HMQ hmq) {
    Desktop& d = TheDesktop();
    if (!d.queue.created || hmq != kHmq) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    d.queue.created = false;
    // Messages still waiting are discarded, not delivered.
    d.queue.posted.clear();
    d.queue.helpHooks.clear();
    return TRUE;
}
