/*
 * Exchanges window properties and client messages with the X server's window manager. Two private
 * helpers carry properties as arrays of longs, Cardinals reading and PutCardinals writing, while
 * SendToRoot delivers requests and replies by way of the root window. Atoms must be built first,
 * since the property and message functions take their names from it. What the manager publishes is
 * treated as optional: a missing or short answer falls back to the whole monitor, a zero frame, or
 * setting the focus directly. Nothing is kept between calls.
 */
#include "x_manager.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xrandr.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "x_host.h"

namespace pm::display::x {
namespace {

constexpr int kExtentsMs = 100;  // how long the window manager may take to tell its frame's size

using Clock = std::chrono::steady_clock;

// Up to `count` 32-bit items of `property` on `window`, as longs (Xlib's
// form for format 32); empty when it is missing or of another type.
std::vector<long> Cardinals(Display* display, Window window, Atom property, Atom type, long count) {
    // A property of another type makes the call succeed with no items, so type and format are
    // checked before the data is read as longs.
    Atom actualType = None;
    int format = 0;
    unsigned long items = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<long> values;
    if (XGetWindowProperty(display, window, property, 0, count, False, type, &actualType, &format, &items,
                           &after, &data) == Success &&
        actualType == type && format == 32)
        values.assign(reinterpret_cast<const long*>(data), reinterpret_cast<const long*>(data) + items);
    // Xlib can allocate the buffer even when it holds no items, so it is freed whether or not the
    // values were taken.
    if (data) XFree(data);
    return values;
}

// Format 32 means an array of C longs to Xlib, even where a long is 64 bits, so the vector goes
// over as it is and the length counts items, not bytes.
void PutCardinals(Display* display, Window window, Atom property, const std::vector<long>& values) {
    XChangeProperty(display, window, property, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(values.data()), static_cast<int>(values.size()));
}

// The window manager selects these two masks on the root window, which is how a message sent there
// reaches it.
void SendToRoot(Display* display, XEvent* message) {
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               message);
}

gfx::Rect PrimaryMonitor(Display* display) {
    const gfx::Rect screen{0, 0, DisplayWidth(display, DefaultScreen(display)),
                           DisplayHeight(display, DefaultScreen(display))};
    int event = 0, error = 0, major = 0, minor = 0;
    // XRRGetMonitors needs RandR 1.5, tested as 1 * 100 + 5 = 105; version 1.4 gives 104 and the
    // whole screen is used.
    if (!XRRQueryExtension(display, &event, &error) || !XRRQueryVersion(display, &major, &minor) ||
        major * 100 + minor < 105)
        return screen;
    int count = 0;
    XRRMonitorInfo* monitors = XRRGetMonitors(display, DefaultRootWindow(display), True, &count);
    if (!monitors) return screen;
    const XRRMonitorInfo* chosen = count > 0 ? &monitors[0] : nullptr;
    for (int i = 0; i < count; ++i)
        if (monitors[i].primary) chosen = &monitors[i];
    // Copied out as edges before the list is freed: a monitor at x 1920 and 1280 wide runs from
    // 1920 to 3200.
    const gfx::Rect monitor =
        chosen ? gfx::Rect{chosen->x, chosen->y, chosen->x + chosen->width, chosen->y + chosen->height}
               : screen;
    XRRFreeMonitors(monitors);
    return monitor.Empty() ? screen : monitor;
}

}  // namespace

