// The desktop in an X window through SDL2: drawn into SDL's window surface
// (no GL, no renderer), at the largest whole zoom that fits the window
// (PM_ZOOM, or the size the last run left, picks the first size), only
// where the picture changed.  The window manager places it.
#pragma once
#include <SDL.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "display/backend.h"
#include "display/fit.h"
#include "display/scale.h"
#include "sdl_input.h"

struct _XDisplay;  // Xlib's Display
union _XEvent;     // and XEvent

namespace pm::display {

class SdlWindow final : public Backend {
public:
    // Null with `error` set when no window can be had.
    static std::unique_ptr<SdlWindow> Open(const WindowRequest& request, std::string* error);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    void Present(const gfx::Surface& screen, const std::vector<gfx::Rect>& changed) override;
    bool NextEvent(input::Event* event, int timeoutMs, int watchFd) override;
    bool Interactive() const override { return true; }
    void SetPointer(int systemPointerId) override;
    void Beep() override {}
    void SetTitle(const std::string& title) override;
    void SetIcon(const Icon& icon) override;
    void Raise() override;
    void SetTextInput(bool on) override;
    bool WindowSize(int* width, int* height) const override;

    SDL_Window* Window() const { return window_; }
    const Fit& Layout() const { return fit_; }

private:
    SdlWindow(int width, int height);
    // The window surface after a resize: all black, then the whole picture.
    void Refit();
    // Draws the desktop rectangle of screen_ into the window surface; the window area.
    SDL_Rect Draw(const gfx::Rect& area);
    void OnEvent(const SDL_Event& e);
    // An X event SDL passed on: the window destroyed, the keyboard focus.
    void OnXEvent(const _XEvent& x);
    // Runs `body` (SDL calls that hold nothing needing destruction) unless
    // the window is lost; false, and lost for good, when the X connection
    // went away inside it.
    template <class Body>
    bool Safely(Body&& body);
    // Waits on the X connection and `watchFd`; false when the time ran out
    // or the descriptor became readable.
    bool Block(int timeoutMs, int watchFd);

    int width_, height_;  // the desktop
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // SDL's; replaced when the window is resized
    int connection_ = -1;             // the X connection, -1 when SDL has no X
    _XDisplay* xDisplay_ = nullptr;   // its Xlib display, for events already read off it
    bool lost_ = false;               // the window or its display is gone: SDL is not touched again
    unsigned long xWindow_ = 0;       // the X window itself
    Fit fit_;
    Scaler scaler_;
    // The desktop last presented: the stand-in's composed screen, which
    // lives as long as the desktop; null before the first present.
    const gfx::Surface* screen_ = nullptr;
    SdlInput input_;
    bool textInput_ = false;
    std::deque<input::Event> pending_;
    SDL_Cursor* cursors_[SDL_NUM_SYSTEM_CURSORS] = {};
};

}  // namespace pm::display
