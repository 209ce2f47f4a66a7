/*
 * Wraps the window calls that controls need while painting: a begin/end paint pair tied to a
 * scope, and short queries for text, colour, owner and focus.
 */
#include "paint.h"
#include <vector>
#include "gfx/font.h"
#include "window/internal.h"

namespace pm::dialog {

PaintScope::PaintScope(HWND hwnd) {
    RECTL update;
    hps_ = WinBeginPaint(hwnd, 0, &update);
    // Without a presentation space the canvas stays null, so callers must check Ok() before using
    // Canvas().
    if (hps_) canvas_ = win::CanvasOf(hps_);
    WinQueryWindowRect(hwnd, &rect_);
}

PaintScope::~PaintScope() {
    if (hps_) WinEndPaint(hps_);
}

// With y1 at 100, a line height of 16 and a descender of 4, the baseline is 88.
int TopBaseline(int y1) {
    const auto& font = gfx::Font::Desktop();
    return y1 - font.BaselineExt() + font.Descender();
}

gfx::Rgb TextColour(HWND hwnd, LONG enabled) {
    return SysColour(WinIsWindowEnabled(hwnd) ? enabled : SYSCLR_BUTTONDARK);
}

std::string WindowText(HWND hwnd) {
    SHORT n = WinQueryWindowTextLength(hwnd);
    if (n <= 0) return {};
    // One more byte than the text, for the terminating zero.
    std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
    SHORT got = WinQueryWindowText(hwnd, static_cast<SHORT>(buffer.size()), buffer.data());
    return std::string(buffer.data(), got > 0 ? static_cast<std::size_t>(got) : 0);
}

HWND OwnerOf(HWND hwnd) {
    HWND owner = WinQueryWindow(hwnd, QW_OWNER, FALSE);
    return owner ? owner : WinQueryWindow(hwnd, QW_PARENT, FALSE);
}

bool HasFocus(HWND hwnd) { return WinQueryFocus(HWND_DESKTOP, FALSE) == hwnd; }

}  // namespace pm::dialog