Atoms::Atoms(Display* display) {
    const char* names[] = {"WM_PROTOCOLS",
                           "WM_DELETE_WINDOW",
                           "_NET_WM_PING",
                           "UTF8_STRING",
                           "_NET_WM_NAME",
                           "_NET_WM_ICON_NAME",
                           "_NET_WM_ICON",
                           "_NET_WM_PID",
                           "_NET_WM_WINDOW_TYPE",
                           "_NET_WM_WINDOW_TYPE_NORMAL",
                           "_NET_ACTIVE_WINDOW",
                           "_NET_WORKAREA",
                           "_NET_CURRENT_DESKTOP",
                           "_NET_SUPPORTING_WM_CHECK",
                           "_NET_REQUEST_FRAME_EXTENTS",
                           "_NET_FRAME_EXTENTS"};
    // Matched to `names` by position alone: the eighth name, _NET_WM_PID, fills netWmPid. The
    // assertion below catches a missing entry but not two swapped ones, so add to both lists at
    // the same place.
    Atom* const into[] = {
        &protocols,     &deleteWindow, &ping,           &utf8String,        &netWmName,
        &netWmIconName, &netWmIcon,    &netWmPid,       &windowType,        &windowTypeNormal,
        &activeWindow,  &workArea,     &currentDesktop, &supportingWmCheck, &requestFrameExtents,
        &frameExtents};
    static_assert(std::size(names) == std::size(into));
    Atom got[std::size(names)] = {};
    // False has the server create names it does not know yet, so an atom is valid even when no
    // window manager has used it.
    XInternAtoms(display, const_cast<char**>(names), static_cast<int>(std::size(names)), False, got);
    for (std::size_t i = 0; i < std::size(names); ++i) *into[i] = got[i];
}

void Describe(Display* display, Window window, const Atoms& atoms, const std::string& instance,
              const std::string& className, int minimumWidth, int minimumHeight) {
    XSizeHints size{};
    size.flags = PMinSize;
    size.min_width = minimumWidth;
    size.min_height = minimumHeight;
    XWMHints wm{};
    wm.flags = InputHint | StateHint;
    wm.input = True;
    wm.initial_state = NormalState;
    XClassHint hint{const_cast<char*>(instance.c_str()), const_cast<char*>(className.c_str())};
    // This also sets WM_CLIENT_MACHINE, which the process id stored below needs: a pid means
    // something only together with its host.
    XSetWMProperties(display, window, nullptr, nullptr, nullptr, 0, &size, &wm, &hint);
    Atom protocols[] = {atoms.deleteWindow, atoms.ping};
    XSetWMProtocols(display, window, protocols, static_cast<int>(std::size(protocols)));
    PutCardinals(display, window, atoms.netWmPid, {static_cast<long>(getpid())});
    XChangeProperty(display, window, atoms.windowType, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&atoms.windowTypeNormal), 1);
}

