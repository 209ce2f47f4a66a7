#include "sdl_window.h"

#include <SDL_syswm.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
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

std::string Utf8(const std::string& cp850) { return text::FromCp850(cp850, "UTF-8").text; }

// The window's title and icon name as X clients read them: the UTF-8
// properties, and WM_NAME and WM_ICON_NAME in Latin-1, as type STRING
// requires (SDL leaves UTF-8 bytes there).
void NameOnX(Display* display, Window window, const std::string& cp850) {
    x::SetNames(display, window, Utf8(cp850), text::FromCp850(cp850, "ISO-8859-1").text);
}

std::string DisplayNamed() {
    const char* display = std::getenv("DISPLAY");
    return std::string("DISPLAY=\"") + (display ? display : "") + "\"";
}

// SDL's own report of why it could not go on, with the display it was for.
std::string SdlFailed(const char* what) {
    return "cannot " + std::string(what) + " on " + DisplayNamed() + ": " + SDL_GetError();
}

void Configure() {
    // Ctrl+C in the terminal ends the program rather than closing the desktop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window surface, not a GL texture: no GL stack, no driver threads.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // A settings utility has no business holding off the screen saver.
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    if (const char* x = std::getenv("DISPLAY"); x && *x && !std::getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    // Without a session bus D-Bus would launch one just for SDL (and leave it
    // running); nothing the desktop needs comes from it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
}

}  // namespace

template <class Body>
bool SdlWindow::Safely(Body&& body) {
    if (lost_ || x::Lost()) {
        lost_ = true;
        return false;
    }
    if (connection_ < 0) {
        body();
        return true;
    }
    if (!x::Guarded(body)) lost_ = true;
    return !lost_;
}

SdlWindow::SdlWindow(int width, int height)
    : width_(width), height_(height), fit_(width, height, width, height), scaler_(fit_), input_(fit_) {}

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowRequest& request, std::string* error) {
    int probe = -1;
    if (const char* x = std::getenv("DISPLAY"); x && *x) {
        // The X libraries would wait minutes for a server that does not answer.
        std::string why;
        probe = x::Answers(x, &why);
        if (probe < 0) {
            *error = "cannot open the window on " + DisplayNamed() + ": " + why;
            return nullptr;
        }
    }
    Configure();
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (probe >= 0) close(probe);
    if (!started) {
        *error = SdlFailed("open the window");
        return nullptr;
    }
    SDL_Rect usable{0, 0, request.width, request.height};
    SDL_GetDisplayUsableBounds(0, &usable);
    std::unique_ptr<SdlWindow> w(new SdlWindow(request.width, request.height));
    // Hidden until its class, size and hints are set, so the window manager
    // sees it whole.
    StartSize size = ChooseStartSize(request.width, request.height, request.zoom, request.windowWidth,
                                     request.windowHeight, usable.w, usable.h);
    w->window_ = SDL_CreateWindow(Utf8(request.title).c_str(), usable.x, usable.y, size.width, size.height,
                                  SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE);
    if (!w->window_) {
        *error = SdlFailed("make the window");
        return nullptr;
    }
    SDL_SetWindowMinimumSize(w->window_, std::max(1, request.width / kMinimumShare),
                             std::max(1, request.height / kMinimumShare));
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    const bool onX = SDL_GetWindowWMInfo(w->window_, &info) && info.subsystem == SDL_SYSWM_X11;
    x::Extents frame;
    if (onX) {
        Display* display = info.info.x11.display;
        const ::Window window = info.info.x11.window;
        x::SetClass(display, window, request.instance, request.className);
        NameOnX(display, window, request.title);
        x::Watch(display, window);
        w->connection_ = ConnectionNumber(display);
        w->xDisplay_ = display;
        w->xWindow_ = window;
        // Tells of the window being destroyed by another client, and of the focus.
        SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
        // The frame's own size counts against the room: the title bar stays on the screen.
        frame = x::FrameExtents(display, window);
        size = ChooseStartSize(request.width, request.height, request.zoom, request.windowWidth,
                               request.windowHeight, usable.w - frame.left - frame.right,
                               usable.h - frame.top - frame.bottom);
        SDL_SetWindowSize(w->window_, size.width, size.height);
    }
    if (size.zoomReduced)
        std::fprintf(stderr, "%s: PM_ZOOM=%d does not fit the screen; %s\n", program_invocation_short_name,
                     request.zoom,
                     size.zoom ? ("zoom " + std::to_string(size.zoom) + " is used").c_str()
                               : "the desktop is scaled down to fit");
    // Where it shows with no window manager to place it: centred in the
    // room, its frame's top left never above or left of it.
    SDL_SetWindowPosition(
        w->window_,
        usable.x + frame.left + std::max(0, (usable.w - frame.left - frame.right - size.width) / 2),
        usable.y + frame.top + std::max(0, (usable.h - frame.top - frame.bottom - size.height) / 2));
    // From here a lost display leaves a window that reports itself lost.
    w->Safely([&] {
        // SDL starts text input with the video; an entry field taking the focus starts it again.
        SDL_StopTextInput();
        w->input_.SetTextInput(false);
        if (onX) x::ForgetPosition(info.info.x11.display, info.info.x11.window);
        SDL_ShowWindow(w->window_);
        if (onX) {
            x::FocusWithoutManager(info.info.x11.display, info.info.x11.window);
            // Until the window manager gives it the keyboard, the frame inside is drawn inactive.
            if (!x::HasFocus(info.info.x11.display, info.info.x11.window)) {
                input::Event& lost = w->pending_.emplace_back();
                lost.kind = input::Kind::HostFocus;
                lost.focused = false;
            }
        }
    });
    w->Refit();
    return w;
}

