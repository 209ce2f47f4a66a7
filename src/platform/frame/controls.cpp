// The frame controls a frame makes for its creation flags.
#include <utility>
#include "frame.h"
#include "pm_sys.h"
#include "window/class_state.h"
#include "window/internal.h"

namespace pm::frame {
namespace {

// Why the last frame could not make its controls, until it is taken.
struct CreateError {
    USHORT code = 0;
};

USHORT& LastCreateError() { return win::DesktopState<CreateError>::Get().code; }

HWND Control(HWND frame, PCSZ cls, PCSZ text, ULONG style, USHORT id) {
    return WinCreateWindow(frame, cls, text, style | WS_VISIBLE, 0, 0, 0, 0, frame, HWND_TOP, id, nullptr,
                           nullptr);
}

bool Fail(USHORT error) {
    LastCreateError() = error;
    return false;
}

// The system menu offers only what the frame can do: Size with a sizing
// border, Minimize and Maximize with their buttons, Restore with either.
void TrimSystemMenu(HWND sysMenu, const FrameState& state) {
    const ULONG flags = state.createFlags;
    const struct {
        USHORT command;
        bool offered;
    } items[] = {
        {SC_SIZE, state.border == Border::Sizing},
        {SC_MINIMIZE, (flags & FCF_MINBUTTON) != 0},
        {SC_MAXIMIZE, (flags & FCF_MAXBUTTON) != 0},
        {SC_RESTORE, (flags & FCF_MINMAX) != 0},
    };
    for (const auto& item : items)
        if (!item.offered) WinSendMsg(sysMenu, MM_DELETEITEM, MPFROM2SHORT(item.command, TRUE), MPVOID);
}

}  // namespace

USHORT TakeCreateError() { return std::exchange(LastCreateError(), USHORT{0}); }

bool MakeControls(HWND frame, FrameState& state, HMODULE hmod, USHORT id) {
    const ULONG flags = state.createFlags;
    if (flags & FCF_TITLEBAR) Control(frame, WC_TITLEBAR, TitleOf(frame).c_str(), 0, FID_TITLEBAR);
    if (flags & FCF_SYSMENU) TrimSystemMenu(pm::menu::CreateSystemMenu(frame), state);
    if (flags & FCF_MINMAX) Control(frame, WC_MINMAX, "", 0, FID_MINMAX);
    // A program asking for its menu or keys cannot work without them; an
    // icon it can do without (a plain one stands in when minimised).
    if ((flags & FCF_MENU) && !WinLoadMenu(frame, hmod, id)) return Fail(PMERR_RESOURCE_NOT_FOUND);
    if (flags & FCF_ACCELTABLE) {
        state.accelTable = WinLoadAccelTable(0, hmod, id);
        if (!state.accelTable) return Fail(PMERR_RESOURCE_NOT_FOUND);
        WinSetAccelTable(0, state.accelTable, frame);
    }
    if ((flags & FCF_ICON) && DosGetResource(hmod, RT_POINTER, id, &state.iconSegment) != NO_ERROR)
        state.iconSegment = 0;
    if (flags & FCF_VERTSCROLL) Control(frame, WC_SCROLLBAR, "", SBS_VERT, FID_VERTSCROLL);
    if (flags & FCF_HORZSCROLL) Control(frame, WC_SCROLLBAR, "", SBS_HORZ, FID_HORZSCROLL);
    return true;
}

}  // namespace pm::frame
