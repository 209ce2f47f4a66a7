// What the frame tests share on the shared desk: recording client classes
// and the resources the frames load.
#pragma once
#include <string>

#include "pm.h"
#include "support/desk.h"
#include "support/recorder.h"
#include "support/trace.h"

namespace frametest {

inline constexpr const char* kClient = "FrameTestClient";          // no class styles
inline constexpr const char* kMoveClient = "FrameTestMoveClient";  // CS_MOVENOTIFY
inline constexpr USHORT kResources = 1;                            // menu, accelerator table and icon id

// The desk's anchor block, with the resources and client classes in place.
HAB Hab();

// What a recording client answers to a message it was passed.
MRESULT Answer(USHORT msg);

HWND StdWindow(ULONG flags, HWND* client, const char* clientClass = kClient, ULONG style = 0);
// The program's main-window flags (0xC43F) but placed by the test instead
// of the shell.
inline constexpr ULONG kPlacedFrameFlags = 0xC43F & ~static_cast<ULONG>(FCF_SHELLPOSITION);
// A frame of those flags shown at x, y, cx, cy, and activated with `activate`.
HWND PlacedFrame(HWND* client, LONG x, LONG y, LONG cx, LONG cy, bool activate = false);
SWP PosOf(HWND hwnd);
// The icon that stands for a minimised frame, 0 for none.
HWND IconOf(HWND frame);

// Real desktop input, as the display delivers it, each followed by a pump:
// a key pressed and released, the pointer moved, button 1 pressed and
// released at a desktop point.
void Key(USHORT vk, UCHAR ch, bool ctrl = false, bool alt = false);
void PointerTo(int x, int y);
void Click(int x, int y);

}  // namespace frametest