SdlWindow::~SdlWindow() {
    // A lost display is not spoken to again, not even to say goodbye.
    if (lost_ || x::Lost()) return;
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    if (window_) SDL_DestroyWindow(window_);
    // One desktop window per process: SDL goes with it, while the process
    // is whole.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_Quit();
}

void SdlWindow::Refit() {
    SDL_Surface* surface = nullptr;
    if (!Safely([&] { surface = SDL_GetWindowSurface(window_); }) || !surface) return;
    surface_ = surface;
    fit_ = Fit(width_, height_, surface_->w, surface_->h);
    scaler_ = Scaler(fit_);
    input_.SetFit(fit_);
    SDL_FillRect(surface_, nullptr, SDL_MapRGB(surface_->format, 0, 0, 0));
    if (screen_) Draw({0, 0, width_, height_});
    Safely([&] { SDL_UpdateWindowSurface(window_); });
}

SDL_Rect SdlWindow::Draw(const gfx::Rect& area) {
    const gfx::Rect on = fit_.ToWindow(area).Intersect({0, 0, surface_->w, surface_->h});
    if (on.Empty()) return {};
    const bool direct = surface_->format->format == SDL_PIXELFORMAT_RGB888 ||
                        surface_->format->format == SDL_PIXELFORMAT_ARGB8888;
    if (SDL_MUSTLOCK(surface_)) SDL_LockSurface(surface_);
    if (direct) {
        scaler_.Draw(screen_->TopRow(), width_, on, static_cast<std::uint32_t*>(surface_->pixels),
                     static_cast<std::size_t>(surface_->pitch));
    } else {
        // Any other pixel format: scaled as 0xAARRGGBB rows, then converted.
        const int n = on.x1 - on.x0, rows = on.y1 - on.y0;
        std::vector<std::uint32_t> scaled(static_cast<std::size_t>(n) * static_cast<std::size_t>(rows));
        const gfx::Rect local{on.x0, on.y0, on.x1, on.y1};
        // The scaler writes at window coordinates: shift its target so they land at 0, 0.
        std::uint32_t* origin = scaled.data() - static_cast<std::ptrdiff_t>(on.y0) * n - on.x0;
        scaler_.Draw(screen_->TopRow(), width_, local, origin,
                     static_cast<std::size_t>(n) * sizeof(std::uint32_t));
        auto* target = static_cast<unsigned char*>(surface_->pixels) +
                       static_cast<std::size_t>(on.y0) * surface_->pitch +
                       static_cast<std::size_t>(on.x0) * surface_->format->BytesPerPixel;
        SDL_ConvertPixels(n, rows, SDL_PIXELFORMAT_ARGB8888, scaled.data(), n * 4, surface_->format->format,
                          target, surface_->pitch);
    }
    if (SDL_MUSTLOCK(surface_)) SDL_UnlockSurface(surface_);
    return {on.x0, on.y0, on.x1 - on.x0, on.y1 - on.y0};
}

void SdlWindow::Present(const gfx::Surface& screen, const std::vector<gfx::Rect>& changed) {
    if (lost_ || !surface_ || screen.Width() != width_ || screen.Height() != height_) return;
    const bool first = !screen_;
    screen_ = &screen;
    // The stand-in names only what it composed anew: nothing else is drawn or sent.
    std::vector<SDL_Rect> shown;
    for (const gfx::Rect& area : first ? std::vector<gfx::Rect>{{0, 0, width_, height_}} : changed) {
        const SDL_Rect r = Draw(area);
        if (r.w > 0 && r.h > 0) shown.push_back(r);
    }
    if (!shown.empty())
        Safely([&] { SDL_UpdateWindowSurfaceRects(window_, shown.data(), static_cast<int>(shown.size())); });
}

void SdlWindow::OnEvent(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) Refit();
        // What the X server dropped is sent again from the window surface.
        else if (e.window.event == SDL_WINDOWEVENT_EXPOSED && surface_)
            Safely([&] { SDL_UpdateWindowSurface(window_); });
        return;
    }
    if (e.type == SDL_SYSWMEVENT) {
        OnXEvent(e.syswm.msg->msg.x11.event);
        return;
    }
    input_.Translate(e, &pending_);
}

