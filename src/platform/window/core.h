// How the files of the window core call one another.
#pragma once
#include <string>
#include "input/event.h"
#include "settings/settings.h"
#include "state.h"

namespace pm::win {

// messages.cpp
MRESULT Send(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2);  // untraced
void Post(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, bool input);
void SendToFrames(USHORT msg, MPARAM mp1, MPARAM mp2);  // the desktop's frame children

// attributes.cpp
void SetVisibility(HWND hwnd, bool show);

// queue.cpp
bool TakeMessage(PQMSG q, HWND filter, USHORT first, USHORT last, bool remove, bool keepQuit);

// update.cpp
// Adds `area` (window coordinates) to the update rectangle of the window,
// its children and what is painted over it.
void Invalidate(HWND hwnd, const gfx::Rect& area);
void InvalidateEverything();
void Validate(HWND hwnd, const gfx::Rect& area);
HWND NextToPaint(HWND filter);  // 0 when nothing waits for WM_PAINT
void PaintNow(HWND hwnd);       // WM_PAINT to it and its children that need it

// surfaces.cpp
void AttachSurface(Window& w);  // when it becomes top-level
void ResizeSurface(Window& w);  // after its size changed
// Areas of the screen (screen pixels) to compose again: windows came, went
// or moved there.  What is drawn on a top-level surface needs no mark.
void MarkScreenDirty(const gfx::Rect& area);
void MarkScreenDirty();                // all of it
void MarkWindowArea(const Window& w);  // where the window is now
// The screen with every change composed in.
const gfx::Surface& ComposedScreen();
// The screen a row at a time, as composition makes it, straight from the
// windows' surfaces as they stand when it is made: a screenshot holds no
// screen surface.
class ScreenRows {
public:
    ScreenRows();
    int Width() const { return bounds_.x1; }
    int Height() const { return bounds_.y1; }
    void Row(int y, gfx::Rgb* out) const;  // y from the bottom; Width() pixels

private:
    struct Layer {
        const gfx::Surface* surface;
        gfx::Rect on;  // what of it shows, in screen pixels
        int x, y;      // its lower-left corner on the screen
    };
    gfx::Rect bounds_;
    std::vector<gfx::Rgb> background_;  // one row of the desktop's colour
    std::vector<Layer> layers_;         // bottom first
};
// The areas composed since the last call: what the host has not shown yet.
std::vector<gfx::Rect> TakeUnpresented();

// host.cpp
// Shows what changed in the host's window, opening it first when something
// has become visible and the desktop runs in a window.
void PresentScreen();
// The window manager asked the desktop's window to close.
void HostClose();
// Asks the host for typed text (its input method) only while an entry
// field has the focus: called as the focus moves and before each present.
void FollowTextInput();
// The host window gained or lost the keyboard focus.
void HostFocus(bool focused);
// Keeps the size the host window has now for the program's next run.
void RememberHostSize();

// pointers.cpp
void ShowPointerOnHost();  // the pointer set last, on the host's window

// focus.cpp
void Activate(HWND topLevel, HWND focusTarget);
// A minimised window stays active with the focus on itself, so that its
// accelerators and keys still work; shown again, it gives the focus back
// where it was.
void KeepKeyboardWhileMinimized(HWND topLevel);
void GiveBackFocusAfterMinimized(HWND topLevel);
// The window a press on `topLevel` activates: the minimised window whose
// icon it is (a top-level window it owns), else itself.
HWND ActivatedBy(HWND topLevel);
void ForgetWindow(HWND hwnd);     // a window goes: focus, activation, capture
void DropStaleReferences();       // after windows were erased
void ActivateAnother(HWND gone);  // the active window went away or hid
bool Activatable(HWND topLevel);

// timers.cpp
bool TakeTimer(PQMSG q, HWND filter, bool remove);
void RemoveTimers(HWND hwnd);
long MsUntilNextTimer();  // -1 when no timer runs
void AdvanceTime(ULONG ms);

// input.cpp
void HandleInput(const input::Event& e);
// Translates a keyboard or mouse message as it is taken; false to drop it.
bool TranslateInput(PQMSG q);

// hittest.cpp
struct PointerHit {
    HWND hwnd = 0;             // 0 off the desktop
    SHORT answer = HT_NORMAL;  // its WM_HITTEST answer
};
// The window that takes the pointer at `at` (desktop coordinates).
PointerHit HitTest(POINTL at);
// True when `w` is visible and the point (in its parent's coordinates) lies in it.
bool ShowsPoint(const Window& w, LONG x, LONG y);

// wait.cpp
void WaitForInput();
void OnSettingsChange(const settings::Changes& changes, bool local);
void LoadScript(const std::string& path);

// ps.cpp
// Those of the window and every window inside it: their canvases refer to
// a surface the window is leaving.
void DropPresentationSpaces(HWND hwnd);

// names.cpp
bool TracedMessage(USHORT msg);
std::string MessageName(USHORT msg);
// Traces, once per class and message, a control message no procedure answered.
struct Window;
void NoteUnanswered(const Window& w, USHORT msg);
std::string RectText(const RECTL* r);
std::string HpsText(HPS hps);
std::string UnsignedText(MPARAM mp);
// A message parameter: a string it points to in quotes, another pointer as
// `ptr` (an address would differ between runs), a number otherwise.
std::string ParamText(USHORT msg, int which, MPARAM mp);

}  // namespace pm::win
