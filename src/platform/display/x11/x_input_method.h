// The input method that makes typed text of key presses: dead keys, the
// Compose key, an input method server.  Opened only when an entry field
// first wants text, since opening it reads the locale's whole Compose table;
// a window that never takes text never pays for it.
#pragma once
#include <X11/Xlib.h>

namespace pm::display::x {

class InputMethod {
public:
    InputMethod(Display* display, Window window) : display_(display), window_(window) {}
    ~InputMethod();
    InputMethod(const InputMethod&) = delete;
    InputMethod& operator=(const InputMethod&) = delete;

    // Turns text input on or off; on opens the method the first time.  The
    // events the method needs beyond `baseMask` are selected on the window.
    void SetOn(bool on, long baseMask);
    bool On() const { return on_ && context_; }
    // The window gained or lost the keyboard focus.
    void SetFocus(bool focused);
    // True when the method took the event for itself (a dead key waiting
    // for the next); every event is offered while text input is on.
    bool Filter(XEvent* event);
    // A press's text (UTF-8) into `text`, its length the answer (0 for none,
    // or when it would not fit), and its symbol with the modifiers applied:
    // NoSymbol for a composed character.  Allocates nothing, so a lost
    // connection may leave it at any point.
    int Lookup(XKeyEvent* press, char* text, int size, KeySym* typed);

private:
    void Open(long baseMask);

    Display* display_;
    Window window_;
    XIM method_ = nullptr;
    XIC context_ = nullptr;
    bool tried_ = false;  // opening was tried; it is not tried again
    bool on_ = false;
    bool focused_ = false;
};

}  // namespace pm::display::x
