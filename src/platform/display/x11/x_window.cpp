#include "x_window.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/cursorfont.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "display/start_size.h"
#include "pm_win.h"
#include "text/charset.h"
#include "x_host.h"

namespace pm::display {
namespace {

// Smallest window the manager may make: an eighth of the desktop each way.
constexpr int kMinimumShare = 8;

// What the window hears of; the input method may add to it.
constexpr long kEvents = ExposureMask | KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask |
                         PointerMotionMask | StructureNotifyMask | FocusChangeMask;

// The pointer shapes, by SPTR_*: the arrow first.
constexpr unsigned kArrow = 0, kWait = 1, kText = 2, kMove = 3;
constexpr unsigned kShapes[] = {XC_left_ptr, XC_watch, XC_xterm, XC_fleur};

std::string DisplayNamed() {
    const char* display = std::getenv("DISPLAY");
    return std::string("DISPLAY=\"") + (display ? display : "") + "\"";
}

std::string CannotOpen(const std::string& why) {
    return "cannot open the window on " + DisplayNamed() + ": " + why;
}

unsigned ShapeOf(int systemPointerId) {
    switch (systemPointerId) {
        case SPTR_WAIT: return kWait;
        case SPTR_TEXT: return kText;
        case SPTR_SIZE:
        case SPTR_MOVE: return kMove;
        default: return kArrow;
    }
}

// The window's focus changes that are the user's: not those of a grab, or
// of the pointer moving within it.
bool FocusMoved(const XFocusChangeEvent& f) {
    return f.mode != NotifyGrab && f.mode != NotifyUngrab && f.detail != NotifyInferior &&
           f.detail != NotifyPointer;
}

}  // namespace

template <class Body>
bool XWindow::Safely(Body&& body) {
    if (lost_ || x::Lost()) {
        lost_ = true;
        return false;
    }
    if (!x::Guarded(body)) lost_ = true;
    return !lost_;
}

XWindow::XWindow(::Display* display, const WindowRequest& request)
    : display_(display),
      atoms_(display),
      width_(request.width),
      height_(request.height),
      fit_(width_, height_, width_, height_),
      scaler_(fit_),
      input_(fit_) {}

std::unique_ptr<XWindow> XWindow::Open(const WindowRequest& request, std::string* error) {
    const char* name = std::getenv("DISPLAY");
    if (!name || !*name) {
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        *error = wayland && *wayland ? CannotOpen("this Wayland session names no X server for it (XWayland)")
                                     : CannotOpen("no X display is named");
        return nullptr;
    }
    // The X libraries would wait minutes for a server that does not answer.
    std::string why;
    const int probe = x::Answers(name, &why);
    if (probe < 0) {
        *error = CannotOpen(why);
        return nullptr;
    }
    ::Display* display = XOpenDisplay(nullptr);
    // Closed once the real connection is made: a server left with no client
    // would reset and drop it.
    close(probe);
    if (!display) {
        *error = CannotOpen("the X server refused the connection");
        return nullptr;
    }
    if (DefaultVisual(display, DefaultScreen(display))->c_class != TrueColor) {
        XCloseDisplay(display);
        *error = CannotOpen("the screen does not show true colour");
        return nullptr;
    }
    std::unique_ptr<XWindow> w(new XWindow(display, request));
    w->Make(request);
    w->Show();
    return w;
}

void XWindow::Make(const WindowRequest& request) {
    const gfx::Rect usable = x::UsableArea(display_, atoms_);
    const int roomWidth = usable.x1 - usable.x0, roomHeight = usable.y1 - usable.y0;
    StartSize size = ChooseStartSize(width_, height_, request.zoom, request.windowWidth, request.windowHeight,
                                     roomWidth, roomHeight);
    const int screen = DefaultScreen(display_);
    XSetWindowAttributes a{};
    a.background_pixel = BlackPixel(display_, screen);
    a.event_mask = kEvents;
    window_ = XCreateWindow(display_, RootWindow(display_, screen), usable.x0, usable.y0,
                            static_cast<unsigned>(size.width), static_cast<unsigned>(size.height), 0,
                            CopyFromParent, InputOutput, CopyFromParent, CWBackPixel | CWEventMask, &a);
    // From here a lost display or a destroyed window is a flag, not an exit.
    x::Watch(display_, window_);
    x::Describe(display_, window_, atoms_, request.instance, request.className,
                std::max(1, width_ / kMinimumShare), std::max(1, height_ / kMinimumShare));
    SetTitle(request.title);
    gc_ = XCreateGC(display_, window_, 0, nullptr);
    // A held key repeats as presses alone, with no release between them.
    XkbSetDetectableAutoRepeat(display_, True, nullptr);
    // The frame's own size counts against the room: the title bar stays on the screen.
    managed_ = x::Managed(display_, atoms_);
    const x::Extents frame = managed_ ? x::FrameExtents(display_, window_, atoms_) : x::Extents{};
    size = ChooseStartSize(width_, height_, request.zoom, request.windowWidth, request.windowHeight,
                           roomWidth - frame.left - frame.right, roomHeight - frame.top - frame.bottom);
    if (size.zoomReduced)
        std::fprintf(stderr, "%s: PM_ZOOM=%d does not fit the screen; %s\n", program_invocation_short_name,
                     request.zoom,
                     size.zoom ? ("zoom " + std::to_string(size.zoom) + " is used").c_str()
                               : "the desktop is scaled down to fit");
    // Where it shows with no window manager to place it: centred in the
    // room, its frame's top left never above or left of it.
    XMoveResizeWindow(
        display_, window_,
        usable.x0 + frame.left + std::max(0, (roomWidth - frame.left - frame.right - size.width) / 2),
        usable.y0 + frame.top + std::max(0, (roomHeight - frame.top - frame.bottom - size.height) / 2),
        static_cast<unsigned>(size.width), static_cast<unsigned>(size.height));
    windowWidth_ = size.width;
    windowHeight_ = size.height;
}

void XWindow::Show() {
    bool focused = false;
    Safely([&] {
        XMapWindow(display_, window_);
        // With no window manager nothing gives a new window the keyboard:
        // it takes it, the focus going to the pointer's window when it goes.
        if (!managed_) XSetInputFocus(display_, window_, RevertToPointerRoot, CurrentTime);
        focused = x::HasFocus(display_, window_);
    });
    // Until the window manager gives it the keyboard, the frame inside is drawn inactive.
    if (!focused) {
        input::Event& lost = pending_.emplace_back();
        lost.kind = input::Kind::HostFocus;
        lost.focused = false;
    }
    method_ = std::make_unique<x::InputMethod>(display_, window_);
    method_->SetFocus(focused);
    Refit(windowWidth_, windowHeight_);
}

XWindow::~XWindow() {
    // A lost display is not spoken to again, not even to say goodbye; the
    // input method's state goes with the process.
    if (lost_ || x::Lost()) {
        static_cast<void>(method_.release());
        return;
    }
    method_.reset();
    image_.reset();
    for (Cursor c : cursors_)
        if (c) XFreeCursor(display_, c);
    if (gc_) XFreeGC(display_, gc_);
    XDestroyWindow(display_, window_);
    XCloseDisplay(display_);
}

void XWindow::Refit(int width, int height) {
    // The old image's memory goes before the new one is taken.
    image_.reset();
    windowWidth_ = width;
    windowHeight_ = height;
    const int screen = DefaultScreen(display_);
    x::WindowImage* raw = nullptr;
    if (!Safely([&] {
            raw = x::WindowImage::Make(display_, DefaultVisual(display_, screen),
                                       DefaultDepth(display_, screen), width, height)
                      .release();
        }))
        return;
    image_.reset(raw);
    if (!image_) return;
    fit_ = Fit(width_, height_, width, height);
    scaler_ = Scaler(fit_);
    input_.SetFit(fit_);
    image_->Clear();
    if (screen_) Draw({0, 0, width_, height_});
    Safely([&] {
        image_->Put(window_, gc_, {0, 0, width, height});
        XFlush(display_);
    });
}

gfx::Rect XWindow::Draw(const gfx::Rect& area) {
    const gfx::Rect on = fit_.ToWindow(area).Intersect({0, 0, image_->Width(), image_->Height()});
    // The server may still be reading what was put last.
    if (on.Empty() || !Safely([&] { image_->Finish(); })) return {};
    if (image_->Direct()) {
        scaler_.Draw(screen_->TopRow(), width_, on, image_->Pixels(), image_->Pitch());
        return on;
    }
    // Any other pixel format: scaled as 0xAARRGGBB rows, then converted.
    const int n = on.x1 - on.x0, rows = on.y1 - on.y0;
    std::vector<std::uint32_t> scaled(static_cast<std::size_t>(n) * static_cast<std::size_t>(rows));
    // The scaler writes at window coordinates: shift its target so they land at 0, 0.
    std::uint32_t* origin = scaled.data() - static_cast<std::ptrdiff_t>(on.y0) * n - on.x0;
    scaler_.Draw(screen_->TopRow(), width_, on, origin, static_cast<std::size_t>(n) * sizeof(std::uint32_t));
    image_->Convert(on, scaled.data(), static_cast<std::size_t>(n) * sizeof(std::uint32_t));
    return on;
}

void XWindow::Present(const gfx::Surface& screen, const std::vector<gfx::Rect>& changed) {
    if (lost_ || !image_ || screen.Width() != width_ || screen.Height() != height_) return;
    const bool first = !screen_;
    screen_ = &screen;
    // The stand-in names only what it composed anew: nothing else is drawn or sent.
    std::vector<gfx::Rect> shown;
    for (const gfx::Rect& area : first ? std::vector<gfx::Rect>{{0, 0, width_, height_}} : changed)
        if (const gfx::Rect r = Draw(area); !r.Empty()) shown.push_back(r);
    if (shown.empty()) return;
    Safely([&] {
        for (const gfx::Rect& r : shown) image_->Put(window_, gc_, r);
        XFlush(display_);
    });
}

void XWindow::OnKey(XKeyEvent& k) {
    XKey key;
    key.down = k.type == KeyPress;
    key.modifiers = k.state;
    char text[256];
    int length = 0;
    KeySym sym = NoSymbol, typed = NoSymbol;
    Safely([&] {
        sym = XLookupKeysym(&k, 0);
        if (key.down && method_->On()) {
            length = method_->Lookup(&k, text, sizeof text, &typed);
        } else {
            XLookupString(&k, text, sizeof text, &typed, nullptr);
        }
    });
    key.sym = sym;
    key.typed = typed;
    key.text.assign(text, static_cast<std::size_t>(length));
    input_.Key(key, &pending_);
}

void XWindow::OnFocus(const XFocusChangeEvent& f) {
    // Taken as it comes: an idle window may not look at its queue again for long.
    if (f.window != window_ || !FocusMoved(f)) return;
    input::Event& focus = pending_.emplace_back();
    focus.kind = input::Kind::HostFocus;
    focus.focused = f.type == FocusIn;
    Safely([&] { method_->SetFocus(focus.focused); });
}

void XWindow::OnConfigure(XConfigureEvent c) {
    if (c.window != window_) return;
    // A resize drags the window through many sizes: only the last one queued is drawn.
    Safely([&] {
        XEvent later;
        while (XCheckTypedWindowEvent(display_, window_, ConfigureNotify, &later)) c = later.xconfigure;
    });
    if (c.width != windowWidth_ || c.height != windowHeight_) Refit(c.width, c.height);
}

void XWindow::OnEvent(XEvent& e) {
    bool filtered = false;
    if (!Safely([&] { filtered = method_->Filter(&e); }) || filtered) return;
    switch (e.type) {
        case KeyPress:
        case KeyRelease: OnKey(e.xkey); break;
        case ButtonPress:
        case ButtonRelease:
            input_.Button(e.type == ButtonPress, e.xbutton.button, e.xbutton.x, e.xbutton.y, &pending_);
            break;
        case MotionNotify: input_.Motion(e.xmotion.x, e.xmotion.y, &pending_); break;
        case Expose:
            // What the server dropped is put again from the image.
            if (image_)
                Safely([&] {
                    image_->Put(window_, gc_,
                                gfx::Rect{e.xexpose.x, e.xexpose.y, e.xexpose.x + e.xexpose.width,
                                          e.xexpose.y + e.xexpose.height}
                                    .Intersect({0, 0, image_->Width(), image_->Height()}));
                    if (e.xexpose.count == 0) XFlush(display_);
                });
            break;
        case ConfigureNotify: OnConfigure(e.xconfigure); break;
        case FocusIn:
        case FocusOut: OnFocus(e.xfocus); break;
        case ClientMessage:
            if (bool close = false;
                Safely([&] { close = x::AskedToClose(display_, e.xclient, atoms_); }) && close)
                pending_.emplace_back().kind = input::Kind::Close;
            break;
        case DestroyNotify:
            if (e.xdestroywindow.window == window_) x::SetLost();
            break;
        case MappingNotify: XRefreshKeyboardMapping(&e.xmapping); break;
        default: break;
    }
}

bool XWindow::Block(int timeoutMs, int watchFd) {
    // Xlib may already hold events it read off the connection while
    // presenting; poll() would not see them and the keyboard would stall.
    int queued = 0;
    if (!Safely([&] { queued = XEventsQueued(display_, QueuedAfterFlush); }) || queued > 0) return true;
    pollfd fds[2] = {{ConnectionNumber(display_), POLLIN, 0}, {watchFd, POLLIN, 0}};
    const int n = poll(fds, watchFd >= 0 ? 2 : 1, timeoutMs);
    return n > 0 && !(fds[1].revents & POLLIN && watchFd >= 0);
}

bool XWindow::NextEvent(input::Event* event, int timeoutMs, int watchFd) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    while (pending_.empty() && !lost_) {
        XEvent e;
        bool got = false;
        if (!Safely([&] {
                if (XPending(display_)) {
                    XNextEvent(display_, &e);
                    got = true;
                }
            }))
            break;
        if (got) OnEvent(e);
        if (!pending_.empty()) break;
        if (x::Lost()) {
            lost_ = true;
            break;
        }
        if (got) continue;
        int left = -1;
        if (timeoutMs >= 0) {
            left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
            if (left <= 0) return false;
        }
        if (!Block(left, watchFd)) return false;
    }
    if (pending_.empty()) {
        // The window is gone for good: say so at every ask.
        event->kind = input::Kind::HostLost;
        return true;
    }
    *event = std::move(pending_.front());
    pending_.pop_front();
    return true;
}

