// Desktop input as the display backends and the input script deliver it,
// before the window system turns it into PM messages.
#pragma once
#include <string>
#include "pm_types.h"

namespace pm::input {

enum class Kind {
    KeyDown,  // a key pressed (repeats arrive as further KeyDowns)
    KeyUp,
    MouseMove,   // pointer at (x, y)
    ButtonDown,  // button 1, 2 or 3 (middle) at (x, y), before SV_SWAPBUTTON is applied
    ButtonUp,
    Wheel,       // the wheel turned `notches` at (x, y): > 0 away from the user (up)
    Untypable,   // a character typed that code page 850 cannot hold
    Wait,        // let `waitMs` of desktop time pass
    Screenshot,  // write the screen to `path`
    Close,       // the window manager asked to close the desktop's window
    HostLost,    // the desktop's window or its display went away
    HostFocus,   // the desktop's window gained (`focused`) or lost the host's keyboard focus
};

struct Event {
    Kind kind = Kind::KeyDown;
    // Keys: the virtual key (VK_*, 0 for a plain character) and the
    // code page 850 character (0 for none), as a PM keyboard reports them;
    // modifier keys themselves arrive as VK_SHIFT, VK_CTRL, VK_ALT.
    USHORT vk = 0;
    UCHAR ch = 0;
    UCHAR scan = 0;
    bool shift = false, ctrl = false, alt = false;
    int x = 0, y = 0;  // desktop pixels, origin lower-left
    int button = 1;
    int notches = 0;
    bool focused = true;
    ULONG waitMs = 0;
    std::string path;
};

}  // namespace pm::input
