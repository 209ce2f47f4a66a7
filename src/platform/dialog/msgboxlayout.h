// The window layout of a message box: which buttons a style asks for, and
// where the icon, the wrapped text and the buttons go.
#pragma once
#include <string>
#include <vector>
#include "dlgmanager.h"

namespace pm::dialog {

struct MessageButton {
    USHORT id;         // MBID_*
    const char* text;  // "~Yes", "Cancel" ...
};

// The buttons of the style's button group, left to right; empty for an
// unknown group.
std::vector<MessageButton> ButtonsOf(USHORT style);
// The index of the default button (MB_DEFBUTTON2/3 past the last fall
// back to the first).
std::size_t DefaultButtonOf(USHORT style, std::size_t count);

// The whole box, centred on a screen of the given size.
DialogLayout MessageBoxLayout(const std::string& text, const std::string& caption, USHORT style,
                              int screenWidth, int screenHeight);

}  // namespace pm::dialog
