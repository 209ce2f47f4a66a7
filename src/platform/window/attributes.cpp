// Visibility, enabled state and text of a window.
#include <algorithm>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {

void SetVisibility(HWND hwnd, bool show) {
    Window* w = Find(hwnd);
    // Asking for the state the window already has sends no WM_SHOW and repaints nothing.
    if (!w || ((w->style & WS_VISIBLE) != 0) == show) return;
    if (show) {
        w->style |= WS_VISIBLE;
        // A top-level window keeps its picture; a child's was painted over.
        if (!IsTopLevel(*w)) Invalidate(hwnd, {0, 0, w->cx, w->cy});
        else GiveBackFocusAfterMinimized(hwnd);
    } else {
        // Asked while WS_VISIBLE is still set, since a hidden child has nothing to uncover. The
        // parent repaints the child's rectangle in its own coordinates: a 30 by 40 child at (10,
        // 20) gives {10, 20, 40, 60}.
        if (IsShowing(hwnd) && !IsTopLevel(*w)) {
            Invalidate(w->parent, {w->x, w->y, w->x + w->cx, w->y + w->cy});
        }
        w->style &= ~WS_VISIBLE;
        // A minimised window stays active; any other hands the activation on.
        if (TheDesktop().input.active == hwnd) {
            if (w->style & WS_MINIMIZED) KeepKeyboardWhileMinimized(hwnd);
            else ActivateAnother(hwnd);
        }
    }
    if (IsTopLevel(*w)) MarkWindowArea(*w);
    // Sent last, so a procedure that asks about the window sees the new visibility and any change
    // of activation already made.
    Send(hwnd, WM_SHOW, MPFROMSHORT(show), MPVOID);
}

}  // namespace pm::win

using namespace pm::win;

BOOL APIENTRY WinShowWindow(HWND hwnd, BOOL show) {
    // Traced ahead of the handle check, so a call with a bad handle appears in the trace as well.
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinShowWindow(" + pm::trace::Hwnd(hwnd) + ", " + std::to_string(show) + ")");
    }
    if (!Checked(hwnd)) return FALSE;
    SetVisibility(hwnd, show != FALSE);
    return TRUE;
}

BOOL APIENTRY WinIsWindowVisible(HWND hwnd) { return Find(hwnd) && IsShowing(hwnd); }

BOOL APIENTRY WinEnableWindow(HWND hwnd, BOOL enable) {
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    bool enabled = !(w->style & WS_DISABLED);
    // No change is still a success, but WM_ENABLE goes out only when the state really flips.
    if (enabled == (enable != FALSE)) return TRUE;
    if (enable) {
        w->style &= ~WS_DISABLED;
    } else {
        w->style |= WS_DISABLED;
    }
    Send(hwnd, WM_ENABLE, MPFROMSHORT(enable != FALSE), MPVOID);
    return TRUE;
}

BOOL APIENTRY WinIsWindowEnabled(HWND hwnd) {
    Window* w = Find(hwnd);
    return w && !(w->style & WS_DISABLED);
}

BOOL APIENTRY WinSetWindowText(HWND hwnd, PCSZ text) {
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinSetWindowText(" + pm::trace::Hwnd(hwnd) + ", " + pm::trace::Str(text) + ")");
    }
    Window* w = Checked(hwnd);
    if (!w) return FALSE;
    // A null text is stored as an empty one.
    w->text = text ? text : "";
    // The class may show its text elsewhere (the frame in its title bar).
    Send(hwnd, WM_SETWINDOWPARAMS, MPFROMP(const_cast<char*>(w->text.c_str())), MPVOID);
    return TRUE;
}

SHORT APIENTRY WinQueryWindowText(HWND hwnd, SHORT cchBufferMax, PCH buffer) {
    Window* w = Checked(hwnd);
    if (!w) return 0;
    if (cchBufferMax <= 0 || !buffer) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    return CopyOut(w->text, cchBufferMax, buffer);
}

SHORT APIENTRY WinQueryWindowTextLength(HWND hwnd) {
    Window* w = Checked(hwnd);
    // Capped at the largest SHORT: a text of 40000 bytes reports 32767, where a plain cast would
    // give -25536.
    return w ? static_cast<SHORT>(std::min<std::size_t>(w->text.size(), 0x7FFF)) : 0;
}
