// A minimised frame shows as its icon, with its title under it, in a row
// along the bottom of the desktop; a double click restores the frame.
#include <algorithm>
#include <cstring>
#include "../window/internal.h"
#include "frame.h"
#include "pm_sys.h"

namespace pm::frame {
namespace {

constexpr int kCellWidth = 72;
constexpr int kGap = 4;

int CellHeight() {
    return WinQuerySysValue(HWND_DESKTOP, SV_CYICON) + 4 + DesktopText().lineHeight;
}

bool IsIcon(HWND hwnd) {
    char name[16] = {};
    return WinQueryClassName(hwnd, sizeof name, name) > 0 && std::strcmp(name, kIconClass) == 0;
}

// The first place in the row that no other icon in `parent` takes.
SHORT FreeSlotX(HWND parent) {
    std::vector<LONG> taken;
    for (HWND w = WinQueryWindow(parent, QW_TOP, FALSE); w; w = WinQueryWindow(w, QW_NEXT, FALSE))
        if (IsIcon(w)) taken.push_back(PositionOf(w).x);
    for (int slot = 0;; ++slot) {
        const LONG x = kGap + slot * (kCellWidth + kGap);
        if (std::find(taken.begin(), taken.end(), x) == taken.end()) return static_cast<SHORT>(x);
    }
}

// A small frame picture for a frame that has no icon of its own.
void PlainIcon(gfx::Canvas& c, int x, int y, int size) {
    const RECTL outline{x + 2, y + 4, x + size - 2, y + size - 4};
    c.Fill(outline, SysColour(SYSCLR_WINDOW));
    c.Fill({outline.xLeft, outline.yTop - 6, outline.xRight, outline.yTop}, SysColour(SYSCLR_ACTIVETITLE));
    c.Frame(outline, SysColour(SYSCLR_WINDOWFRAME));
}

void Paint(HWND icon) {
    HPS hps = WinBeginPaint(icon, 0, nullptr);
    gfx::Canvas* c = pm::win::CanvasOf(hps);
    HWND frame = WinQueryWindow(icon, QW_OWNER, FALSE);
    const FrameState* state = Frames::Find(frame);
    if (c && state) {
        RECTL r{};
        WinQueryWindowRect(icon, &r);
        c->Fill(r, SysColour(SYSCLR_BACKGROUND));
        const int size = WinQuerySysValue(HWND_DESKTOP, SV_CXICON);
        const int x = (r.xRight - size) / 2, y = r.yTop - WinQuerySysValue(HWND_DESKTOP, SV_CYICON);
        ULONG bytes = 0;
        if (state->iconSegment && DosSizeSeg(state->iconSegment, &bytes) == NO_ERROR)
            c->Icon(x, y, static_cast<const unsigned char*>(MAKEP(state->iconSegment, 0)), bytes);
        else
            PlainIcon(*c, x, y, size);

        const std::string title = TitleOf(frame, r.xRight);
        const int width = gfx::Canvas::TextWidth(title.data(), title.size());
        c->Text((r.xRight - width) / 2, DesktopText().descender, title.data(), title.size(),
                SysColour(SYSCLR_ICONTEXT));
    }
    WinEndPaint(hps);
}

}  // namespace

void ShowIcon(HWND frame, FrameState& state) {
    if (state.iconWindow) return;
    HWND parent = WinQueryWindow(frame, QW_PARENT, FALSE);
    if (!parent) parent = HWND_DESKTOP;
    state.iconWindow = WinCreateWindow(parent, kIconClass, "", WS_VISIBLE, FreeSlotX(parent), kGap,
                                       kCellWidth, static_cast<SHORT>(CellHeight()), frame, HWND_TOP, 0,
                                       nullptr, nullptr);
}

void HideIcon(FrameState& state) {
    if (!state.iconWindow) return;
    HWND icon = state.iconWindow;
    state.iconWindow = 0;
    WinDestroyWindow(icon);
}

MRESULT EXPENTRY IconProc(HWND icon, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_PAINT:
            Paint(icon);
            return 0;
        case WM_BUTTON1DBLCLK:
            // Posted: restoring the frame destroys this window.
            WinPostMsg(WinQueryWindow(icon, QW_OWNER, FALSE), WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE),
                       MPFROM2SHORT(CMDSRC_OTHER, TRUE));
            return MRFROMSHORT(TRUE);
        default:
            return WinDefWindowProc(icon, msg, mp1, mp2);
    }
}

}  // namespace pm::frame
