#include "paint.h"
#include <vector>
#include "gfx/font.h"
#include "window/internal.h"

namespace pm::dialog {

PaintScope::PaintScope(HWND hwnd) {
    RECTL update;
    hps_ = WinBeginPaint(hwnd, 0, &update);
    if (hps_) canvas_ = win::CanvasOf(hps_);
    WinQueryWindowRect(hwnd, &rect_);
}

PaintScope::~PaintScope() {
    if (hps_) WinEndPaint(hps_);
}

int TopBaseline(int y1) {
    const auto& font = gfx::Font::Desktop();
    return y1 - font.BaselineExt() + font.Descender();
}

void FocusMark(gfx::Canvas& canvas, const RECTL& r, gfx::Rgb colour) {
    for (LONG x = r.xLeft; x < r.xRight; x += 2) {
        canvas.Fill(RECTL{x, r.yBottom, x + 1, r.yBottom + 1}, colour);
        canvas.Fill(RECTL{x, r.yTop - 1, x + 1, r.yTop}, colour);
    }
    for (LONG y = r.yBottom; y < r.yTop; y += 2) {
        canvas.Fill(RECTL{r.xLeft, y, r.xLeft + 1, y + 1}, colour);
        canvas.Fill(RECTL{r.xRight - 1, y, r.xRight, y + 1}, colour);
    }
}

std::string WindowText(HWND hwnd) {
    SHORT n = WinQueryWindowTextLength(hwnd);
    if (n <= 0) return {};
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
