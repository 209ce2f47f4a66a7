// Making and destroying windows.
#include <algorithm>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// Handles are never reused within a run; the first few numbers are the
// special handles of pm_win.h.
HWND NextHandle() {
    static HWND next = HWND_BOTTOM + 1;
    return next++;
}

// Class style bits that a new window also receives in its own style word. The remaining class bits
// stay in classStyle alone.
constexpr ULONG kClassStylesOnWindow =
    CS_CLIPCHILDREN | CS_CLIPSIBLINGS | CS_PARENTCLIP | CS_SAVEBITS | CS_SYNCPAINT;

// Tells the window first and then its children, while all of them are still in the tree, so a
// WM_DESTROY handler can still look up its relatives. Nothing is freed until Erase runs.
void SendDestroy(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    w->destroying = true;
    Send(hwnd, WM_DESTROY, MPVOID, MPVOID);
    // The handler may have erased this very window, so the old pointer cannot be trusted after
    // Send.
    w = Find(hwnd);
    if (!w) return;
    // Iterates over a copy, because a child's handler may change the parent's list during the
    // loop.
    std::vector<HWND> children = w->children;
    for (HWND child : children) SendDestroy(child);
}

// Removes the records depth first, each window's timers and presentation spaces before its own
// entry.
void Erase(HWND hwnd) {
    Window* w = Find(hwnd);
    if (!w) return;
    std::vector<HWND> children = w->children;
    for (HWND child : children) Erase(child);
    RemoveTimers(hwnd);
    DropPresentationSpaces(hwnd);
    TheDesktop().tree.windows.erase(hwnd);
}

}  // namespace
}  // namespace pm::win

using namespace pm::win;
namespace gfx = pm::gfx;

HWND APIENTRY WinCreateWindow(HWND parent, PCSZ className, PCSZ text, ULONG style, SHORT x, SHORT y, SHORT cx,
                              SHORT cy, HWND owner, HWND insertBehind, USHORT id, PVOID ctlData,
                              PVOID /*presParams*/) {
    Window* p = Checked(parent);
    if (!p) return 0;
    auto cls = className ? TheDesktop().tree.classes.find(className) : TheDesktop().tree.classes.end();
    if (cls == TheDesktop().tree.classes.end()) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    auto w = std::make_unique<Window>();
    HWND hwnd = NextHandle();
    w->handle = hwnd;
    w->className = className;
    w->proc = cls->second.proc;
    w->classStyle = cls->second.style;
    w->style = style | (cls->second.style & kClassStylesOnWindow);
    w->id = id;
    w->text = text ? text : "";
    w->parent = parent;
    // An owner that is not an existing window is recorded as none and does not fail the creation.
    w->owner = Find(owner) ? owner : 0;
    w->x = x;
    w->y = y;
    w->cx = std::max<int>(cx, 0);
    w->cy = std::max<int>(cy, 0);
    w->words.assign(cls->second.cbWindowData, 0);
    // A new window has never been painted.
    w->update = {0, 0, w->cx, w->cy};
    if (IsTopLevel(*w)) AttachSurface(*w);
    InsertBehind(p->children, hwnd, insertBehind);
    // The record must be in the table before WM_CREATE, since the window procedure may use the
    // handle. The move leaves w empty, so later steps go through Find.
    TheDesktop().tree.windows[hwnd] = std::move(w);

    MRESULT refused = Send(hwnd, WM_CREATE, ctlData, MPVOID);
    if (!Find(hwnd)) return 0;
    if (refused) {
        WinDestroyWindow(hwnd);
        return 0;
    }
    // The requested size decides whether WM_SIZE is sent, but the message carries the current one,
    // which WM_CREATE may have changed. A request of 100 by 0 still sends it.
    if (cx > 0 || cy > 0) {
        Window* made = Find(hwnd);
        Send(hwnd, WM_SIZE, MPFROM2SHORT(0, 0), MPFROM2SHORT(made->cx, made->cy));
    }
    return Find(hwnd) ? hwnd : 0;
}

BOOL APIENTRY WinDestroyWindow(HWND hwnd) {
    pm::trace::StandIn side;
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    if (hwnd == HWND_DESKTOP || hwnd == HWND_OBJECT) {
        pm::errors::Set(PMERR_INVALID_HWND);
        return FALSE;
    }
    // A nested call made from a WM_DESTROY handler ends here and does not start the teardown
    // again.
    if (w->destroying) return TRUE;
    ForgetWindow(hwnd);
    w = Find(hwnd);
    if (!w) return TRUE;
    // Parent, rectangle and visibility are read now because Erase frees the record, yet the
    // repaint below needs them. With x 10 and cx 50 the right edge is 60.
    HWND parent = w->parent;
    gfx::Rect covered{w->x, w->y, w->x + w->cx, w->y + w->cy};
    bool wasShowing = IsShowing(hwnd);
    bool wasTopLevel = IsTopLevel(*w);

    SendDestroy(hwnd);
    if (Window* p = Find(parent)) {
        auto& list = p->children;
        list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    }
    Erase(hwnd);
    DropStaleReferences();
    if (wasShowing) Invalidate(parent, covered);
    if (wasShowing && wasTopLevel) MarkScreenDirty(covered);
    return TRUE;
}

BOOL APIENTRY WinIsWindow(HAB /*hab*/, HWND hwnd) {
    Window* w = Find(hwnd);
    // A window being destroyed is still in the table but no longer counts as a window.
    return w && !w->destroying;
}
