// Timers and desktop time.
#include <algorithm>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

// Ids for timers of no window, counted down from the top.
USHORT QueueTimerId() {
    static USHORT next = 0xFFFF;
    return next--;
}

}  // namespace

// Picks the timer longest overdue; on a tie the one earlier in the list wins. With `remove` false
// the timer is left due, so the next call can find it again.
bool TakeTimer(PQMSG q, HWND filter, bool remove) {
    Desktop& d = TheDesktop();
    ULONG now = Now();
    Timer* due = nullptr;
    for (Timer& t : d.queue.timers) {
        // Times are compared by signed difference, which keeps their order when the clock wraps: a
        // due time 2 ms before the wrap and a `now` 3 ms after it differ by 5, so the timer is
        // due.
        if (static_cast<LONG>(now - t.due) >= 0 && (!filter || IsWithin(t.hwnd, filter)) &&
            (!due || static_cast<LONG>(t.due - due->due) < 0)) {
            due = &t;
        }
    }
    if (!due) return false;
    *q = QMSG{due->hwnd, WM_TIMER, MPFROMSHORT(due->id), MPVOID, now, {d.input.pointerX, d.input.pointerY}};
    // However much time passed, one WM_TIMER; the next is a full interval on.
    if (remove) due->due = now + std::max<ULONG>(due->interval, 1);
    return true;
}

void RemoveTimers(HWND hwnd) {
    auto& timers = TheDesktop().queue.timers;
    timers.erase(
        std::remove_if(timers.begin(), timers.end(), [hwnd](const Timer& t) { return t.hwnd == hwnd; }),
        timers.end());
}

// Gives -1 with no timers and 0 for one already overdue. At time 100, timers due at 120 and 150
// give 20.
long MsUntilNextTimer() {
    ULONG now = Now();
    long best = -1;
    for (const Timer& t : TheDesktop().queue.timers) {
        long left = std::max<long>(0, static_cast<LONG>(t.due - now));
        if (best < 0 || left < best) best = left;
    }
    return best;
}

void AdvanceTime(ULONG ms) { TheDesktop().queue.scriptTime += ms; }

}  // namespace pm::win

using namespace pm::win;

USHORT APIENTRY WinStartTimer(HAB /*hab*/, HWND hwnd, USHORT idTimer, USHORT timeoutMs) {
    if (hwnd && !Checked(hwnd)) return 0;
    // A timer of no window ignores the caller's id; the returned one is needed to stop it. This
    // comes before the zero check, so a countdown that has reached 0 is refused too.
    if (!hwnd) idTimer = QueueTimerId();
    if (idTimer == 0) {
        pm::errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
        return 0;
    }
    auto& timers = TheDesktop().queue.timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == idTimer; });
    // Starting a timer that already runs replaces its interval and counts again from now, so a
    // window has one timer per id.
    Timer t{hwnd, idTimer, timeoutMs, Now() + timeoutMs};
    if (it != timers.end()) {
        *it = t;
    } else {
        timers.push_back(t);
    }
    return idTimer;
}

BOOL APIENTRY WinStopTimer(HAB /*hab*/, HWND hwnd, USHORT idTimer) {
    auto& timers = TheDesktop().queue.timers;
    auto it = std::find_if(timers.begin(), timers.end(),
                           [&](const Timer& t) { return t.hwnd == hwnd && t.id == idTimer; });
    if (it == timers.end()) {
        pm::errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
        return FALSE;
    }
    timers.erase(it);
    return TRUE;
}

ULONG APIENTRY WinGetCurrentTime(HAB /*hab*/) { return Now(); }
