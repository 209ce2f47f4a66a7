/*
 * Picks the window's opening size from the first of three cases that applies: a remembered size
 * cut to the room, the desktop shrunk below zoom 1, or a whole zoom.
 */
#include "start_size.h"

#include <algorithm>

#include "fit.h"

namespace pm::display {

StartSize ChooseStartSize(int desktopWidth, int desktopHeight, int zoom, int rememberedWidth,
                          int rememberedHeight, int roomWidth, int roomHeight) {
    // A frame larger than the screen can leave zero or less.
    roomWidth = std::max(roomWidth, 1);
    roomHeight = std::max(roomHeight, 1);
    StartSize s;
    if (zoom <= 0 && rememberedWidth > 0 && rememberedHeight > 0) {
        s.width = std::min(rememberedWidth, roomWidth);
        s.height = std::min(rememberedHeight, roomHeight);
        return s;
    }
    // Division rounds down: 640x480 in a 1920x1000 room gives min(3, 2) = 2.
    const int fits = std::min(roomWidth / desktopWidth, roomHeight / desktopHeight);
    if (fits < 1) {
        // Not even zoom 1 fits: the desktop scaled down to the room, keeping its aspect.
        const Fit fit(desktopWidth, desktopHeight, roomWidth, roomHeight);
        s.width = fit.Width();
        s.height = fit.Height();
        s.zoomReduced = zoom > 0;
        return s;
    }
    s.zoom = zoom > 0 ? std::min(zoom, fits) : fits;
    s.zoomReduced = zoom > s.zoom;
    s.width = desktopWidth * s.zoom;
    s.height = desktopHeight * s.zoom;
    return s;
}

}  // namespace pm::display
