// A headless desktop of the test program's own (profile, session, trace
// and an empty input script in a scratch folder), with recording client
// classes and the resources the frames load.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "pm.h"

namespace frametest {

inline constexpr const char* kClient = "FrameTestClient";          // no class styles
inline constexpr const char* kMoveClient = "FrameTestMoveClient";  // CS_MOVENOTIFY
inline constexpr USHORT kResources = 1;  // menu, accelerator table and icon id

// Sets the environment up and initialises the desktop once per process.
HAB Hab();
const std::string& Scratch();

// A message a recording client received.
struct Received {
    HWND hwnd;
    USHORT msg;
    ULONG mp1, mp2;
    SWP swp;  // the record WM_ADJUSTWINDOWPOS pointed at
};
std::vector<Received>& Log();
// The messages of one kind a window received, in order.
std::vector<Received> ReceivedBy(HWND hwnd, USHORT msg);
// What a recording client answers to a message it was passed.
MRESULT Answer(USHORT msg);

// Dispatches what is queued (posted messages, paints); returns the messages
// taken.
std::vector<QMSG> Pump();

HWND StdWindow(ULONG flags, HWND* client, const char* clientClass = kClient, ULONG style = 0);
SWP PosOf(HWND hwnd);

// Lines of the trace file that start with `prefix`.
std::vector<std::string> TraceLines(const std::string& prefix);

// Runs this test program again for one test, with more environment, and
// returns its exit code.  The child sees FRAME_TEST_CHILD set.
bool InChild();
int RunInChild(const std::string& test, const std::map<std::string, std::string>& env);

}  // namespace frametest
