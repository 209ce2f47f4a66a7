// What the frame classes remember about each frame window.  The title bar,
// the min/max buttons and the minimised icon find their frame's record here;
// it is kept with the window in the core, so the window words stay free for
// dialogs and programs that subclass a frame.
#pragma once
#include "pm_kernel.h"
#include "pm_menu.h"
#include "pm_win.h"
#include "window/class_state.h"

namespace pm::frame {

enum class Border { None, Thin, Dialog, Sizing };

// Which edges a sizing drag moves.
enum Edge : unsigned { kLeft = 1, kRight = 2, kBottom = 4, kTop = 8 };

struct Geometry {
    SHORT x = 0, y = 0, cx = 0, cy = 0;
};

struct FrameState {
    ULONG createFlags = 0;
    Border border = Border::None;
    bool active = false;

    SEL iconSegment = 0;       // the FCF_ICON pointer resource, 0 for none
    HWND iconWindow = 0;       // shown while minimised
    bool iconPressed = false;  // button 1 went down on the icon and is not up yet
    HACCEL accelTable = 0;     // loaded for FCF_ACCELTABLE, destroyed with the frame

    Geometry restore;  // where SWP_RESTORE goes back to
    bool maximizedBeforeMinimize = false;

    // A drag on the sizing border: edges moved, pointer and frame at its start
    // (pointer in the parent's coordinates).
    unsigned sizingEdges = 0;
    POINTL sizingStart{};
    Geometry sizingFrom;

    // A drag on the title bar, pointer in the parent's coordinates.
    bool moving = false;
    POINTL moveStart{};
    Geometry moveFrom;

    // Moving or sizing from the system menu's Move or Size: where the frame
    // was (Esc goes back there), the edges Size moves (each picked by the
    // first arrow towards it), the window that had the focus, and the
    // pointer's last place once the mouse has taken over.
    USHORT tracking = 0;  // SC_MOVE, SC_SIZE or 0
    Geometry trackFrom;
    unsigned trackEdges = 0;
    HWND trackFocus = 0;
    bool trackPointerSeen = false;
    POINTL trackPointer{};

    // The min/max button held down (an SC_ command, 0 for none) and whether
    // the pointer is still over it.
    USHORT pressedButton = 0;
    bool pressedInside = false;
};

// The record of a frame window: Find answers nullptr for anything else (or
// a frame that is being destroyed, which drops its record first).
using Frames = win::WindowState<FrameState>;
// The record of the frame that `control` belongs to.
FrameState* FrameOfControl(HWND control, HWND* frame);

Geometry PositionOf(HWND hwnd);

}  // namespace pm::frame
