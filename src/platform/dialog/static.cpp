// WC_STATIC: text (left, centred or right, optionally word-wrapped), a
// group box, an icon from an RT_POINTER resource, and the message box's
// system icons.
#include <cstdlib>
#include <string>
#include <vector>
#include "controls.h"
#include "paint.h"
#include "pm_dialog.h"
#include "pm_kernel.h"
#include "sysicons.h"
#include "window/class_state.h"
#include "wrap.h"

namespace pm::dialog {
namespace {

struct StaticState {
    std::vector<unsigned char> icon;  // SS_ICON: the RT_POINTER bytes
};

using States = win::WindowState<StaticState>;

ULONG Kind(HWND hwnd) { return WinQueryWindowULong(hwnd, QWL_STYLE) & 0xFF; }

// "#N": the resource or icon number a static's text names; 0 for none.
USHORT NumberOf(const std::string& text) {
    if (text.size() < 2 || text[0] != '#') return 0;
    char* end = nullptr;
    long n = std::strtol(text.c_str() + 1, &end, 10);
    return (*end || n <= 0 || n > 0xFFFF) ? 0 : static_cast<USHORT>(n);
}

std::vector<unsigned char> LoadIcon(USHORT id) {
    SEL sel = 0;
    if (!id || DosGetResource(0, RT_POINTER, id, &sel) != NO_ERROR) return {};
    ULONG size = 0;
    DosSizeSeg(sel, &size);
    auto* p = static_cast<const unsigned char*>(MAKEP(sel, 0));
    std::vector<unsigned char> bytes(p, p + size);
    DosFreeSeg(sel);
    return bytes;
}

// An icon static takes the icon's own size, keeping its lower-left corner.
void FitToIcon(HWND hwnd, const std::vector<unsigned char>& icon) {
    if (icon.size() < 4) return;
    SHORT cx = static_cast<SHORT>(icon[0] | icon[1] << 8), cy = static_cast<SHORT>(icon[2] | icon[3] << 8);
    WinSetWindowPos(hwnd, 0, 0, 0, cx, cy, SWP_SIZE);
}

void PaintText(HWND hwnd, PaintScope& p) {
    auto& c = p.Canvas();
    const RECTL& r = p.Rect();
    ULONG style = WinQueryWindowULong(hwnd, QWL_STYLE);
    std::string text = WindowText(hwnd);
    gfx::Rgb colour = TextColour(hwnd, SYSCLR_WINDOWSTATICTEXT);
    std::vector<std::string> lines;
    if (style & DT_WORDBREAK) lines = WrapText(text, r.xRight - r.xLeft);
    else lines.push_back(text);
    const int lineHeight = gfx::Font::Desktop().BaselineExt();
    const int block = lineHeight * static_cast<int>(lines.size());
    int top = r.yTop;
    if (style & DT_VCENTER) top = r.yTop - (r.yTop - r.yBottom - block) / 2;
    else if (style & DT_BOTTOM) top = r.yBottom + block;
    for (const auto& line : lines) {
        int w = (style & DT_MNEMONIC) ? gfx::Canvas::MnemonicTextWidth(line.data(), line.size())
                                      : gfx::Canvas::TextWidth(line.data(), line.size());
        int x = r.xLeft;
        if (style & DT_CENTER) x = r.xLeft + (r.xRight - r.xLeft - w) / 2;
        else if (style & DT_RIGHT) x = r.xRight - w;
        if (style & DT_MNEMONIC) c.MnemonicText(x, TopBaseline(top), line.data(), line.size(), colour);
        else c.Text(x, TopBaseline(top), line.data(), line.size(), colour);
        top -= lineHeight;
    }
}

// A frame with its title in a gap of the top line.  Only the lines and the
// title are drawn: the controls inside are siblings, painted on their own.
void PaintGroupBox(HWND hwnd, PaintScope& p) {
    auto& c = p.Canvas();
    const RECTL& r = p.Rect();
    const int lineHeight = gfx::Font::Desktop().BaselineExt();
    const int top = r.yTop - lineHeight / 2;
    const gfx::Rgb dark = SysColour(SYSCLR_BUTTONDARK), light = SysColour(SYSCLR_BUTTONLIGHT);
    // An etched line: dark, with a light one inside and below it.
    c.Frame(RECTL{r.xLeft, r.yBottom + 1, r.xRight - 1, top}, dark);
    c.Frame(RECTL{r.xLeft + 1, r.yBottom, r.xRight, top - 1}, light);
    c.VLine(r.xLeft, r.yBottom + 1, top, dark);
    std::string text = WindowText(hwnd);
    if (text.empty()) return;
    const int x = r.xLeft + 6;
    const int w = gfx::Canvas::MnemonicTextWidth(text.data(), text.size());
    c.Fill(RECTL{x - 2, top - lineHeight / 2, x + w + 2, r.yTop}, SysColour(SYSCLR_DIALOGBACKGROUND));
    const gfx::Rgb ink = TextColour(hwnd, SYSCLR_WINDOWSTATICTEXT);
    c.MnemonicText(x, TopBaseline(r.yTop), text.data(), text.size(), ink);
}

void Paint(HWND hwnd) {
    PaintScope p(hwnd);
    if (!p.Ok()) return;
    if (Kind(hwnd) == SS_GROUPBOX) {
        PaintGroupBox(hwnd, p);
        return;
    }
    p.Canvas().Fill(p.Rect(), SysColour(SYSCLR_DIALOGBACKGROUND));
    switch (Kind(hwnd)) {
        case SS_ICON:
            if (auto* s = States::Find(hwnd); s && !s->icon.empty())
                p.Canvas().Icon(0, 0, s->icon.data(), s->icon.size());
            break;
        case SS_SYSICON: DrawSysIcon(p.Canvas(), 0, 0, NumberOf(WindowText(hwnd))); break;
        case SS_TEXT: PaintText(hwnd, p); break;
        default: break;
    }
}

MRESULT EXPENTRY StaticProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_CREATE: {
            StaticState* s = States::Make(hwnd);
            if (!s) return MRFROMSHORT(TRUE);
            if (Kind(hwnd) == SS_ICON) {
                s->icon = LoadIcon(NumberOf(WindowText(hwnd)));
                FitToIcon(hwnd, s->icon);
            } else if (Kind(hwnd) == SS_SYSICON) {
                WinSetWindowPos(hwnd, 0, 0, 0, kSysIconSize, kSysIconSize, SWP_SIZE);
            }
            return 0;
        }
        case WM_PAINT: Paint(hwnd); return 0;
        case WM_HITTEST:
            // A static takes no input: a click on a label, an icon or a group
            // box goes to the control or dialog below it.
            return MRFROMSHORT(HT_TRANSPARENT);
        case WM_SETWINDOWPARAMS:
        case WM_ENABLE: WinInvalidateRect(hwnd, nullptr, FALSE); break;
        default: break;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

}  // namespace

PFNWP StaticWindowProc() { return StaticProc; }

}  // namespace pm::dialog
