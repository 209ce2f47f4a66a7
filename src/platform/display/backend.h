// Where the desktop is shown: an SDL2 window at an integer zoom, or
// nowhere (headless).  The headless backend never initialises SDL.
#pragma once
#include <memory>
#include "../config/config.h"
#include "../gfx/surface.h"
#include "../input/event.h"

namespace pm::display {

class Backend {
public:
    virtual ~Backend() = default;
    // Shows the surface (the parts that changed since the last call).
    virtual void Present(const gfx::Surface& surface) = 0;
    // Waits up to timeoutMs (0: just looks) for host input; false if none.
    virtual bool NextEvent(input::Event* event, int timeoutMs) = 0;
    // True when a person can give input (a real window).
    virtual bool Interactive() const = 0;
    virtual void SetPointer(int systemPointerId) = 0;  // SPTR_*
    virtual void Beep() = 0;
};

std::unique_ptr<Backend> Open(config::Display display, int width, int height);

}  // namespace pm::display
