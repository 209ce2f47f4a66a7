// The window core's own state: the desktop in its parts (window tree, queue
// and timers, compositor, host, input), and the helpers that walk the tree.
#pragma once
#include <chrono>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>
#include "class_state.h"
#include "class_table.h"
#include "display/backend.h"
#include "gfx/surface.h"
#include "input/script.h"
#include "pm_win.h"
#include "ps.h"

namespace pm::win {

// The one anchor block and queue of the one thread.
constexpr HAB kHab = 1;
constexpr HMQ kHmq = 1;

struct WindowClass {
    PFNWP proc = nullptr;
    ULONG style = 0;
    USHORT cbWindowData = 0;
};

struct Window {
    HWND handle = 0;
    std::string className;
    PFNWP proc = nullptr;
    ULONG style = 0;
    ULONG classStyle = 0;
    USHORT id = 0;
    std::string text;
    HWND parent = 0;
    HWND owner = 0;
    int x = 0, y = 0, cx = 0, cy = 0;       // relative to the parent
    std::vector<HWND> children;             // z-order, topmost first
    std::vector<unsigned char> words;       // the class's cbWindowData bytes
    void* user = nullptr;                   // QWL_USER
    gfx::Rect update;                       // window coordinates; empty when valid
    std::unique_ptr<gfx::Surface> surface;  // top-level windows only
    HWND lastFocus = 0;                     // top-level: focus to give back on activation
    bool destroying = false;
    // What the stand-in's own classes keep for the window (class_state.h).
    std::vector<std::pair<StateKind, std::unique_ptr<ClassState>>> classStates;
};

struct Timer {
    HWND hwnd = 0;
    USHORT id = 0;
    ULONG interval = 0;
    ULONG due = 0;
};

struct Posted {
    QMSG msg{};
    bool input = false;  // came from the keyboard or mouse: translated when taken
};

struct Click {
    HWND hwnd = 0;
    int button = 0;
    ULONG time = 0;
    int x = 0, y = 0;
    bool armed = false;  // the next press may make a double click
};

// The desktop's parts, each read and reset with it.

// The windows and their classes.
struct WindowTree {
    std::map<HWND, std::unique_ptr<Window>> windows;
    std::map<std::string, WindowClass> classes;
    std::set<PFNWP> standInProcs;  // the stand-in's own window procedures
    std::vector<SWCNTRL> switchList;
};

// The one message queue, its timers and hooks, and the desktop's clock.
struct QueueAndTimers {
    bool created = false;
    std::deque<Posted> posted;
    std::vector<Timer> timers;
    std::vector<PFNHELPHOOK> helpHooks;  // most recent first
    ULONG scriptTime = 0;                // desktop time under a script: advanced by `wait`
    std::chrono::steady_clock::time_point started;
};

// The screen the top-level surfaces are composed into.
struct Compositor {
    std::unique_ptr<gfx::Surface> screen;  // made when first composed
    std::vector<gfx::Rect> screenChanged;  // to compose again
    std::vector<gfx::Rect> unpresented;    // composed, not yet shown by the host
};

// The host window the desktop is shown in, and what it is told.
struct Host {
    std::unique_ptr<display::Backend> backend;
    bool windowWanted = false;  // PM_DISPLAY=window: the window opens once something shows
    HWND mainFrame = 0;         // the first WinCreateStdWindow frame
    // The main frame's icon resource, made a picture only for a host window:
    // a run that shows nothing never converts it.
    std::vector<unsigned char> programIconResource;
    std::string title;                  // what the host window is titled now
    bool focused = true;                // the host window has the keyboard (always, with none)
    bool textInput = false;             // the host was asked for typed text: an entry field has the focus
    int keptWidth = 0, keptHeight = 0;  // the host window size read from the last run's file; 0: none
};

// The keyboard and mouse: focus, activation, capture, the input script.
struct Input {
    HWND focus = 0, active = 0, capture = 0;
    std::unique_ptr<input::Script> script;
    HPOINTER pointer = 0;
    USHORT loneKey = 0;  // a modifier pressed with nothing after it yet
    Click click;
    int pointerX = 0, pointerY = 0;
};

// The presentation spaces lent by WinBeginPaint and WinGetPS.
struct PresentationSpaces {
    std::map<HPS, std::unique_ptr<PresentationSpace>> spaces;
    HPS next = 1;
};

struct Desktop {
    bool initialised = false;
    WindowTree tree;
    QueueAndTimers queue;
    Compositor compositor;
    Host host;
    Input input;
    PresentationSpaces paint;
    // What the parts above the core keep for the desktop (class_state.h).
    std::vector<std::pair<StateKind, std::unique_ptr<ClassState>>> parts;
};

// The one desktop of this process: its windows, queue, screen and input.
Desktop& TheDesktop();

// The window of a handle (the desktop and the object window included);
// nullptr when there is none.
Window* Find(HWND hwnd);
// As Find, but sets PMERR_INVALID_HWND when there is none.
Window* Checked(HWND hwnd);

bool IsTopLevel(const Window& w);
// The window is `ancestor` or lies inside it.
bool IsWithin(HWND hwnd, HWND ancestor);
HWND TopLevelOf(HWND hwnd);  // the desktop child holding hwnd; 0 for none
// Visible with every ancestor up to the desktop.
bool IsShowing(HWND hwnd);
// Enabled with every ancestor.
bool IsEnabledDeep(HWND hwnd);
// The lower-left corner of a window in screen pixels.
void ScreenOrigin(HWND hwnd, int* x, int* y);
// Its lower-left corner within its top-level window's surface.
void SurfaceOrigin(HWND hwnd, int* x, int* y);
// What of the window can be seen in its top-level surface: its own
// rectangle cut by its ancestors', in surface pixels.
gfx::Rect SurfaceClip(HWND hwnd);
// A window and all its descendants, parents first, siblings bottom to top:
// the order in which they paint.
void PaintOrder(HWND root, std::vector<HWND>* out);
// Whether the window is of a built-in class with that trait (class_table.h).
bool HasTrait(const Window& w, ULONG trait);
HWND ChildWithId(const Window& parent, USHORT id);  // the topmost; 0 for none
// Puts `hwnd` into a z-order list behind `insertBehind`: at the bottom for
// HWND_BOTTOM, on top for HWND_TOP or a window not in the list.
void InsertBehind(std::vector<HWND>& list, HWND hwnd, HWND insertBehind);

ULONG Now();  // desktop time in milliseconds

// Copies `text` into a caller's buffer of `cchMax` > 0 bytes, cut to fit and
// terminated; returns the characters copied.
SHORT CopyOut(const std::string& text, SHORT cchMax, PCH buffer);

gfx::Rect ToRect(const RECTL& r);
RECTL ToRectl(const gfx::Rect& r);

}  // namespace pm::win
