#include "sdl_window.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <cstring>

#include "pm_win.h"

namespace pm::display {
namespace {

constexpr int kMaxZoom = 16;

std::string SdlError(const char* what) {
    return std::string("PM_DISPLAY=window: ") + what + ": " + SDL_GetError();
}

}  // namespace

bool ZoomFromEnvironment(const char* value, int* zoom, std::string* error) {
    *zoom = 0;
    if (!value || !*value) return true;
    const char* end = value + std::strlen(value);
    int z = 0;
    const auto [stop, ec] = std::from_chars(value, end, z);
    if (ec != std::errc() || stop != end || z < 1 || z > kMaxZoom) {
        *error = "PM_ZOOM: \"" + std::string(value) + "\" is not a zoom; expected a whole number from 1 to " +
                 std::to_string(kMaxZoom);
        return false;
    }
    *zoom = z;
    return true;
}

SdlWindow::SdlWindow(int width, int height, int zoom)
    : width_(width), height_(height), zoom_(zoom), input_(width, height, zoom) {}

std::unique_ptr<SdlWindow> SdlWindow::Open(int width, int height, std::string* error) {
    int zoom = 0;
    if (!ZoomFromEnvironment(std::getenv("PM_ZOOM"), &zoom, error)) return nullptr;
    // Ctrl+C in the terminal ends the program rather than closing the desktop.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
    // Without a session bus D-Bus would launch one just for SDL (and leave it
    // running); nothing the desktop needs comes from it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        if (SDL_Init(SDL_INIT_VIDEO) != 0) {
            *error = SdlError("cannot start SDL video");
            return nullptr;
        }
        static const bool registered = std::atexit(SDL_Quit) == 0;
        (void)registered;
    }
    if (zoom == 0) {
        SDL_Rect usable{};
        zoom = 1;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0)
            zoom = std::clamp(std::min(usable.w / width, usable.h / height), 1, kMaxZoom);
    }

    std::unique_ptr<SdlWindow> w(new SdlWindow(width, height, zoom));
    w->window_ = SDL_CreateWindow("PM desktop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  width * zoom, height * zoom, SDL_WINDOW_SHOWN);
    if (!w->window_) {
        *error = SdlError("cannot open a window");
        return nullptr;
    }
    // An integer-zoomed blit needs no GPU; the software renderer also spares
    // the process an OpenGL driver and its threads.
    w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
    if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, 0);
    if (!w->renderer_) {
        *error = SdlError("cannot draw in the window");
        return nullptr;
    }
    // XRGB8888 takes the framebuffer's 0x00RRGGBB pixels as they are.
    w->texture_ = SDL_CreateTexture(w->renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                    width, height);
    if (!w->texture_) {
        *error = SdlError("cannot make the desktop texture");
        return nullptr;
    }
    w->shown_.assign(static_cast<std::size_t>(width) * height, 0);
    SDL_UpdateTexture(w->texture_, nullptr, w->shown_.data(), width * static_cast<int>(sizeof(gfx::Rgb)));
    SDL_StartTextInput();
    w->Show();
    return w;
}

SdlWindow::~SdlWindow() {
    // SDL_Quit may already have run at exit and taken everything with it.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    for (SDL_Cursor* c : cursors_)
        if (c) SDL_FreeCursor(c);
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    // One desktop window per process: SDL goes with it.  Quitting here rather
    // than only at exit lets SDL join its threads while the process is whole.
    SDL_Quit();
}

void SdlWindow::Show() {
    SDL_RenderClear(renderer_);
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlWindow::Present(const gfx::Surface& surface) {
    if (surface.Width() != width_ || surface.Height() != height_) return;
    // Upload only the band of rows that changed since the last call.
    const std::size_t w = static_cast<std::size_t>(width_);
    const gfx::Rgb* pixels = surface.TopRow();
    int first = -1, last = -1;
    for (int row = 0; row < height_; ++row) {
        const std::size_t at = static_cast<std::size_t>(row) * w;
        if (std::memcmp(pixels + at, shown_.data() + at, w * sizeof(gfx::Rgb)) != 0) {
            if (first < 0) first = row;
            last = row;
        }
    }
    if (first < 0) return;
    const std::size_t from = static_cast<std::size_t>(first) * w;
    const std::size_t count = static_cast<std::size_t>(last - first + 1) * w;
    std::memcpy(shown_.data() + from, pixels + from, count * sizeof(gfx::Rgb));
    const SDL_Rect band{0, first, width_, last - first + 1};
    SDL_UpdateTexture(texture_, &band, pixels + from, width_ * static_cast<int>(sizeof(gfx::Rgb)));
    Show();
}

bool SdlWindow::NextEvent(input::Event* event, int timeoutMs) {
    const Uint64 deadline = SDL_GetTicks64() + static_cast<Uint64>(std::max(timeoutMs, 0));
    while (pending_.empty()) {
        SDL_Event e;
        int got = 0;
        if (timeoutMs < 0) {
            got = SDL_WaitEvent(&e);
        } else {
            const Uint64 now = SDL_GetTicks64();
            got = now >= deadline ? SDL_PollEvent(&e) : SDL_WaitEventTimeout(&e, static_cast<int>(deadline - now));
        }
        if (!got) return false;
        if (e.type == SDL_WINDOWEVENT &&
            (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
            Show();
        input_.Translate(e, &pending_);
    }
    *event = std::move(pending_.front());
    pending_.pop_front();
    return true;
}

void SdlWindow::SetPointer(int systemPointerId) {
    SDL_SystemCursor id = SDL_SYSTEM_CURSOR_ARROW;
    switch (systemPointerId) {
    case SPTR_WAIT: id = SDL_SYSTEM_CURSOR_WAIT; break;
    case SPTR_TEXT: id = SDL_SYSTEM_CURSOR_IBEAM; break;
    case SPTR_SIZE:
    case SPTR_MOVE: id = SDL_SYSTEM_CURSOR_SIZEALL; break;
    default: break;
    }
    if (!cursors_[id]) cursors_[id] = SDL_CreateSystemCursor(id);
    if (cursors_[id]) SDL_SetCursor(cursors_[id]);
}

}  // namespace pm::display
