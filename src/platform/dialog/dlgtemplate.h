// An RT_DIALOG resource read into a tree of window descriptions.  The
// bytes come from a resource or a caller, so every length is checked.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <vector>
#include "pm_types.h"

namespace pm::dialog {

struct WindowTemplate {
    std::string className;  // "#1" for WC_FRAME, "#3" for WC_BUTTON ...
    std::string text;
    ULONG style = 0;
    SHORT id = 0;
    SHORT x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    ULONG createFlags = 0;
    USHORT codePage = 0;
    std::vector<WindowTemplate> children;
};

// The dialog of the resource bytes, or nothing when they are truncated or
// nest too deep.  Bytes after the dialog are padding and ignored.
std::optional<WindowTemplate> ParseDialogTemplate(const unsigned char* data, std::size_t size);

}  // namespace pm::dialog
