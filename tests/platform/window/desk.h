// A headless desktop for the window core's tests: a private session and
// profile, test classes whose procedures record what they receive, and
// ways to run the queue.
#pragma once
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "pm.h"

namespace desk {

// One message as a recording procedure received it.
struct Seen {
    HWND hwnd;
    USHORT msg;
    ULONG mp1, mp2;
    bool posted;  // came through the queue rather than WinSendMsg
    bool operator==(const Seen&) const = default;
};

std::vector<Seen>& Log();
// The messages `hwnd` received, in order, keeping only those in `which`
// (all when empty).
std::vector<USHORT> Received(HWND hwnd, const std::vector<USHORT>& which = {});
std::string Names(const std::vector<USHORT>& msgs);  // "WM_CREATE WM_SIZE"

// A procedure may react to a message instead of the default: return true
// with `result` set to answer it.
using Reaction = std::function<bool(HWND, USHORT, MPARAM, MPARAM, MRESULT* result)>;
void React(Reaction reaction);

// Registers a class of that name whose procedure records and then
// reacts or passes the message to WinDefWindowProc.
void RegisterRecorder(const char* className, ULONG style = 0, USHORT cbWindowData = 0);

// WinDispatchMsg, telling the recorder that the message was posted.
MRESULT Dispatch(QMSG& q);
// Takes and dispatches what the queue holds without waiting; returns the
// number of messages dispatched.
int Drain();
// Runs WinGetMsg and WinDispatchMsg until WM_QUIT.
void RunUntilQuit();

std::string Scratch();                        // this run's scratch folder
std::string WriteFile(const std::string& name, const std::string& text);  // its path
std::vector<std::string> TraceSince(std::size_t mark);  // trace lines after `mark` lines
std::size_t TraceMark();                      // lines in the trace now

// Initialises the desktop and a queue, with the recorder class "Rec".
class DeskTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A top-level window of class Rec, shown.
    HWND TopLevel(SHORT x, SHORT y, SHORT cx, SHORT cy, ULONG style = WS_VISIBLE);
    HWND Child(HWND parent, USHORT id, SHORT x, SHORT y, SHORT cx, SHORT cy,
               ULONG style = WS_VISIBLE);
    HAB hab_ = 0;
    HMQ hmq_ = 0;
};

}  // namespace desk
