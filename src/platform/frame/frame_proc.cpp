// The WC_FRAME window procedure: the messages a frame handles itself and
// those it hands to its client.
#include "frame.h"
#include "pm_sys.h"

namespace pm::frame {
namespace {

// Looked up afresh on each call, and 0 when the frame has no child with the id FID_CLIENT, as with
// a dialog.
HWND Client(HWND frame) { return win::ChildFromId(frame, FID_CLIENT); }

// Asked only for messages FrameProc has no case of its own for. Everything from WM_USER up is
// defined by the program, so the client gets it; a system message that is not listed stays with
// the frame.
bool PassedToClient(USHORT msg) {
    switch (msg) {
        case WM_COMMAND:
        case WM_INITMENU:
        case WM_MENUSELECT:
        case WM_MENUEND:
        case WM_CONTROL:
        case WM_HELP:
        case WM_SYSCOLORCHANGE:
        case WM_VSCROLL:
        case WM_HSCROLL: return true;
        default: return msg >= WM_USER;
    }
}

// The message is sent, not posted, so the client's answer becomes the frame's answer.
MRESULT ToClientOrDefault(HWND frame, USHORT msg, MPARAM mp1, MPARAM mp2) {
    HWND client = Client(frame);
    return client ? WinSendMsg(client, msg, mp1, mp2) : WinDefWindowProc(frame, msg, mp1, mp2);
}

// Serves both WM_DESTROY and a Create that failed half way, so each resource is tested before it
// is released. Dropping the record comes last because `state` refers to it; the caller must not
// use `state` afterwards.
void Destroy(HWND frame, FrameState& state) {
    HideIcon(state);
    if (state.iconSegment) DosFreeSeg(state.iconSegment);
    if (state.accelTable) {
        // The table is detached before it is destroyed, but only while it is still the frame's
        // current one. A table the program has set in its place is left alone.
        if (WinQueryAccelTable(0, frame) == state.accelTable) WinSetAccelTable(0, 0, frame);
        WinDestroyAccelTable(state.accelTable);
    }
    Frames::Drop(frame);
}

// Answers WM_CREATE, where a nonzero result stops the creation. Without FRAMECDATA the flags,
// module and id stay 0, and the border comes from the window style alone.
MRESULT Create(HWND frame, MPARAM mp1) {
    const auto* data = static_cast<const FRAMECDATA*>(PVOIDFROMMP(mp1));
    FrameState* made = Frames::Make(frame);
    if (!made) return MRFROMSHORT(TRUE);
    FrameState& state = *made;
    HMODULE hmod = 0;
    USHORT id = 0;
    if (data) {
        state.createFlags = data->flCreateFlags;
        hmod = data->hmodResources;
        id = data->idResources;
    }
    // BorderChanged and MaximizedGeometry go by this stored kind, not by the style bits.
    state.border = BorderOf(state.createFlags, WinQueryWindowULong(frame, QWL_STYLE));
    if (!MakeControls(frame, state, hmod, id)) {
        // With the record gone, FrameProc gives any later message to the default procedure, so a
        // WM_DESTROY that follows does not release things twice.
        Destroy(frame, state);
        return MRFROMSHORT(TRUE);  // the window core destroys the frame
    }
    return 0;
}

// Minimise, maximise and restore only choose a flag here and share the WinSetWindowPos at the end;
// AdjustPosition does the real work when WM_ADJUSTWINDOWPOS arrives. The other commands are
// finished within their case.
MRESULT SysCommand(HWND frame, FrameState& state, MPARAM mp1, MPARAM mp2) {
    USHORT fs = 0;
    switch (SHORT1FROMMP(mp1)) {
        case SC_MOVE:
        case SC_SIZE: StartTracking(frame, state, SHORT1FROMMP(mp1)); return 0;
        case SC_CLOSE: {
            // A frame without a client (a dialog) closes itself, through any
            // subclass procedure it has.
            HWND client = Client(frame);
            WinSendMsg(client ? client : frame, WM_CLOSE, 0, 0);
            return 0;
        }
        case SC_MINIMIZE: fs = SWP_MINIMIZE; break;
        case SC_MAXIMIZE: fs = SWP_MAXIMIZE; break;
        case SC_RESTORE: fs = SWP_RESTORE; break;
        case SC_SYSMENU: {
            HWND sys = win::ChildFromId(frame, FID_SYSMENU);
            if (sys) WinSendMsg(sys, MM_STARTMENUMODE, MPFROMSHORT(TRUE), MPFROMSHORT(FALSE));
            return 0;
        }
        case SC_APPMENU: {
            HWND menu = win::ChildFromId(frame, FID_MENU);
            if (menu) WinSendMsg(menu, MM_STARTMENUMODE, MPFROMSHORT(FALSE), MPFROMSHORT(FALSE));
            return 0;
        }
        default: return WinDefWindowProc(frame, WM_SYSCOMMAND, mp1, mp2);
    }
    // The zeros are no real place or size: `fs` has neither SWP_MOVE nor SWP_SIZE until
    // AdjustPosition fills in the geometry and adds them.
    WinSetWindowPos(frame, HWND_TOP, 0, 0, 0, 0, fs);
    return 0;
}

// WinSetWindowText on the frame: the title bar shows the new title.
MRESULT SetWindowParams(HWND frame, FrameState& state, MPARAM mp1, MPARAM mp2) {
    // The default procedure goes first so that the title bar and the icon's label are built from
    // the new text.
    MRESULT result = WinDefWindowProc(frame, WM_SETWINDOWPARAMS, mp1, mp2);
    if (HWND bar = win::ChildFromId(frame, FID_TITLEBAR)) WinSetWindowText(bar, TitleOf(frame).c_str());
    RetitleIcon(frame, state);
    return result;
}

// Only a sizing border is measured by the two system values that lead here. If it grows from 4 to
// 6 in a parent 640 wide, a maximised frame goes from x -4 and width 648 to x -6 and width 652.
void BorderChanged(HWND frame, FrameState& state) {
    if (state.border != Border::Sizing) return;
    if (WinQueryWindowULong(frame, QWL_STYLE) & WS_MAXIMIZED) {
        // Keep the border just outside the screen.
        const Geometry g = MaximizedGeometry(frame, state);
        // The geometry is already final, so SWP_NOADJUST keeps it from going through
        // WM_ADJUSTWINDOWPOS again.
        WinSetWindowPos(frame, 0, g.x, g.y, g.cx, g.cy, SWP_MOVE | SWP_SIZE | SWP_NOADJUST);
    }
    // Needed for a frame that is not maximised too: its size stays the same, but the room inside
    // the border does not.
    LayoutFrame(frame, state);
    WinInvalidateRect(frame, nullptr, TRUE);
}

// WM_CHAR that reaches the frame: its own keys, else the client when the
// frame itself has the focus.  A key that came up from the client or a
// control goes on to the frame's owner, never back down.
MRESULT Char(HWND frame, FrameState& state, MPARAM mp1, MPARAM mp2) {
    // A move or size in progress has first claim on keys, before menu keys and the client.
    if (TrackKey(frame, state, mp1, mp2)) return MRFROMSHORT(TRUE);
    MRESULT result = 0;
    // FrameKey writes `result` only when it returns true.
    if (FrameKey(frame, mp1, mp2, &result)) return result;
    HWND client = Client(frame);
    if (client && WinQueryFocus(HWND_DESKTOP, FALSE) == frame) return WinSendMsg(client, WM_CHAR, mp1, mp2);
    return WinDefWindowProc(frame, WM_CHAR, mp1, mp2);
}

}  // namespace

// `active` stays set while the host window lacks the focus, so drawing code must ask here and not
// read the flag itself.
bool DrawnActive(const FrameState& state) { return state.active && win::HostFocused(); }

void RedrawActivation(HWND frame) {
    const FrameState* state = Frames::Find(frame);
    if (!state) return;
    InvalidateBorder(frame, *state);
    if (HWND bar = win::ChildFromId(frame, FID_TITLEBAR)) WinInvalidateRect(bar, nullptr, FALSE);
    if (state->iconWindow) WinInvalidateRect(state->iconWindow, nullptr, FALSE);  // its label's colours
}

// WM_CREATE comes before the lookup because Create is what makes the record. A case that returns
// has answered the message; one that breaks goes on to the default procedure.
MRESULT EXPENTRY FrameProc(HWND frame, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_CREATE) return Create(frame, mp1);
    FrameState* state = Frames::Find(frame);
    if (!state) return WinDefWindowProc(frame, msg, mp1, mp2);
    switch (msg) {
        // `state` dangles once Destroy returns, so this case may only pass on the message.
        case WM_DESTROY: Destroy(frame, *state); return WinDefWindowProc(frame, msg, mp1, mp2);
        case WM_SIZE:
            LayoutFrame(frame, *state);
            InvalidateBorder(frame, *state);
            return 0;
        case WM_PAINT: PaintFrame(frame, *state); return 0;
        case WM_SHOW:
            // What was laid out while the frame was hidden has not been
            // painted yet.
            if (SHORT1FROMMP(mp1)) WinInvalidateRect(frame, nullptr, TRUE);
            return 0;
        case WM_ACTIVATE:
            state->active = SHORT1FROMMP(mp1) != 0;
            RedrawActivation(frame);
            return WinDefWindowProc(frame, msg, mp1, mp2);
        case WM_ADJUSTWINDOWPOS:
            // The SWP is changed in place, and AdjustPosition itself shows it to the client, so
            // the message is not forwarded here.
            AdjustPosition(frame, *state, static_cast<SWP*>(PVOIDFROMMP(mp1)), Client(frame));
            return 0;
        case WM_SYSCOMMAND: return SysCommand(frame, *state, mp1, mp2);
        case WM_SETWINDOWPARAMS: return SetWindowParams(frame, *state, mp1, mp2);
        case WM_SYSVALUECHANGED: {
            const USHORT index = SHORT1FROMMP(mp1);
            if (index == SV_CXSIZEBORDER || index == SV_CYSIZEBORDER) BorderChanged(frame, *state);
            return 0;
        }
        // SysCommand sends WM_CLOSE straight to a client if there is one, so this case sees the
        // closes sent to the frame itself.
        case WM_CLOSE: return ToClientOrDefault(frame, msg, mp1, mp2);
        case WM_INITMENU:
            // The client may change the system menu further.
            if (SHORT1FROMMP(mp1) == SC_SYSMENU) InitSystemMenu(frame, HWNDFROMMP(mp2));
            return ToClientOrDefault(frame, msg, mp1, mp2);
        case WM_CHAR: return Char(frame, *state, mp1, mp2);
        case WM_SETFOCUS:
            // A zero here means the focus is being lost, not gained.
            if (!SHORT1FROMMP(mp2)) TrackingLostFocus(frame, *state);
            break;
        case WM_BUTTON1DBLCLK:  // a quick click ends the tracking all the same
            if (EndTrackingByPointer(frame, *state)) return MRFROMSHORT(TRUE);
            break;
        case WM_BUTTON1DOWN:
            // Tested before StartSizing, so that a click which ends a move or size from the system
            // menu does not also begin a drag on the border.
            if (EndTrackingByPointer(frame, *state)) return MRFROMSHORT(TRUE);
            if (StartSizing(frame, *state, MousePoint(mp1))) return MRFROMSHORT(TRUE);
            break;
        case WM_MOUSEMOVE:
            if (TrackPointer(frame, *state, MousePoint(mp1))) return MRFROMSHORT(TRUE);
            if (TrackSizing(frame, *state, MousePoint(mp1))) return MRFROMSHORT(TRUE);
            break;
        case WM_BUTTON1UP:
            if (EndSizing(*state)) return MRFROMSHORT(TRUE);
            break;
        default:
            if (PassedToClient(msg)) return ToClientOrDefault(frame, msg, mp1, mp2);
            break;
    }
    return WinDefWindowProc(frame, msg, mp1, mp2);
}

}  // namespace pm::frame
