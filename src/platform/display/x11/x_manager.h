// What the window tells the window manager and asks of it: its class,
// names, icon, size hints and protocols, the room the screen has for it,
// its frame's size, and the focus.
#pragma once
#include <X11/Xlib.h>

#include <string>

#include "display/backend.h"
#include "gfx/surface.h"

namespace pm::display::x {

// The atoms the window uses, interned in one round trip.
struct Atoms {
    Atom protocols, deleteWindow, ping, utf8String, netWmName, netWmIconName, netWmIcon, netWmPid, windowType,
        windowTypeNormal, activeWindow, workArea, currentDesktop, supportingWmCheck, requestFrameExtents,
        frameExtents;
    explicit Atoms(Display* display);
};

// WM_CLASS, WM_CLIENT_MACHINE, the size hints (the smallest size, no
// position: the window manager places the window), the input hint, and the
// protocols: WM_DELETE_WINDOW for the close button, _NET_WM_PING so a busy
// window is told from a hung one.  Before the window is first shown.
void Describe(Display* display, Window window, const Atoms& atoms, const std::string& instance,
              const std::string& className, int minimumWidth, int minimumHeight);

// The title and the icon name: _NET_WM_NAME and _NET_WM_ICON_NAME from
// `utf8`, WM_NAME and WM_ICON_NAME (type STRING) from `latin1`.
void SetNames(Display* display, Window window, const Atoms& atoms, const std::string& utf8,
              const std::string& latin1);
void SetIcon(Display* display, Window window, const Atoms& atoms, const Icon& icon);

// The part of the screen a window may take: the primary monitor (the first
// when none is primary), less the window manager's panels (_NET_WORKAREA).
gfx::Rect UsableArea(Display* display, const Atoms& atoms);

// A window manager that names itself on the root window runs.
bool Managed(Display* display, const Atoms& atoms);

// What the running window manager's frame adds on each side of `window`,
// asked of it before the window is shown (_NET_REQUEST_FRAME_EXTENTS); all
// 0 when it does not answer within a short wait.
struct Extents {
    int left = 0, right = 0, top = 0, bottom = 0;
};
Extents FrameExtents(Display* display, Window window, const Atoms& atoms);

// True when `window` has the keyboard focus now.
bool HasFocus(Display* display, Window window);

// Brings the window forward and asks for the keyboard for it.
void Activate(Display* display, Window window, const Atoms& atoms);

// A client message from the window manager: true when it asked to close
// the window; a ping is answered here.
bool AskedToClose(Display* display, const XClientMessageEvent& message, const Atoms& atoms);

}  // namespace pm::display::x
