// Focus, activation and mouse capture.
#include <algorithm>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

// Records the new focus before telling anyone, so a procedure that queries it while losing the
// focus already sees the new window. Either handle may be 0 or gone; only windows that still exist
// get a message.
void MoveFocus(HWND to) {
    Desktop& d = TheDesktop();
    HWND old = d.input.focus;
    if (old == to) return;
    d.input.focus = to;
    // Keys typed from now on are read for an entry field, or not.
    FollowTextInput();
    if (Find(old)) Send(old, WM_SETFOCUS, MPFROMHWND(to), MPFROMSHORT(FALSE));
    // The old window's procedure may have moved the focus on or destroyed `to`; then the gain is
    // not announced.
    if (d.input.focus == to && Find(to)) Send(to, WM_SETFOCUS, MPFROMHWND(old), MPFROMSHORT(TRUE));
}

// The front of the desktop's child list is the top: raising C in [A, B, C] gives [C, A, B]. A
// window already in front is left alone and marks nothing for composing.
void Raise(HWND topLevel) {
    auto& list = Find(HWND_DESKTOP)->children;
    auto it = std::find(list.begin(), list.end(), topLevel);
    if (it == list.end() || it == list.begin()) return;
    list.erase(it);
    list.insert(list.begin(), topLevel);
    if (const Window* w = Find(topLevel)) MarkWindowArea(*w);
}

// Where the focus goes when a window is activated and nothing was asked:
// where it was when the window was last active, else its client.
// A minimised window keeps the keyboard on itself.
HWND FocusOnActivation(HWND topLevel) {
    Window* w = Find(topLevel);
    if (w->style & WS_MINIMIZED) return topLevel;
    // The remembered window may have been destroyed or moved under another parent since, so both
    // are checked.
    if (Find(w->lastFocus) && IsWithin(w->lastFocus, topLevel)) return w->lastFocus;
    HWND client = ChildWithId(*w, FID_CLIENT);
    return client ? client : topLevel;
}

}  // namespace

bool Activatable(HWND topLevel) {
    Window* w = Find(topLevel);
    // Pull-down menus take the focus without taking the activation.
    return w && IsTopLevel(*w) && !w->destroying && !HasTrait(*w, kTransientMenu);
}

// Raises the window, switches the activation, then settles the focus. WM_ACTIVATE runs program
// code that may activate or destroy windows, so the state is read again after each send and the
// rest is given up once `topLevel` is no longer the active window. A window that cannot be
// activated can still pass the focus to `focusTarget`.
void Activate(HWND topLevel, HWND focusTarget) {
    Desktop& d = TheDesktop();
    if (!Activatable(topLevel)) {
        if (focusTarget) MoveFocus(focusTarget);
        return;
    }
    Raise(topLevel);
    HWND old = d.input.active;
    if (old != topLevel) {
        // A minimised window holds the focus itself; saving that would overwrite the child
        // remembered when it was minimised.
        if (Window* o = Find(old); o && IsWithin(d.input.focus, old) && !(o->style & WS_MINIMIZED))
            o->lastFocus = d.input.focus;
        d.input.active = topLevel;
        if (Find(old)) Send(old, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(topLevel));
        if (d.input.active == topLevel && Find(topLevel)) {
            Send(topLevel, WM_ACTIVATE, MPFROMSHORT(TRUE), MPFROMHWND(old));
        }
    }
    if (d.input.active != topLevel || !Find(topLevel)) return;
    if (focusTarget) {
        MoveFocus(focusTarget);
    } else if (!IsWithin(d.input.focus, topLevel)) {
        MoveFocus(FocusOnActivation(topLevel));
    }
}

void KeepKeyboardWhileMinimized(HWND topLevel) {
    Desktop& d = TheDesktop();
    Window* w = Find(topLevel);
    // With the focus already on the window itself there is no child to remember, and `lastFocus`
    // keeps its earlier value.
    if (!w || !IsWithin(d.input.focus, topLevel) || d.input.focus == topLevel) return;
    w->lastFocus = d.input.focus;
    MoveFocus(topLevel);
}

void GiveBackFocusAfterMinimized(HWND topLevel) {
    Desktop& d = TheDesktop();
    Window* w = Find(topLevel);
    // Acts only while the focus is still parked on the window; if it has moved elsewhere, it is
    // left there.
    if (!w || d.input.active != topLevel || d.input.focus != topLevel) return;
    if (w->lastFocus != topLevel && Find(w->lastFocus) && IsWithin(w->lastFocus, topLevel))
        MoveFocus(w->lastFocus);
}

