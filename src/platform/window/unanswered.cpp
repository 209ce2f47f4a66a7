// A control message (BM_, EM_, LM_, MM_, SBM_) that reaches the default
// procedure of one of the stand-in's own classes is one the stand-in does
// not implement: the caller gets 0 as PM would answer an unknown message,
// and the trace says so once for each class and message, so that a
// program relying on it is found instead of failing quietly.
#include <set>
#include <utility>
#include "core.h"
#include "state.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

bool ControlMessage(USHORT msg) { return msg >= 0x0120 && msg <= 0x01AF; }

}  // namespace

void NoteUnanswered(const Window& w, USHORT msg) {
    if (!ControlMessage(msg) || w.className.empty() || w.className[0] != '#') return;
    static std::set<std::pair<std::string, USHORT>> noted;
    if (!noted.insert({w.className, msg}).second) return;
    trace::Program side;  // a line of its own, whatever side is running
    if (trace::Enabled())
        trace::Line("Unanswered(" + trace::Hwnd(w.handle) + ", " + trace::Str(w.className.c_str()) + ", " +
                    MessageName(msg) + ")");
}

}  // namespace pm::win
