// Ending the program from outside its own code: SIGINT, SIGTERM and SIGHUP,
// or the display going away.  Nothing is done where the request arrives; it
// is only noted.  The program finds out where it waits for input: WinGetMsg
// answers FALSE, modal loops end, and PmQueryEndRequest says why, so a save
// under way always completes or rolls back first.
#pragma once
#include <string>

namespace pm::ending {

// Catches SIGINT, SIGTERM and SIGHUP (a second one of them ends the process
// at once, the default way) and ignores SIGXFSZ, so that a file-size limit
// makes a write fail with EFBIG instead of killing the process.  Once per
// process; later calls do nothing.
void CatchSignals();

// Ignores SIGXFSZ only: for tools that write files but run no message loop.
void IgnoreFileSizeSignal();

// Asks the program to end: `reason` is a short phrase ("the display :3 was
// lost"), `exitCode` what the process should end with.  The first request
// wins.  For the stand-in's own code, never a signal handler.
void Raise(int exitCode, const std::string& reason);

// True once a signal or Raise asked for the end.  Cheap.
bool Pending();

struct Request {
    int exitCode = 0;
    std::string reason;  // "ended by SIGTERM", or what Raise was given
};
// The request; exitCode 0 and an empty reason when there is none.
Request Current();

// A descriptor that becomes readable when an end is asked for, so that a
// wait for input can poll it along with its other sources.
int WakeFd();

}  // namespace pm::ending
