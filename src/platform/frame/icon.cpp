// A minimised frame shows as its icon, with its whole title centred under
// it, in a row along the bottom of the desktop; a label wider than the icon
// widens its place in the row, and shows in the active title colours while
// the frame is active.  A double click restores the frame; a single click
// opens its system menu, once the time for a second click has passed.
#include <algorithm>
#include <cstring>
#include <vector>
#include "frame.h"
#include "pm_sys.h"
#include "window/internal.h"

namespace pm::frame {
namespace {

constexpr int kCellWidth = 72;  // the narrowest place in the row
constexpr int kGap = 4;
constexpr int kLabelMargin = 2;   // beside the label, within its place
constexpr USHORT kMenuTimer = 1;  // a click waits on it for a second one

int CellHeight() { return WinQuerySysValue(HWND_DESKTOP, SV_CYICON) + 4 + DesktopText().lineHeight; }

bool IsIcon(HWND hwnd) {
    char name[16] = {};
    return WinQueryClassName(hwnd, sizeof name, name) > 0 && std::strcmp(name, kIconClass) == 0;
}

// How wide the icon's place is: the icon cell, or its title and margins.
int CellWidth(HWND frame) {
    const std::string title = TitleOf(frame);
    const int label = gfx::Canvas::TextWidth(title.data(), title.size()) + 2 * kLabelMargin;
    const int screen = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSCREEN)) - 2 * kGap;
    return std::clamp(label, kCellWidth, std::max(screen, kCellWidth));
}

// The leftmost place in the row, `width` wide, that no other icon in
// `parent` overlaps (keeping a gap between them).
SHORT FreeSlotX(HWND parent, int width) {
    std::vector<Geometry> taken;
    for (HWND w = WinQueryWindow(parent, QW_TOP, FALSE); w; w = WinQueryWindow(w, QW_NEXT, FALSE))
        if (IsIcon(w)) taken.push_back(PositionOf(w));
    std::sort(taken.begin(), taken.end(), [](const Geometry& a, const Geometry& b) { return a.x < b.x; });
    int x = kGap;
    for (const Geometry& g : taken) {
        if (x + width + kGap <= g.x) break;
        x = std::max(x, g.x + g.cx + kGap);
    }
    return static_cast<SHORT>(x);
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
        else PlainIcon(*c, x, y, size);

        const std::string title = TitleOf(frame);
        const int width = gfx::Canvas::TextWidth(title.data(), title.size());
        const int left = (r.xRight - width) / 2;
        const bool active = DrawnActive(*state);
        if (active) c->Fill({left, 0, left + width, DesktopText().lineHeight}, SysColour(SYSCLR_ACTIVETITLE));
        c->Text(left, DesktopText().descender, title.data(), title.size(),
                SysColour(active ? SYSCLR_ACTIVETITLETEXT : SYSCLR_ICONTEXT));
    }
    WinEndPaint(hps);
}

}  // namespace

void ShowIcon(HWND frame, FrameState& state) {
    if (state.iconWindow) return;
    HWND parent = WinQueryWindow(frame, QW_PARENT, FALSE);
    if (!parent) parent = HWND_DESKTOP;
    const int width = CellWidth(frame);
    state.iconWindow = WinCreateWindow(parent, kIconClass, "", WS_VISIBLE, FreeSlotX(parent, width), kGap,
                                       static_cast<SHORT>(width), static_cast<SHORT>(CellHeight()), frame,
                                       HWND_TOP, 0, nullptr, nullptr);
}

void RetitleIcon(HWND frame, FrameState& state) {
    if (!state.iconWindow) return;
    const Geometry at = PositionOf(state.iconWindow);
    const int width = CellWidth(frame);
    const int x = std::max(0, at.x + at.cx / 2 - width / 2);
    WinSetWindowPos(state.iconWindow, 0, static_cast<SHORT>(x), at.y, static_cast<SHORT>(width), at.cy,
                    SWP_MOVE | SWP_SIZE);
    WinInvalidateRect(state.iconWindow, nullptr, FALSE);
}

void HideIcon(FrameState& state) {
    if (!state.iconWindow) return;
    HWND icon = state.iconWindow;
    state.iconWindow = 0;
    WinDestroyWindow(icon);
}

HWND IconWindowOf(HWND frame) {
    const FrameState* state = Frames::Find(frame);
    return state ? state->iconWindow : 0;
}

MRESULT EXPENTRY IconProc(HWND icon, USHORT msg, MPARAM mp1, MPARAM mp2) {
    HWND frame = WinQueryWindow(icon, QW_OWNER, FALSE);
    FrameState* state = Frames::Find(frame);
    switch (msg) {
        case WM_PAINT: Paint(icon); return 0;
        case WM_BUTTON1DOWN:
            if (!state) break;
            state->iconPressed = true;
            WinSetCapture(HWND_DESKTOP, icon);
            return MRFROMSHORT(TRUE);
        case WM_BUTTON1UP: {
            if (!state || !state->iconPressed) break;
            state->iconPressed = false;
            WinSetCapture(HWND_DESKTOP, 0);
            // A click (released over the icon): its menu waits until it is
            // not the first of a double click.
            RECTL r{};
            WinQueryWindowRect(icon, &r);
            if (Contains(r, MousePoint(mp1)))
                WinStartTimer(0, icon, kMenuTimer,
                              static_cast<USHORT>(WinQuerySysValue(HWND_DESKTOP, SV_DBLCLKTIME)));
            return MRFROMSHORT(TRUE);
        }
        case WM_TIMER:
            if (SHORT1FROMMP(mp1) != kMenuTimer) break;
            WinStopTimer(0, icon, kMenuTimer);
            WinSendMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_SYSMENU), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
            return 0;
        case WM_BUTTON1DBLCLK:
            WinStopTimer(0, icon, kMenuTimer);
            // Posted: restoring the frame destroys this window.
            WinPostMsg(frame, WM_SYSCOMMAND, MPFROMSHORT(SC_RESTORE), MPFROM2SHORT(CMDSRC_OTHER, TRUE));
            return MRFROMSHORT(TRUE);
        default: break;
    }
    return WinDefWindowProc(icon, msg, mp1, mp2);
}

}  // namespace pm::frame
