// Where the desktop is shown: an X window (the window module, loaded
// only when something first becomes visible) or nowhere (headless).
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "gfx/surface.h"
#include "input/event.h"

namespace pm::display {

// The program's icon as the window manager takes it: rows from the top
// down, 0xAARRGGBB, alpha 0 where the icon is transparent.
struct Icon {
    int width = 0, height = 0;
    std::vector<std::uint32_t> argb;
};

class Backend {
public:
    virtual ~Backend() = default;
    // Shows the parts of `screen` named in `changed` (desktop coordinates);
    // what did not change since the last call is not presented again.
    virtual void Present(const gfx::Surface& screen, const std::vector<gfx::Rect>& changed) = 0;
    // Waits up to timeoutMs (-1: for ever, 0: just looks) for host input or
    // for `watchFd` (when >= 0) to become readable; false when no input came.
    virtual bool NextEvent(input::Event* event, int timeoutMs, int watchFd) = 0;
    // True when a person can give input (a real window).
    virtual bool Interactive() const = 0;
    virtual void SetPointer(int systemPointerId) = 0;  // SPTR_*
    virtual void Beep() = 0;
    // The window's title, in code page 850.
    virtual void SetTitle(const std::string& title) = 0;
    virtual void SetIcon(const Icon& icon) = 0;
    // Asks the window manager to bring the window forward.
    virtual void Raise() = 0;
    // Typed text (the host's input method) is wanted only while an entry
    // field has the focus; otherwise keys arrive as key presses alone.
    virtual void SetTextInput(bool on) = 0;
    // The host window's size now, to start the next run with; false when
    // there is none to remember.
    virtual bool WindowSize(int* width, int* height) const = 0;
};

// What the window is opened with.
struct WindowRequest {
    int width = 0, height = 0;  // the desktop, in pixels
    int zoom = 0;               // PM_ZOOM; 0: none given
    int windowWidth = 0;        // the size the last run left the window at; 0: none
    int windowHeight = 0;
    std::string instance;   // WM_CLASS instance: the program's name ("varnek")
    std::string className;  // WM_CLASS class ("Varnek")
    std::string title;      // code page 850
};

std::unique_ptr<Backend> OpenHeadless();
// Loads the window module and opens the window.  A display that cannot be
// had is one line on stderr naming DISPLAY and why, and exit 2.
std::unique_ptr<Backend> OpenWindow(const WindowRequest& request);

}  // namespace pm::display
