// Drawing in one window's coordinates (origin at its lower-left corner),
// clipped to what the window may paint.  Presentation spaces and the
// stand-in's controls draw through it.
#pragma once
#include <cstddef>
#include "font.h"
#include "pm_types.h"

namespace pm::gfx {

class Canvas {
public:
    // `originX/Y`: the window's lower-left corner on the screen; `clip`:
    // screen pixels that may be painted.
    Canvas(Surface& surface, int originX, int originY, const Rect& clip);

    Surface& Target() { return surface_; }
    const Rect& Clip() const { return clip_; }
    void SetClip(const Rect& screenClip) { clip_ = screenClip; }
    int OriginX() const { return originX_; }
    int OriginY() const { return originY_; }
    Rect ToScreen(const RECTL& r) const;  // window rectangle to screen pixels

    void Fill(const RECTL& r, Rgb c);
    void Frame(const RECTL& r, Rgb c, int thickness = 1);  // inside the rectangle
    // Every other pixel of the rectangle's edge: the mark of the control
    // that has the keyboard focus.
    void DottedFrame(const RECTL& r, Rgb c);
    // A raised (light top-left, dark bottom-right) or sunken edge.
    void Bevel(const RECTL& r, Rgb topLeft, Rgb bottomRight, int thickness = 1);
    void HLine(int x0, int x1, int y, Rgb c);  // x0 <= x < x1
    void VLine(int x, int y0, int y1, Rgb c);  // y0 <= y < y1

    // Text at a baseline; returns the x after the text.
    int Text(int x, int baselineY, const char* s, std::size_t n, Rgb c);
    static int TextWidth(const char* s, std::size_t n);
    // Text whose "~" marks the next character as the mnemonic: the "~" is
    // not drawn and the character is underlined.  "~~" draws one "~".
    int MnemonicText(int x, int baselineY, const char* s, std::size_t n, Rgb c);
    static int MnemonicTextWidth(const char* s, std::size_t n);

    // A two-colour icon in the RT_POINTER resource format, lower-left at (x, y):
    // AND 0 / XOR 0 black, AND 0 / XOR 1 white, AND 1 / XOR 0 transparent,
    // AND 1 / XOR 1 inverted.
    void Icon(int x, int y, const unsigned char* resource, std::size_t size);

    // Moves the pixels inside `r` by (dx, dy) within the clip.
    void Scroll(const RECTL& r, int dx, int dy);

private:
    Surface& surface_;
    int originX_, originY_;
    Rect clip_;
};

}  // namespace pm::gfx