void XWindow::SetPointer(int systemPointerId) {
    const unsigned shape = ShapeOf(systemPointerId);
    Safely([&] {
        if (!cursors_[shape]) cursors_[shape] = XCreateFontCursor(display_, kShapes[shape]);
        XDefineCursor(display_, window_, cursors_[shape]);
        XFlush(display_);
    });
}

void XWindow::Beep() {
    Safely([&] {
        XBell(display_, 0);
        XFlush(display_);
    });
}

void XWindow::SetTitle(const std::string& title) {
    // The UTF-8 properties, and WM_NAME and WM_ICON_NAME in Latin-1, as type STRING requires.
    const std::string utf8 = text::FromCp850(title, "UTF-8").text;
    const std::string latin1 = text::FromCp850(title, "ISO-8859-1").text;
    Safely([&] {
        x::SetNames(display_, window_, atoms_, utf8, latin1);
        XFlush(display_);
    });
}

void XWindow::SetIcon(const Icon& icon) {
    if (icon.argb.empty()) return;
    Safely([&] {
        x::SetIcon(display_, window_, atoms_, icon);
        XFlush(display_);
    });
}

void XWindow::Raise() {
    Safely([&] {
        x::Activate(display_, window_, atoms_);
        XFlush(display_);
    });
}

void XWindow::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    Safely([&] { method_->SetOn(on, kEvents); });
    // Where no input method can be had, keys bring their own characters.
    input_.SetTextInput(method_->On());
}

bool XWindow::WindowSize(int* width, int* height) const {
    if (lost_ || x::Lost()) return false;
    *width = windowWidth_;
    *height = windowHeight_;
    return *width > 0 && *height > 0;
}

}  // namespace pm::display

// The module's entry point: what the loader asks for by name.
extern "C" __attribute__((visibility("default"))) pm::display::Backend* pm_display_open_window_3(
    const pm::display::WindowRequest& request, std::string* error) noexcept {
    try {
        return pm::display::XWindow::Open(request, error).release();
    } catch (const std::exception& e) {
        // Nothing the module throws crosses into the program.
        *error = std::string("cannot open the window: ") + e.what();
        return nullptr;
    }
}
