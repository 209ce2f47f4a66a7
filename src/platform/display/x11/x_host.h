// The X connection itself: a bounded check that the server answers, and
// error handlers that turn a lost server or a destroyed window into a flag
// instead of Xlib's messages and exit.
#pragma once
#include <X11/Xlib.h>

#include <chrono>
#include <csetjmp>
#include <string>

namespace pm::display::x {

// Connects to the X server that `display` (a DISPLAY value) names and
// waits for it to answer (a second to connect, two more for the answer):
// the open connection, to be closed
// once the real one is made (a server with no client left would reset and
// drop that one), or -1 with the reason.
int Answers(const std::string& display, std::string* why);

// Waits for `events` on `fd` until the deadline; false when it ran out.
bool WaitFor(int fd, short events, std::chrono::steady_clock::time_point deadline);

// From now on an I/O error on the connection, or an error about `window`
// (destroyed by another client), sets the flag that Lost() reports; other
// protocol errors are ignored.  The process is never ended by Xlib.
void Watch(Display* display, Window window);
bool Lost();
// How many protocol errors the server has reported: a request's failure
// shows as a change across an XSync.
unsigned long ErrorsSeen();
// Marks the window lost: it was destroyed under us.
void SetLost();

// Where a lost connection returns to: the X libraries cannot go on after
// one, so the I/O error handler jumps out of them instead of returning.
std::jmp_buf* SetEscape(std::jmp_buf* escape);

// Runs `body`, which calls Xlib and holds nothing that needs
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

}  // namespace pm::display::x
