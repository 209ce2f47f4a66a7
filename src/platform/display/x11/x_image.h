// The window's picture on the client side: an XImage the size of the
// window, in shared memory where the server can reach it (MIT-SHM on a
// local display), else in the process's own memory and sent with the
// request.  The desktop is scaled into it, and only changed rectangles are
// put on the window.
#pragma once
#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "gfx/surface.h"

namespace pm::display::x {

class WindowImage {
public:
    // Null when not even a plain image can be had (no memory).
    static std::unique_ptr<WindowImage> Make(Display* display, Visual* visual, int depth, int width,
                                             int height);
    ~WindowImage();
    WindowImage(const WindowImage&) = delete;
    WindowImage& operator=(const WindowImage&) = delete;

    int Width() const { return image_->width; }
    int Height() const { return image_->height; }
    // True when a pixel is 32 bits of 0x00RRGGBB, the scaler's own form,
    // so the desktop is scaled straight into Pixels().
    bool Direct() const { return direct_; }
    std::uint32_t* Pixels() { return reinterpret_cast<std::uint32_t*>(image_->data); }
    std::size_t Pitch() const { return static_cast<std::size_t>(image_->bytes_per_line); }
    // Sets the pixels of `area` (window coordinates) from `argb`, rows of
    // 0xAARRGGBB, `pitch` bytes apart: for the visuals that are not Direct().
    void Convert(const gfx::Rect& area, const std::uint32_t* argb, std::size_t pitch);
    void Clear();  // all black

    // Puts `area` of the image at the same place on `window`.
    void Put(Window window, GC gc, const gfx::Rect& area);
    // Waits until the server has read every rectangle put, so the pixels
    // may be written again.
    void Finish();

private:
    explicit WindowImage(Display* display) : display_(display) {}
    void Adopt(XImage* image, bool shared);

    Display* display_;
    XImage* image_ = nullptr;
    XShmSegmentInfo shm_{};
    bool shared_ = false;
    bool direct_ = false;
    bool pending_ = false;  // rectangles put that the server may not have read yet
};

}  // namespace pm::display::x
