// The system menu's items follow the frame's state as its pull-down opens:
// Restore only from minimised or maximised, Minimize and Maximize not again,
// Move and Size only for a frame at its normal place and size.
#include "frame.h"

namespace pm::frame {
namespace {

void Enable(HWND submenu, USHORT id, bool enabled) {
    WinSendMsg(submenu, MM_SETITEMATTR, MPFROM2SHORT(id, FALSE),
               MPFROM2SHORT(MIA_DISABLED, enabled ? 0 : MIA_DISABLED));
}

}  // namespace

void InitSystemMenu(HWND frame, HWND submenu) {
    const ULONG style = WinQueryWindowULong(frame, QWL_STYLE);
    const bool minimized = style & WS_MINIMIZED, maximized = style & WS_MAXIMIZED;
    const bool normal = !minimized && !maximized;
    Enable(submenu, SC_RESTORE, !normal);
    Enable(submenu, SC_MOVE, normal);
    Enable(submenu, SC_SIZE, normal);
    Enable(submenu, SC_MINIMIZE, !minimized);
    Enable(submenu, SC_MAXIMIZE, !maximized);
}

}  // namespace pm::frame
