// What the window needs of X itself, beside SDL: a bounded check that the
// server answers, error handlers that turn a lost server or a destroyed
// window into a flag instead of Xlib's messages and exit, WM_CLASS, and the
// connection's descriptor to wait on.
#pragma once
#include <X11/Xlib.h>

#include <csetjmp>
#include <string>

namespace pm::display::x {

// Connects to the X server that `display` (a DISPLAY value) names and
// waits for it to answer (a second to connect, two more for the answer):
// the open connection, to be closed
// once the real one is made (a server with no client left would reset and
// drop that one), or -1 with the reason.
int Answers(const std::string& display, std::string* why);

// From now on an I/O error on the connection, or an error about `window`
// (destroyed by another client), sets the flag that Lost() reports; other
// protocol errors are ignored.  The process is never ended by Xlib.
void Watch(Display* display, Window window);
bool Lost();
// Marks the window lost: it was destroyed under us.
void SetLost();

// Where a lost connection returns to: the X libraries cannot go on after
// one, so the I/O error handler jumps out of them instead of returning.
std::jmp_buf* SetEscape(std::jmp_buf* escape);

// Runs `body`, which calls SDL or Xlib and holds nothing that needs
// destroying; false when the connection was lost inside it.
template <class Body>
bool Guarded(Body&& body) {
    std::jmp_buf here;
    std::jmp_buf* const outer = SetEscape(&here);
    if (setjmp(here) != 0) {
        SetEscape(outer);
        return false;
    }
    body();
    SetEscape(outer);
    return true;
}

void SetClass(Display* display, Window window, const std::string& instance, const std::string& className);
// The title and the icon name: _NET_WM_NAME and _NET_WM_ICON_NAME from
// `utf8`, WM_NAME and WM_ICON_NAME (type STRING) from `latin1`.
void SetNames(Display* display, Window window, const std::string& utf8, const std::string& latin1);

// Takes the position out of the window's size hints (SDL asks for the one
// it was made at as if the user had chosen it), so that the window manager
// places the window itself.  Before the window is first shown.
void ForgetPosition(Display* display, Window window);

// What the window manager's frame adds on each side of `window`, asked of
// it before the window is shown (_NET_REQUEST_FRAME_EXTENTS); all 0 when no
// window manager answers within a short wait.
struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
};
Extents FrameExtents(Display* display, Window window);

// True when `window` has the keyboard focus now.
bool HasFocus(Display* display, Window window);

// With no window manager running nothing gives a new window the keyboard:
// take it, falling back to the pointer's window when this one goes.
void FocusWithoutManager(Display* display, Window window);

}  // namespace pm::display::x