HWND ActivatedBy(HWND topLevel) {
    Window* w = Find(topLevel);
    Window* owner = w ? Find(w->owner) : nullptr;
    return owner && IsTopLevel(*owner) && (owner->style & WS_MINIMIZED) ? owner->handle : topLevel;
}

// Prefers the top-level window of the owner, even a disabled one, then the topmost window that is
// showing and enabled. `gone` and windows inside it are ruled out, as it may still exist and be
// visible at this point.
void ActivateAnother(HWND gone) {
    Desktop& d = TheDesktop();
    auto usable = [&](HWND top, bool needEnabled) {
        return top && !IsWithin(top, gone) && Activatable(top) && IsShowing(top) &&
               (!needEnabled || IsEnabledDeep(top));
    };
    HWND next = 0;
    if (Window* g = Find(gone)) {
        HWND ownerTop = TopLevelOf(g->owner);
        if (usable(ownerTop, false)) next = ownerTop;
    }
    // Only the first match is kept, and Activate waits until the loop is over because Raise
    // reorders this very list.
    for (HWND top : Find(HWND_DESKTOP)->children) {
        if (!next && usable(top, true)) next = top;
    }
    if (next) {
        Activate(next, 0);
        return;
    }
    // Nothing can take over: the activation is cleared before the old window hears of it, and the
    // focus is cleared only if it was inside `gone`.
    HWND old = d.input.active;
    d.input.active = 0;
    if (Find(old)) Send(old, WM_ACTIVATE, MPFROMSHORT(FALSE), MPFROMHWND(0));
    if (IsWithin(d.input.focus, gone)) MoveFocus(0);
}

void ForgetWindow(HWND hwnd) {
    Desktop& d = TheDesktop();
    if (IsWithin(d.input.capture, hwnd)) d.input.capture = 0;
    if (IsWithin(d.input.active, hwnd)) ActivateAnother(hwnd);
    // Tested after ActivateAnother, which may already have moved the focus away. For a child the
    // focus falls back to its top-level window; when the top-level window itself goes, to none.
    if (IsWithin(d.input.focus, hwnd)) {
        HWND top = TopLevelOf(hwnd);
        MoveFocus(top && !IsWithin(top, hwnd) ? top : 0);
    }
}

// Sends no messages, as the windows these handles named no longer exist.
void DropStaleReferences() {
    Desktop& d = TheDesktop();
    if (!Find(d.input.focus)) d.input.focus = 0;
    if (!Find(d.input.active)) d.input.active = 0;
    if (!Find(d.input.capture)) d.input.capture = 0;
}

}  // namespace pm::win

using namespace pm::win;

BOOL APIENTRY WinSetFocus(HWND /*hwndDesktop*/, HWND hwnd) {
    if (hwnd == 0 || hwnd == HWND_DESKTOP) {
        MoveFocus(0);
        return TRUE;
    }
    if (!Checked(hwnd)) return FALSE;
    HWND top = TopLevelOf(hwnd);
    // Focus inside an inactive top-level window activates that window too, and Activate then puts
    // the focus on `hwnd` rather than on the remembered child.
    if (top && top != TheDesktop().input.active && Activatable(top)) {
        Activate(top, hwnd);
    } else {
        MoveFocus(hwnd);
    }
    return TRUE;
}

HWND APIENTRY WinQueryFocus(HWND /*hwndDesktop*/, BOOL /*lock*/) { return TheDesktop().input.focus; }

BOOL APIENTRY WinSetActiveWindow(HWND /*hwndDesktop*/, HWND hwnd) {
    if (!Checked(hwnd)) return FALSE;
    HWND top = TopLevelOf(hwnd);
    if (!Activatable(top)) {
        pm::errors::Set(PMERR_INVALID_HWND);
        return FALSE;
    }
    // With no target given, the focus goes to the remembered child, the client or the window
    // itself.
    Activate(top, 0);
    return TRUE;
}

HWND APIENTRY WinQueryActiveWindow(HWND /*hwndDesktop*/, BOOL /*lock*/) { return TheDesktop().input.active; }

BOOL APIENTRY WinSetCapture(HWND /*hwndDesktop*/, HWND hwnd) {
    if (hwnd == 0) {
        TheDesktop().input.capture = 0;
        return TRUE;
    }
    if (!Checked(hwnd)) return FALSE;
    TheDesktop().input.capture = hwnd;
    return TRUE;
}

HWND APIENTRY WinQueryCapture(HWND /*hwndDesktop*/, BOOL /*lock*/) { return TheDesktop().input.capture; }
