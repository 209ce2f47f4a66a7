#include "x_image.h"

#include <X11/Xutil.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <bit>
#include <cstdlib>
#include <cstring>

#include "x_host.h"

namespace pm::display::x {
namespace {

// The image in a shared segment the server attaches; null where it cannot
// (a remote display refuses the attach).
XImage* SharedImage(Display* display, Visual* visual, int depth, int width, int height,
                    XShmSegmentInfo* shm) {
    if (!XShmQueryExtension(display)) return nullptr;
    XImage* image = XShmCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, nullptr, shm,
                                    static_cast<unsigned>(width), static_cast<unsigned>(height));
    if (!image) return nullptr;
    const std::size_t bytes =
        static_cast<std::size_t>(image->bytes_per_line) * static_cast<std::size_t>(height);
    shm->shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    void* at = shm->shmid >= 0 ? shmat(shm->shmid, nullptr, 0) : reinterpret_cast<void*>(-1);
    bool attached = false;
    if (at != reinterpret_cast<void*>(-1)) {
        shm->shmaddr = image->data = static_cast<char*>(at);
        shm->readOnly = False;
        const unsigned long errors = ErrorsSeen();
        XShmAttach(display, shm);
        XSync(display, False);
        attached = ErrorsSeen() == errors;
    }
    // Marked for removal at once: the segment goes with its last user, even
    // should this process be killed.
    if (shm->shmid >= 0) shmctl(shm->shmid, IPC_RMID, nullptr);
    if (attached) return image;
    if (at != reinterpret_cast<void*>(-1)) shmdt(at);
    image->data = nullptr;
    XDestroyImage(image);
    return nullptr;
}

XImage* PlainImage(Display* display, Visual* visual, int depth, int width, int height) {
    XImage* image = XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, nullptr,
                                 static_cast<unsigned>(width), static_cast<unsigned>(height), 32, 0);
    if (!image) return nullptr;
    image->data = static_cast<char*>(
        std::calloc(static_cast<std::size_t>(image->bytes_per_line), static_cast<std::size_t>(height)));
    if (!image->data) {
        XDestroyImage(image);
        return nullptr;
    }
    return image;
}

// An 8-bit channel placed in the bits of `mask`.
unsigned long Channel(std::uint32_t value, unsigned long mask) {
    if (!mask) return 0;
    const int shift = std::countr_zero(mask), bits = std::popcount(mask);
    const unsigned long v = bits >= 8 ? static_cast<unsigned long>(value) << (bits - 8) : value >> (8 - bits);
    return (v << shift) & mask;
}

}  // namespace

std::unique_ptr<WindowImage> WindowImage::Make(Display* display, Visual* visual, int depth, int width,
                                               int height) {
    // The segment's description lives in the image's owner: Xlib keeps a
    // pointer to it in the image for every put.
    std::unique_ptr<WindowImage> made(new WindowImage(display));
    if (XImage* image = SharedImage(display, visual, depth, width, height, &made->shm_)) {
        made->Adopt(image, true);
        return made;
    }
    if (XImage* image = PlainImage(display, visual, depth, width, height)) {
        made->Adopt(image, false);
        return made;
    }
    return nullptr;
}

void WindowImage::Adopt(XImage* image, bool shared) {
    image_ = image;
    shared_ = shared;
    const bool nativeOrder = (image->byte_order == LSBFirst) == (std::endian::native == std::endian::little);
    direct_ = image->bits_per_pixel == 32 && nativeOrder && image->red_mask == 0xFF0000 &&
              image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
}

WindowImage::~WindowImage() {
    if (!image_) return;
    if (shared_) {
        // A lost server is not spoken to; the segment is already marked to go.
        if (!Lost())
            Guarded([&] {
                XShmDetach(display_, &shm_);
                XSync(display_, False);
            });
        shmdt(shm_.shmaddr);
        image_->data = nullptr;
    }
    XDestroyImage(image_);
}

void WindowImage::Clear() {
    // Black is all bits clear in every true-colour format.
    std::memset(image_->data, 0, Pitch() * static_cast<std::size_t>(image_->height));
}

void WindowImage::Convert(const gfx::Rect& area, const std::uint32_t* argb, std::size_t pitch) {
    for (int y = area.y0; y < area.y1; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(
            reinterpret_cast<const unsigned char*>(argb) + static_cast<std::size_t>(y - area.y0) * pitch);
        for (int x = area.x0; x < area.x1; ++x) {
            const std::uint32_t c = row[x - area.x0];
            XPutPixel(image_, x, y,
                      Channel((c >> 16) & 0xFF, image_->red_mask) |
                          Channel((c >> 8) & 0xFF, image_->green_mask) |
                          Channel(c & 0xFF, image_->blue_mask));
        }
    }
}

void WindowImage::Put(Window window, GC gc, const gfx::Rect& area) {
    const int x = area.x0, y = area.y0;
    const auto w = static_cast<unsigned>(area.x1 - area.x0), h = static_cast<unsigned>(area.y1 - area.y0);
    if (shared_) {
        XShmPutImage(display_, window, gc, image_, x, y, x, y, w, h, False);
        pending_ = true;
    } else {
        // Sent from the image before the call returns: nothing to wait for.
        XPutImage(display_, window, gc, image_, x, y, x, y, w, h);
    }
}

void WindowImage::Finish() {
    if (!pending_) return;
    XSync(display_, False);
    pending_ = false;
}

}  // namespace pm::display::x
