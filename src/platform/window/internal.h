// What the stand-in's window core offers its menus, dialogs and controls
// beyond the public API, and what they offer it.
#pragma once
#include <cstddef>
#include "gfx/canvas.h"
#include "pm_win.h"

namespace pm::win {

// The canvas of a presentation space from WinBeginPaint or WinGetPS; drawing
// through it honours the presentation space's clip.
gfx::Canvas* CanvasOf(HPS hps);

// As WinGetMsg for a modal loop (dialog, message box, menu): a posted
// WM_QUIT is left in the queue for the program's own loop.  Input script
// events are handed over here too.
BOOL ModalGetMsg(HAB hab, PQMSG pqmsg);

// Marks a window procedure as the stand-in's own: what it does is not
// traced, while any other procedure is program code and is.
void OwnProcedure(PFNWP proc);

// Calls the help hook of the program's queue, if one is set.
BOOL CallHelpHook(SHORT mode, SHORT topic, SHORT subtopic);

// As WinWindowFromID for the stand-in's own lookups of controls that may be
// missing: a miss (or a parent that is gone) sets no error, so the program's
// last error stays its own.
HWND ChildFromId(HWND parent, USHORT id);

// WinCreateStdWindow made a frame.  The first one is the process's main
// frame: the desktop's window is titled after it and shows the icon of its
// FCF_ICON resource (null when it has none).
void NoteStdWindow(HWND frame, const unsigned char* icon, std::size_t iconSize);

// False while the desktop's window on the host lacks the keyboard focus:
// the active frame is then drawn as an inactive one.
bool HostFocused();

}  // namespace pm::win

namespace pm::frame {
// The icon that stands for a minimised frame, 0 when it has none shown:
// its system menu opens there.
HWND IconWindowOf(HWND frame);
// The host window gained or lost the keyboard: `frame`'s title bar, border
// and icon are drawn again in the colours that follow.
void RedrawActivation(HWND frame);
}  // namespace pm::frame

namespace pm::menu {
HWND CreateSystemMenu(HWND frame);  // the FID_SYSMENU control of a frame
}  // namespace pm::menu

namespace pm::scrollbar {
// Posted as input to the scroll bar of the window under the pointer when
// the mouse wheel turns: mp1 the notches, > 0 towards the first position.
inline constexpr USHORT kWheelMessage = 0x01AF;
}  // namespace pm::scrollbar