void SetNames(Display* display, Window window, const Atoms& atoms, const std::string& utf8,
              const std::string& latin1) {
    // Format 8 counts bytes and the length is passed explicitly, so no terminating zero is stored.
    const auto put = [&](Atom property, Atom type, const std::string& text) {
        XChangeProperty(display, window, property, type, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    };
    put(atoms.netWmName, atoms.utf8String, utf8);
    put(atoms.netWmIconName, atoms.utf8String, utf8);
    put(XA_WM_NAME, XA_STRING, latin1);
    put(XA_WM_ICON_NAME, XA_STRING, latin1);
}

void SetIcon(Display* display, Window window, const Atoms& atoms, const Icon& icon) {
    // The property is one flat list, width and height first and then the pixels: a 16 by 16 icon
    // makes 2 + 256 = 258 values.
    std::vector<long> values{icon.width, icon.height};
    values.insert(values.end(), icon.argb.begin(), icon.argb.end());
    PutCardinals(display, window, atoms.netWmIcon, values);
}

gfx::Rect UsableArea(Display* display, const Atoms& atoms) {
    const gfx::Rect monitor = PrimaryMonitor(display);
    const Window root = DefaultRootWindow(display);
    const std::vector<long> desktop = Cardinals(display, root, atoms.currentDesktop, XA_CARDINAL, 1);
    const long index = desktop.empty() ? 0 : desktop[0];
    // The work area holds four values, x, y, width and height, for each desktop in turn. Desktop 2
    // therefore needs 12 values read and uses those at 8 to 11; a shorter list leaves the monitor
    // as the answer.
    const std::vector<long> area = Cardinals(display, root, atoms.workArea, XA_CARDINAL, 4 * (index + 1));
    if (area.size() < static_cast<std::size_t>(4 * (index + 1))) return monitor;
    const long* a = &area[static_cast<std::size_t>(4 * index)];
    // The work area can span several monitors, so it is cut to the primary one. With a monitor of
    // 0, 0 to 1920, 1080 and a work area at 0, 30 sized 3840 by 1050, the result is 0, 30 to 1920,
    // 1080.
    const gfx::Rect usable =
        monitor.Intersect({static_cast<int>(a[0]), static_cast<int>(a[1]), static_cast<int>(a[0] + a[2]),
                           static_cast<int>(a[1] + a[3])});
    return usable.Empty() ? monitor : usable;
}

bool Managed(Display* display, const Atoms& atoms) {
    return Cardinals(display, DefaultRootWindow(display), atoms.supportingWmCheck, XA_WINDOW, 1).size() == 1;
}

Extents FrameExtents(Display* display, Window window, const Atoms& atoms) {
    Extents e;
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = window;
    ask.xclient.message_type = atoms.requestFrameExtents;
    ask.xclient.format = 32;
    SendToRoot(display, &ask);
    const auto deadline = Clock::now() + std::chrono::milliseconds(kExtentsMs);
    for (;;) {
        // Sends the request out on the first pass; False keeps events already queued for the
        // window's own loop.
        XSync(display, False);
        const std::vector<long> v = Cardinals(display, window, atoms.frameExtents, XA_CARDINAL, 4);
        // The four values come as left, right, top, bottom, the order of the Extents fields.
        if (v.size() == 4) {
            e = {static_cast<int>(v[0]), static_cast<int>(v[1]), static_cast<int>(v[2]),
                 static_cast<int>(v[3])};
            break;
        }
        // Tested after the read, so the property is looked at once more after the last wait; on
        // giving up, `e` still holds its zeros.
        if (Clock::now() >= deadline) break;
        // The answer wakes the connection; a short slice in case it came already.
        WaitFor(ConnectionNumber(display), POLLIN,
                std::min(deadline, Clock::now() + std::chrono::milliseconds(2)));
    }
    return e;
}

bool HasFocus(Display* display, Window window) {
    Window focus = None;
    int revert = 0;
    XGetInputFocus(display, &focus, &revert);
    return focus == window;
}

void Activate(Display* display, Window window, const Atoms& atoms) {
    XRaiseWindow(display, window);
    // With no manager to act on a request, the focus is set directly. Otherwise the manager is
    // asked and may decline, so the window need not have the keyboard on return.
    if (!Managed(display, atoms)) {
        XSetInputFocus(display, window, RevertToPointerRoot, CurrentTime);
        return;
    }
    XEvent ask{};
    ask.xclient.type = ClientMessage;
    ask.xclient.window = window;
    ask.xclient.message_type = atoms.activeWindow;
    ask.xclient.format = 32;
    ask.xclient.data.l[0] = 1;  // from an application
    ask.xclient.data.l[1] = CurrentTime;
    SendToRoot(display, &ask);
}

bool AskedToClose(Display* display, const XClientMessageEvent& message, const Atoms& atoms) {
    // Format 32 is what makes data.l the valid member of the message; its first item names the
    // protocol.
    if (message.message_type != atoms.protocols || message.format != 32) return false;
    const auto protocol = static_cast<Atom>(message.data.l[0]);
    if (protocol == atoms.ping) {
        XEvent answer{};
        // The ping goes back with its data untouched, so the manager can match it to the window it
        // asked about; only the addressed window becomes the root. False follows because the
        // caller has nothing left to do.
        answer.xclient = message;
        answer.xclient.window = DefaultRootWindow(display);
        SendToRoot(display, &answer);
        return false;
    }
    return protocol == atoms.deleteWindow;
}

}  // namespace pm::display::x
