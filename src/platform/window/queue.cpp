// Taking messages from the queue: posted ones first, then WM_PAINT, then
// due timers; waiting for input when there is nothing.
#include "core.h"
#include "ending/ending.h"
#include "errors/errors.h"
#include "internal.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

bool InRange(USHORT msg, USHORT first, USHORT last) {
    return (first == 0 && last == 0) || (msg >= first && msg <= last);
}

// The first posted message that matches; false when none does.
bool TakePosted(PQMSG q, HWND filter, USHORT first, USHORT last, bool remove, bool keepQuit) {
    auto& posted = TheDesktop().queue.posted;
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

// When the desktop ends the program, the message it finds where it waits
// for input: a WM_QUIT of no window.
void EndMessage(PQMSG q) {
    const Desktop& d = TheDesktop();
    *q = QMSG{0, WM_QUIT, MPVOID, MPVOID, Now(), {d.input.pointerX, d.input.pointerY}};
}

// Waits until a message can be taken; false when the desktop ends the
// program instead.
bool NextMessage(PQMSG q, HWND filter, USHORT first, USHORT last, bool keepQuit) {
    while (!TakeMessage(q, filter, first, last, true, keepQuit)) {
        if (ending::Pending()) {
            EndMessage(q);
            return false;
        }
        WaitForInput();
    }
    return true;
}

}  // namespace

bool TakeMessage(PQMSG q, HWND filter, USHORT first, USHORT last, bool remove, bool keepQuit) {
    // Translating input (accelerators, the help key) is the stand-in's.
    pm::trace::StandIn side;
    if (TakePosted(q, filter, first, last, remove, keepQuit)) return true;
    if (InRange(WM_PAINT, first, last)) {
        if (HWND hwnd = NextToPaint(filter)) {
            const Desktop& d = TheDesktop();
            *q = QMSG{hwnd, WM_PAINT, MPVOID, MPVOID, Now(), {d.input.pointerX, d.input.pointerY}};
            return true;
        }
    }
    return InRange(WM_TIMER, first, last) && TakeTimer(q, filter, remove);
}

BOOL ModalGetMsg(HAB /*hab*/, PQMSG pqmsg) {
    if (!pqmsg || !TheDesktop().queue.created) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    return NextMessage(pqmsg, 0, 0, 0, true) ? TRUE : FALSE;
}

}  // namespace pm::win

using namespace pm::win;

BOOL APIENTRY WinGetMsg(HAB /*hab*/, PQMSG pqmsg, HWND filter, USHORT first, USHORT last) {
    if (!pqmsg || !TheDesktop().queue.created) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    return NextMessage(pqmsg, filter, first, last, false) && pqmsg->msg != WM_QUIT;
}

BOOL APIENTRY WinPeekMsg(HAB /*hab*/, PQMSG pqmsg, HWND filter, USHORT first, USHORT last, USHORT fs) {
    if (!pqmsg || !TheDesktop().queue.created) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    return TakeMessage(pqmsg, filter, first, last, (fs & PM_REMOVE) != 0, false);
}
