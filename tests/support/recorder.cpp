/*
 * Logs the messages windows receive and compares the log with an expected sequence. Messages enter
 * through RecordingProc, for windows of a recording class, or RecordingSubclassProc, for windows
 * hooked by RecordWindow; both log before anything answers. Dispatch notes which message came from
 * the queue, and two depth counters tell nested messages from outer ones. This state is shared by
 * the whole program and has no locking, so a test clears the log and reactions it does not want to
 * inherit.
 */
#include "support/recorder.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <sstream>

#include "window/core.h"

namespace support {
namespace {

Recording recorded;
std::vector<Reaction> reactions;
int depth = 0;         // recording procedures running now
int defaultDepth = 0;  // of them, inside WinDefWindowProc
// Set by Dispatch for the length of one WinDispatchMsg call; null outside it.
const QMSG* dispatching = nullptr;
std::map<HWND, PFNWP> subclassed;  // windows recorded in front of their own procedure

void Arrived(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Seen seen{hwnd, msg, LONGFROMMP(mp1), LONGFROMMP(mp2)};
    // Posted means the outermost message that equals the one being dispatched. If a procedure
    // sends itself an identical message while handling it, depth is already 1 and the second
    // counts as sent.
    seen.posted = depth == 0 && dispatching && dispatching->hwnd == hwnd && dispatching->msg == msg &&
                  dispatching->mp1 == mp1 && dispatching->mp2 == mp2;
    seen.inDefault = defaultDepth > 0;
    // Copied now, because mp1 points at the sender's record, which may change or be gone when the
    // test looks.
    if (msg == WM_ADJUSTWINDOWPOS && mp1) seen.swp = *static_cast<const SWP*>(PVOIDFROMMP(mp1));
    recorded.seen.push_back(seen);
}

MRESULT EXPENTRY RecordingSubclassProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    const auto own = subclassed.find(hwnd);
    if (own == subclassed.end()) return WinDefWindowProc(hwnd, msg, mp1, mp2);
    // Taken before the erase, which invalidates the iterator. The entry goes at WM_DESTROY so that
    // a later window with the same handle can be recorded anew.
    const PFNWP proc = own->second;
    if (msg == WM_DESTROY) subclassed.erase(own);
    Arrived(hwnd, msg, mp1, mp2);
    ++depth;
    const MRESULT result = proc(hwnd, msg, mp1, mp2);
    --depth;
    return result;
}

MRESULT EXPENTRY RecordingProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    // Must come before depth is raised, or no message would count as posted.
    Arrived(hwnd, msg, mp1, mp2);
    ++depth;
    std::optional<MRESULT> answer;
    // A copy: a reaction may add another.
    const std::vector<Reaction> asked = reactions;
    // The first reaction that returns a value ends the search. A result of 0 is an answer too;
    // only nullopt passes the message on.
    for (const Reaction& react : asked)
        if ((answer = react(hwnd, msg, mp1, mp2))) break;
    if (!answer) {
        // Raised only around the default procedure, so messages a reaction sends are not marked as
        // from default unless an outer call is already in it.
        ++defaultDepth;
        answer = WinDefWindowProc(hwnd, msg, mp1, mp2);
        --defaultDepth;
    }
    --depth;
    return *answer;
}

Recording Filtered(const Recording& from, const std::function<bool(const Seen&)>& keep) {
    Recording out;
    std::copy_if(from.seen.begin(), from.seen.end(), std::back_inserter(out.seen), keep);
    return out;
}

std::string Hex(ULONG v) {
    char text[16];
    std::snprintf(text, sizeof text, "0x%lX", static_cast<unsigned long>(v));
    return text;
}

std::string Describe(const Seen& s) {
    return MessageName(s.msg) + (s.posted ? " posted" : " sent") + (s.inDefault ? " from default" : "") +
           " mp1=" + Hex(s.mp1) + " mp2=" + Hex(s.mp2) + " to hwnd:" + std::to_string(s.hwnd);
}

std::string Describe(const Step& step) {
    std::string text = MessageName(step.msg);
    if (step.flags & sent) text += " sent";
    if (step.flags & posted) text += " posted";
    if (step.flags & fromDefault) text += " from default";
    if (step.flags & hasMp1) text += " mp1=" + Hex(step.mp1);
    if (step.flags & hasMp2) text += " mp2=" + Hex(step.mp2);
    if (step.hwnd) text += " to hwnd:" + std::to_string(step.hwnd);
    if (step.flags & maybe) text += " (may be absent)";
    return text;
}

