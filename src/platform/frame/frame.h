// The frame classes' procedures and the pieces of frame behaviour they
// share.
#pragma once
#include <string>
#include "gfx/surface.h"
#include "gfx/sys_colour.h"
#include "layout.h"
#include "state.h"
#include "window/internal.h"

namespace pm::frame {

// Class of the window that stands for a minimised frame on the desktop.
inline constexpr const char* kIconClass = "PM_FRAMEICON";

MRESULT EXPENTRY FrameProc(HWND frame, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY TitleBarProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY MinMaxProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);
MRESULT EXPENTRY IconProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);

// Makes the frame controls that its creation flags ask for; false
// (the reason kept for TakeCreateError) when a resource the frame cannot do
// without is missing.
bool MakeControls(HWND frame, FrameState& state, HMODULE hmod, USHORT id);
// The error that made the last frame creation fail, 0 if none did.
USHORT TakeCreateError();

Parts PartsOf(HWND frame, const FrameState& state);
Layout CurrentLayout(HWND frame, const FrameState& state);
void LayoutFrame(HWND frame, const FrameState& state);

void PaintFrame(HWND frame, const FrameState& state);
// Drawn in the active colours: the active frame while the desktop's host
// window has the keyboard.
bool DrawnActive(const FrameState& state);
void InvalidateBorder(HWND frame, const FrameState& state);

// Carries out SWP_MAXIMIZE, SWP_MINIMIZE and SWP_RESTORE by changing the
// record, after the client has seen it.
void AdjustPosition(HWND frame, FrameState& state, SWP* swp, HWND client);
// The frame's geometry when maximised in its parent.
Geometry MaximizedGeometry(HWND frame, const FrameState& state);

// Sizing border drags; each returns true when it used the message.
bool StartSizing(HWND frame, FrameState& state, POINTL at);
bool TrackSizing(HWND frame, FrameState& state, POINTL at);
bool EndSizing(FrameState& state);
unsigned EdgesAt(const FrameState& state, int cx, int cy, POINTL at);
// `from` with `edges` moved by dx, dy, no smaller than the frame's minimum.
Geometry Resized(HWND frame, const FrameState& state, const Geometry& from, unsigned edges, int dx, int dy);
// Puts the frame at `g` unless it is there already.
void PlaceFrame(HWND frame, const Geometry& g);
// Neither maximised nor minimised: only then may it be moved or sized by hand.
bool IsNormalSize(HWND frame);

// Moving or sizing from the keyboard (the system menu's Move and Size),
// the mouse taking over if it moves; each returns true when it used the
// message.
bool StartTracking(HWND frame, FrameState& state, USHORT command);
bool TrackKey(HWND frame, FrameState& state, MPARAM mp1, MPARAM mp2);
bool TrackPointer(HWND frame, FrameState& state, POINTL at);
bool EndTrackingByPointer(HWND frame, FrameState& state);
void TrackingLostFocus(HWND frame, FrameState& state);
// True while the frame is being moved or sized from the keyboard: its keys
// are the tracking's, even in a dialog.
bool IsTracking(HWND frame);

// The frame's own keys: the action bar and system menu keys.  True when
// the key was used, with the result in `*result`.
bool FrameKey(HWND frame, MPARAM mp1, MPARAM mp2, MRESULT* result);

// Enables the system menu's items for the frame's state (on its WM_INITMENU).
void InitSystemMenu(HWND frame, HWND submenu);

void ShowIcon(HWND frame, FrameState& state);
void HideIcon(FrameState& state);
// The frame's title changed: its icon, if shown, widens or narrows about
// its centre to hold the new label.
void RetitleIcon(HWND frame, FrameState& state);

// A point of `hwnd` in the coordinates of its frame's parent.
POINTL InFrameParent(HWND hwnd, HWND frame, POINTL at);
POINTL MousePoint(MPARAM mp1);
bool Contains(const RECTL& r, POINTL p);
using gfx::SysColour;

// The desktop font's line height and descender.
struct TextMetrics {
    int lineHeight = 0, descender = 0;
};
TextMetrics DesktopText();
// The frame's title; `fit` > 0 cuts it to the characters that fit that
// many pixels.
std::string TitleOf(HWND hwnd, int fit = 0);

}  // namespace pm::frame
