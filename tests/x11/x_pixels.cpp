/*
 * Connects to the test's X server as one more client, copies a window's contents and turns each
 * pixel into 0xRRGGBB, so colours compare alike whatever layout the visual uses. Each grab opens a
 * connection of its own and closes it on return. A window that is not viewable, or an image
 * request the server refuses, ends as nullopt.
 */
#include "x_pixels.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <memory>

namespace xtest {
namespace {

// An error (BadMatch for a window partly off the screen) answers nullopt
// instead of ending the test program, as Xlib's default handler would.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// A channel of a pixel, whatever the visual's mask, as eight bits.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
    if (mask == 0) return 0;
    // For the mask 0xF800 the shift is 11 and bits is 31: a channel value of 31 gives 255, and 16
    // gives 16 * 255 / 31 = 131. A zero mask has to be gone by now, since the loop looks for a set
    // bit.
    int shift = 0;
    while (!((mask >> shift) & 1)) ++shift;
    const unsigned long bits = mask >> shift;
    return static_cast<std::uint32_t>(((pixel & mask) >> shift) * 255 / bits);
}

}  // namespace

long Pixels::Count(std::uint32_t colour) const { return std::count(rgb.begin(), rgb.end(), colour); }

std::optional<Pixels> Grab(const XServer& server, const std::string& window) {
    const std::unique_ptr<Display, int (*)(Display*)> display(XOpenDisplay(server.Display().c_str()),
                                                              XCloseDisplay);
    if (!display) return std::nullopt;
    // The handler belongs to the whole process, not to this connection, so the old one is put back
    // below.
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    const Window id = std::stoul(window);
    XWindowAttributes attributes{};
    std::optional<Pixels> shown;
    if (XGetWindowAttributes(display.get(), id, &attributes) && attributes.map_state == IsViewable) {
        if (XImage* image =
                XGetImage(display.get(), id, 0, 0, attributes.width, attributes.height, AllPlanes, ZPixmap)) {
            Pixels p;
            p.width = attributes.width;
            p.height = attributes.height;
            p.rgb.reserve(static_cast<std::size_t>(p.width) * p.height);
            for (int y = 0; y < p.height; ++y)
                for (int x = 0; x < p.width; ++x) {
                    const unsigned long pixel = XGetPixel(image, x, y);
                    p.rgb.push_back(Channel(pixel, image->red_mask) << 16 |
                                    Channel(pixel, image->green_mask) << 8 |
                                    Channel(pixel, image->blue_mask));
                }
            XDestroyImage(image);
            shown = std::move(p);
        }
    }
    // Waits until the server has answered everything, so a late error still meets IgnoreError.
    XSync(display.get(), False);
    XSetErrorHandler(previous);
    return shown;
}

}  // namespace xtest
