// Taking messages from the queue: posted ones first, then WM_PAINT, then
// due timers; waiting for input when there is nothing.
#include "../errors/errors.h"
#include "../trace/trace.h"
#include "core.h"
#include "internal.h"
#include "pm_sys.h"

namespace pm::win {
namespace {

bool InRange(USHORT msg, USHORT first, USHORT last) {
    return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

// The first posted message that matches; false when none does.
bool TakePosted(PQMSG q, HWND filter, USHORT first, USHORT last, bool remove, bool keepQuit) {
    auto& posted = TheDesktop().posted;
    for (;;) {
        auto it = posted.begin();
        for (; it != posted.end(); ++it) {
            const QMSG& m = it->msg;
            if (keepQuit && m.msg == WM_QUIT) continue;
            if (m.hwnd && !Find(m.hwnd)) break;  // for a window that is gone
            if ((!filter || IsWithin(m.hwnd, filter)) && InRange(m.msg, first, last)) break;
        }
        if (it == posted.end()) return false;
        Posted taken = *it;
        if (taken.msg.hwnd && !Find(taken.msg.hwnd)) {
            posted.erase(it);
            continue;
        }
        if (!remove) {
            *q = taken.msg;
            return true;
        }
        posted.erase(it);
        if (taken.input && !TranslateInput(&taken.msg)) continue;
        *q = taken.msg;
        return true;
    }
}

}  // namespace

bool TakeMessage(PQMSG q, HWND filter, USHORT first, USHORT last, bool remove, bool keepQuit) {
    // Translating input (accelerators, the help key) is the stand-in's.
    pm::trace::StandIn side;
    if (TakePosted(q, filter, first, last, remove, keepQuit)) return true;
    if (InRange(WM_PAINT, first, last)) {
        if (HWND hwnd = NextToPaint(filter)) {
            const Desktop& d = TheDesktop();
            *q = QMSG{hwnd, WM_PAINT, MPVOID, MPVOID, Now(), {d.pointerX, d.pointerY}};
            return true;
        }
    }
    return InRange(WM_TIMER, first, last) && TakeTimer(q, filter, remove);
}

BOOL ModalGetMsg(HAB /*hab*/, PQMSG pqmsg) {
    if (!pqmsg || !TheDesktop().queue) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    while (!TakeMessage(pqmsg, 0, 0, 0, true, true)) WaitForInput();
    return TRUE;
}

}  // namespace pm::win

using namespace pm::win;

BOOL APIENTRY WinGetMsg(HAB /*hab*/, PQMSG pqmsg, HWND filter, USHORT first, USHORT last) {
    if (!pqmsg || !TheDesktop().queue) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    while (!TakeMessage(pqmsg, filter, first, last, true, false)) WaitForInput();
    return pqmsg->msg != WM_QUIT;
}

BOOL APIENTRY WinPeekMsg(HAB /*hab*/, PQMSG pqmsg, HWND filter, USHORT first, USHORT last,
                         USHORT fs) {
    if (!pqmsg || !TheDesktop().queue) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    return TakeMessage(pqmsg, filter, first, last, (fs & PM_REMOVE) != 0, false);
}
