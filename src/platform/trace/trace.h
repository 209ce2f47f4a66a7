// The call trace (PM_TRACE): one line per traced call, appended and flushed.
#pragma once
#include <cstddef>
#include <string>
#include "pm_types.h"

namespace pm::trace {

// True when a line written now would reach the trace: tracing is on and
// the program, not the stand-in, is running.
bool Enabled();
// Appends `text` and a line end to the trace file and flushes it; nothing
// while the stand-in runs.
void Line(const std::string& text);

// Which side runs on this thread.  The stand-in's own classes and composite
// services call the public functions too; only the program's calls are its
// trace, so the stand-in mutes the trace while it runs and unmutes it while
// program code it calls back (a window procedure, a hook) runs.
bool InStandIn();

class Side {
public:
    Side(const Side&) = delete;
    Side& operator=(const Side&) = delete;

protected:
    explicit Side(bool standIn);
    ~Side();

private:
    bool outer_;
};

struct StandIn : Side {
    StandIn() : Side(true) {}
};

struct Program : Side {
    Program() : Side(false) {}
};

// Runs the body of a composite service, whose own line follows it, as the
// stand-in's work.
template <class Body>
auto AsStandIn(Body&& body) {
    StandIn side;
    return body();
}

// Formatting of arguments the way the trace shows them.
std::string Str(const char* s);                   // "..." with \" \\ \xHH; NULL as NULL
std::string Str(const char* s, std::size_t n);    // the first n bytes
std::string Hwnd(HWND h);                         // HWND_DESKTOP, HWND_TOP, hwnd:N
std::string Rgb(LONG colour);                     // 0xRRGGBB
std::string Hex4(ULONG value);                    // 0x0A14
std::string Table(const LONG* colours, ULONG n);  // [0xRRGGBB 0xRRGGBB ...]

}  // namespace pm::trace