// Fields are compared only when their flag is set: an mp1 without hasMp1 is ignored. Giving flags
// replaces the default `sent`, so {WM_SIZE, hasMp1, 5} accepts the message sent or posted.
bool Matches(const Seen& seen, const Step& step) {
    if (seen.msg != step.msg || (step.hwnd && seen.hwnd != step.hwnd)) return false;
    if ((step.flags & sent) && seen.posted) return false;
    if ((step.flags & posted) && !seen.posted) return false;
    if ((step.flags & fromDefault) && !seen.inDefault) return false;
    if ((step.flags & hasMp1) && seen.mp1 != step.mp1) return false;
    if ((step.flags & hasMp2) && seen.mp2 != step.mp2) return false;
    return true;
}

}  // namespace

Recording Recording::Of(HWND hwnd) const {
    return Filtered(*this, [hwnd](const Seen& s) { return s.hwnd == hwnd; });
}

Recording Recording::Only(const std::vector<USHORT>& msgs) const {
    return Filtered(*this, [&](const Seen& s) { return std::count(msgs.begin(), msgs.end(), s.msg) > 0; });
}

Recording Recording::Without(const std::vector<USHORT>& msgs) const {
    return Filtered(*this, [&](const Seen& s) { return std::count(msgs.begin(), msgs.end(), s.msg) == 0; });
}

std::vector<USHORT> Recording::Messages() const {
    std::vector<USHORT> out;
    for (const Seen& s : seen) out.push_back(s.msg);
    return out;
}

std::string Recording::Names() const { return support::Names(Messages()); }

// Refers to the live log, which grows and is emptied by ClearRecorded; Of, Only and Without return
// copies that stay as they are.
const Recording& Recorded() { return recorded; }

void ClearRecorded() { recorded.seen.clear(); }

void Record(const Seen& seen) { recorded.seen.push_back(seen); }

void React(Reaction reaction) { reactions.push_back(std::move(reaction)); }

void ClearReactions() { reactions.clear(); }

void RegisterRecordingClass(const char* className, ULONG style, USHORT cbWindowData) {
    if (!WinRegisterClass(1, className, RecordingProc, style, cbWindowData))
        ADD_FAILURE() << "cannot register the recording class " << className;
}

void RecordWindow(HWND hwnd) {
    // Hooking twice would store RecordingSubclassProc as the window's own procedure, which would
    // then call itself without end. A window of a recording class needs no hook: its messages
    // would be logged twice.
    if (subclassed.count(hwnd)) return;
    const PFNWP own = WinSubclassWindow(hwnd, RecordingSubclassProc);
    if (!own) {
        ADD_FAILURE() << "cannot record hwnd:" << hwnd;
        return;
    }
    subclassed[hwnd] = own;
}

MRESULT Dispatch(QMSG& q) {
    // Dispatch can nest, for example when a reaction calls Pump, so the outer message is put back
    // afterwards.
    const QMSG* outer = dispatching;
    dispatching = &q;
    const MRESULT result = WinDispatchMsg(1, &q);
    dispatching = outer;
    return result;
}

std::vector<QMSG> Pump() {
    std::vector<QMSG> taken;
    QMSG q{};
    // Bounded: a window that never validates would otherwise paint forever.
    for (int i = 0; i < 10000 && WinPeekMsg(1, &q, 0, 0, 0, PM_REMOVE); ++i) {
        taken.push_back(q);
        if (q.msg == WM_QUIT) break;
        Dispatch(q);
    }
    return taken;
}

// Walks both lists once without going back. With WM_CREATE, an optional WM_SIZE and WM_PAINT
// expected, and WM_CREATE and WM_PAINT received, `at` goes to 1, stays there for the absent
// WM_SIZE, then reaches 2 and the check succeeds. An optional step takes a matching message at
// once, even if a required step after it needed that one.
testing::AssertionResult Follows(const Recording& recording, const std::vector<Step>& expected) {
    std::size_t at = 0;
    for (std::size_t step = 0; step < expected.size(); ++step) {
        const Step& want = expected[step];
        if (at < recording.size() && Matches(recording[at], want)) {
            ++at;
            continue;
        }
        if (want.flags & maybe) continue;
        std::ostringstream why;
        why << "the messages differ at step " << step + 1 << " of " << expected.size() << ":\n  expected "
            << Describe(want) << "\n  received "
            << (at < recording.size() ? Describe(recording[at]) : std::string("nothing more"));
        why << "\nall received: " << recording.Names();
        return testing::AssertionFailure() << why.str();
    }
    // Messages left over are a failure too, so an empty `expected` checks that nothing arrived.
    if (at < recording.size())
        return testing::AssertionFailure() << "more messages than the " << expected.size()
                                           << " expected, the first: " << Describe(recording[at])
                                           << "\nall received: " << recording.Names();
    return testing::AssertionSuccess();
}

std::string MessageName(USHORT msg) { return pm::win::MessageName(msg); }

std::string Names(const std::vector<USHORT>& msgs) {
    std::string text;
    for (USHORT msg : msgs) text += (text.empty() ? "" : " ") + MessageName(msg);
    return text;
}

}  // namespace support
