/* What the list calls each screen element, by colour slot. */
#include "panel.h"

// The order is the colour slot order. FillElementList inserts the names in this sequence, so a
// list row's number serves as its slot, and moving a name would label the wrong colour.
static const PCSZ elementNames[COLOUR_COUNT] = {
    "Button highlight",
    "Button face",
    "Button shadow",
    "Default button border",
    "Title bar bottom line",
    "Shadow",
    "Icon text",
    "Dialog background",
    "Selected text",
    "Selection background",
    "Inactive title text background",
    "Active title text background",
    "Inactive title text",
    "Active title text",
    "Output text",
    "Static text",
    "Scroll bar",
    "Desktop background",
    "Active title bar",
    "Inactive title bar",
    "Menu background",
    "Window background",
    "Window frame",
    "Menu text",
    "Window text",
    "Title text",
    "Active border",
    "Inactive border",
    "Application workspace",
    "Help background",
    "Help text",
    "Help highlight",
};

// There is no range check: slot must lie between 0 and COLOUR_COUNT - 1.
PCSZ ElementName(SHORT slot) { return elementNames[slot]; }
