// The desktop in an X window, on Xlib alone: scaled into the window's
// image at the largest whole zoom that fits (PM_ZOOM, or the size the last
// run left, picks the first size) and put on the window only where the
// picture changed.  The window manager places it.
#pragma once
#include <X11/Xlib.h>

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "display/backend.h"
#include "display/fit.h"
#include "display/scale.h"
#include "x_image.h"
#include "x_input.h"
#include "x_input_method.h"
#include "x_manager.h"

namespace pm::display {

class XWindow final : public Backend {
public:
    // Null with `error` set when no window can be had.
    static std::unique_ptr<XWindow> Open(const WindowRequest& request, std::string* error);
    ~XWindow() override;
    XWindow(const XWindow&) = delete;
    XWindow& operator=(const XWindow&) = delete;

    void Present(const gfx::Surface& screen, const std::vector<gfx::Rect>& changed) override;
    bool NextEvent(input::Event* event, int timeoutMs, int watchFd) override;
    bool Interactive() const override { return true; }
    void SetPointer(int systemPointerId) override;
    void Beep() override;
    void SetTitle(const std::string& title) override;
    void SetIcon(const Icon& icon) override;
    void Raise() override;
    void SetTextInput(bool on) override;
    bool WindowSize(int* width, int* height) const override;

    ::Display* Connection() const { return display_; }
    ::Window Handle() const { return window_; }
    const Fit& Layout() const { return fit_; }

private:
    XWindow(::Display* display, const WindowRequest& request);
    // Makes the window, hidden, with its hints, size and place.
    void Make(const WindowRequest& request);
    // Maps it, with the keyboard where no window manager gives it.
    void Show();
    // A new image after a resize: all black, then the whole picture.
    void Refit(int width, int height);
    // Scales the desktop rectangle of screen_ into the image; the window area.
    gfx::Rect Draw(const gfx::Rect& area);
    void OnEvent(XEvent& e);
    void OnKey(XKeyEvent& k);
    void OnFocus(const XFocusChangeEvent& f);
    void OnConfigure(XConfigureEvent c);
    // Runs `body` (Xlib calls that hold nothing needing destruction) unless
    // the window is lost; false, and lost for good, when the X connection
    // went away inside it.
    template <class Body>
    bool Safely(Body&& body);
    // Waits on the X connection and `watchFd`; false when the time ran out
    // or the descriptor became readable.
    bool Block(int timeoutMs, int watchFd);

    ::Display* display_;
    x::Atoms atoms_;
    int width_, height_;  // the desktop
    ::Window window_ = 0;
    GC gc_ = nullptr;
    int windowWidth_ = 0, windowHeight_ = 0;
    bool managed_ = false;  // a window manager ran when the window was made
    std::unique_ptr<x::WindowImage> image_;
    bool lost_ = false;  // the window or its display is gone: X is not spoken to again
    Fit fit_;
    Scaler scaler_;
    // The desktop last presented: the stand-in's composed screen, which
    // lives as long as the desktop; null before the first present.
    const gfx::Surface* screen_ = nullptr;
    XInput input_;
    std::unique_ptr<x::InputMethod> method_;
    bool textInput_ = false;
    std::deque<input::Event> pending_;
    Cursor cursors_[4] = {};
};

}  // namespace pm::display
