// Recording what windows receive, and checking it against a declared
// sequence.  Windows of a recording class log every message with how it
// came (sent, or posted and dispatched by Dispatch/Pump) and whether it
// arrived while a recording procedure was in WinDefWindowProc, then let
// the test's reactions answer it or pass it on to WinDefWindowProc.
//
//   EXPECT_TRUE(support::Follows(support::Recorded().Of(window),
//                                {{WM_CREATE}, {WM_SHOW, sent | hasMp1, TRUE}, {WM_PAINT, posted}}));
//
// prints the first step where the windows did otherwise, and all they got.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pm.h"

namespace support {

struct Seen {
    HWND hwnd = 0;
    USHORT msg = 0;
    ULONG mp1 = 0, mp2 = 0;
    bool posted = false;     // dispatched from the queue by Dispatch or Pump
    bool inDefault = false;  // arrived while a recording procedure was in WinDefWindowProc
    SWP swp{};               // for WM_ADJUSTWINDOWPOS: the record mp1 pointed at
};

class Recording {
public:
    std::vector<Seen> seen;

    Recording Of(HWND hwnd) const;                             // one window's
    Recording Only(const std::vector<USHORT>& msgs) const;     // these messages
    Recording Without(const std::vector<USHORT>& msgs) const;  // all but these
    std::vector<USHORT> Messages() const;
    std::string Names() const;  // "WM_CREATE WM_SIZE"
    bool empty() const { return seen.empty(); }
    std::size_t size() const { return seen.size(); }
    const Seen& operator[](std::size_t i) const { return seen[i]; }
    auto begin() const { return seen.begin(); }
    auto end() const { return seen.end(); }
};

// All that recording windows received since the last ClearRecorded.
const Recording& Recorded();
void ClearRecorded();
// Adds to it what a hook or another procedure of the test saw.
void Record(const Seen& seen);

// A reaction answers a message in place of WinDefWindowProc by returning a
// result; reactions are asked in the order they were added.
using Reaction = std::function<std::optional<MRESULT>(HWND, USHORT, MPARAM, MPARAM)>;
void React(Reaction reaction);
void ClearReactions();

// Registers `className` with the recording procedure.
void RegisterRecordingClass(const char* className, ULONG style = 0, USHORT cbWindowData = 0);

// Records what `hwnd`, a window of any class (a frame, a button, a scroll
// bar), receives from now on, before its own procedure answers it.
void RecordWindow(HWND hwnd);

// WinDispatchMsg, telling the recorder that the message was posted.
MRESULT Dispatch(QMSG& q);
// Dispatches what the queue holds without waiting, up to WM_QUIT, which is
// taken but not dispatched; returns the messages taken.
std::vector<QMSG> Pump();

// How an expected message came, and which of its parameters are checked.
enum StepFlags : unsigned {
    sent = 1u << 0,         // by WinSendMsg or the stand-in itself
    posted = 1u << 1,       // through the queue
    fromDefault = 1u << 2,  // while a window was in WinDefWindowProc
    hasMp1 = 1u << 3,       // mp1 must equal Step::mp1
    hasMp2 = 1u << 4,       // mp2 must equal Step::mp2
    maybe = 1u << 5,        // may be absent
};
struct Step {
    USHORT msg;
    unsigned flags = sent;
    ULONG mp1 = 0, mp2 = 0;
    HWND hwnd = 0;  // when not 0, the window that must receive it
};
// Whether `recording` is exactly `expected`, step by step.  Without sent or
// posted, how the message came is not checked.
testing::AssertionResult Follows(const Recording& recording, const std::vector<Step>& expected);

std::string MessageName(USHORT msg);
std::string Names(const std::vector<USHORT>& msgs);  // "WM_CREATE WM_SIZE"

}  // namespace support
