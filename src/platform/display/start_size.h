// The size the desktop's window opens at: PM_ZOOM when given, else the size
// the last run left it at, else the largest whole zoom that fits; never
// larger than the room the screen has for it, so its title bar and borders
// are on the screen too.
#pragma once

namespace pm::display {

struct StartSize {
    int width = 0, height = 0;  // the window's inside, in pixels
    bool zoomReduced = false;   // the zoom asked for did not fit and a smaller one was taken
    int zoom = 0;               // the whole zoom taken; 0 when the size is not one
};

// `zoom` 0: none asked for; `rememberedWidth` 0: none remembered.  `roomWidth`
// and `roomHeight` are the usable screen less the window manager's frame.
StartSize ChooseStartSize(int desktopWidth, int desktopHeight, int zoom, int rememberedWidth,
                          int rememberedHeight, int roomWidth, int roomHeight);

}  // namespace pm::display