void SdlWindow::OnXEvent(const XEvent& x) {
    if (x.type == DestroyNotify && x.xdestroywindow.window == xWindow_) {
        x::SetLost();
        return;
    }
    // SDL tells of focus changes only after a delay and at its next look at
    // the queue, which may be long in coming for an idle window: taken here.
    if ((x.type == FocusIn || x.type == FocusOut) && x.xfocus.window == xWindow_ &&
        x.xfocus.mode != NotifyGrab && x.xfocus.mode != NotifyUngrab && x.xfocus.detail != NotifyInferior &&
        x.xfocus.detail != NotifyPointer) {
        input::Event& focus = pending_.emplace_back();
        focus.kind = input::Kind::HostFocus;
        focus.focused = x.type == FocusIn;
    }
}

bool SdlWindow::Block(int timeoutMs, int watchFd) {
    if (connection_ < 0) {
        // No descriptor to wait on: SDL's own wait, a slice at a time so the
        // watched descriptor is still looked at.
        constexpr int kSliceMs = 100;
        const int slice = timeoutMs < 0 ? kSliceMs : std::min(timeoutMs, kSliceMs);
        const bool input = SDL_WaitEventTimeout(nullptr, slice) != 0;
        pollfd watched{watchFd, POLLIN, 0};
        if (watchFd >= 0 && poll(&watched, 1, 0) > 0) return false;
        return input || slice < timeoutMs || timeoutMs < 0;
    }
    // Xlib may already hold events it read off the connection while
    // presenting; poll() would not see them and the keyboard would stall.
    int queued = 0;
    if (!Safely([&] { queued = XEventsQueued(xDisplay_, QueuedAfterFlush); }) || queued > 0) return true;
    pollfd fds[2] = {{connection_, POLLIN, 0}, {watchFd, POLLIN, 0}};
    const int n = poll(fds, watchFd >= 0 ? 2 : 1, timeoutMs);
    return n > 0 && !(fds[1].revents & POLLIN && watchFd >= 0);
}

bool SdlWindow::NextEvent(input::Event* event, int timeoutMs, int watchFd) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(std::max(timeoutMs, 0));
    while (pending_.empty() && !lost_) {
        SDL_Event e;
        bool got = false;
        if (!Safely([&] { got = SDL_PollEvent(&e); })) break;
        if (got) OnEvent(e);
        else input_.Flush(&pending_);  // nothing more is queued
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

void SdlWindow::SetPointer(int systemPointerId) {
    if (lost_) return;
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (systemPointerId) {
        case SPTR_WAIT: id = SDL_SYSTEM_CURSOR_WAIT; break;
        case SPTR_TEXT: id = SDL_SYSTEM_CURSOR_IBEAM; break;
        case SPTR_SIZE:
        case SPTR_MOVE: id = SDL_SYSTEM_CURSOR_SIZEALL; break;
        default: break;
    }
    Safely([&] {
        if (!cursors_[id]) cursors_[id] = SDL_CreateSystemCursor(id);
        if (cursors_[id]) SDL_SetCursor(cursors_[id]);
    });
}

void SdlWindow::SetTitle(const std::string& title) {
    const std::string utf8 = Utf8(title);
    Safely([&] {
        SDL_SetWindowTitle(window_, utf8.c_str());
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        if (SDL_GetWindowWMInfo(window_, &info) && info.subsystem == SDL_SYSWM_X11)
            NameOnX(info.info.x11.display, info.info.x11.window, title);
    });
}

void SdlWindow::SetIcon(const Icon& icon) {
    if (lost_ || icon.argb.empty()) return;
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.argb.data()), icon.width,
                                           icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    Safely([&] { SDL_SetWindowIcon(window_, s); });
    SDL_FreeSurface(s);
}

void SdlWindow::Raise() {
    Safely([&] { SDL_RaiseWindow(window_); });
}

void SdlWindow::SetTextInput(bool on) {
    if (on == textInput_) return;
    textInput_ = on;
    input_.SetTextInput(on);
    Safely([&] { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

bool SdlWindow::WindowSize(int* width, int* height) const {
    if (lost_ || x::Lost()) return false;
    SDL_GetWindowSize(window_, width, height);
    return *width > 0 && *height > 0;
}

}  // namespace pm::display

// The module's entry point: what the loader asks for by name.
extern "C" __attribute__((visibility("default"))) pm::display::Backend* pm_display_open_window_3(
    const pm::display::WindowRequest& request, std::string* error) noexcept {
    try {
        return pm::display::SdlWindow::Open(request, error).release();
    } catch (const std::exception& e) {
        // Nothing the module throws crosses into the program.
        *error = std::string("cannot open the window: ") + e.what();
        return nullptr;
    }
}
