// Presentation spaces: a window's canvas with the GPI's drawing state.
#pragma once
#include <optional>
#include <vector>
#include "gfx/canvas.h"
#include "pm_gpi.h"
#include "pm_win.h"

namespace pm::win {

struct PresentationSpace {
    PresentationSpace(HWND window, gfx::Canvas c) : hwnd(window), canvas(c) {}
    HWND hwnd;
    gfx::Canvas canvas;
    bool fromGetPS = false;
    LONG colour = CLR_DEFAULT;
    LONG backColour = CLR_DEFAULT;
    POINTL position{0, 0};
    // The logical colour table; an unset entry keeps its default colour.
    std::vector<std::optional<gfx::Rgb>> table;
    bool rgb = false;  // LCOLF_RGB: colours are RGB values themselves
};

PresentationSpace* FindPS(HPS hps);  // nullptr (error set) for an unknown handle

// colours.cpp: the RGB value a colour index stands for in this space.
gfx::Rgb Resolve(const PresentationSpace& ps, LONG colour);

}  // namespace pm::win
