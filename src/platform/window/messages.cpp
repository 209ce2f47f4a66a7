// Sending, posting, dispatching and broadcasting messages, and the
// default window procedure.
#include <algorithm>
#include <vector>
#include "core.h"
#include "errors/errors.h"
#include "internal.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// Nothing is built unless tracing is on and TracedMessage accepts the number. ParamText reads a
// text parameter through its pointer, so the callers trace before they send, while that pointer
// still holds what the program passed.
void TraceMessage(const char* call, HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (!pm::trace::Enabled() || !TracedMessage(msg)) return;
    pm::trace::Line(std::string(call) + "(" + pm::trace::Hwnd(hwnd) + ", " + MessageName(msg) + ", " +
                    ParamText(msg, 1, mp1) + ", " + ParamText(msg, 2, mp2) + ")");
}

// Without BMSG_SEND the broadcast counts as a post, just as Broadcast treats it. BMSG_SEND with
// BMSG_FRAMEONLY gives "BMSG_SEND|BMSG_FRAMEONLY".
std::string BroadcastFlags(USHORT rgf) {
    std::string s = (rgf & BMSG_SEND) ? "BMSG_SEND" : "BMSG_POST";
    if (rgf & BMSG_POSTQUEUE) s += "|BMSG_POSTQUEUE";
    if (rgf & BMSG_DESCENDANTS) s += "|BMSG_DESCENDANTS";
    if (rgf & BMSG_FRAMEONLY) s += "|BMSG_FRAMEONLY";
    return s;
}

// Lists a child before its own descendants. With framesOnly a child that is no frame is left out,
// yet its descendants are still searched, so a frame below a plain window is found. A parent that
// is gone adds nothing.
void Targets(HWND parent, bool descendants, bool framesOnly, std::vector<HWND>* out) {
    Window* p = Find(parent);
    if (!p) return;
    for (HWND child : p->children) {
        Window* c = Find(child);
        if (!framesOnly || HasTrait(*c, kFrameWindow)) out->push_back(child);
        if (descendants) Targets(child, descendants, framesOnly, out);
    }
}

// The handles are collected before the first message goes out, because a procedure run by Send may
// create or destroy windows and so change the child lists being walked.
void Broadcast(HWND parent, USHORT msg, MPARAM mp1, MPARAM mp2, USHORT rgf) {
    std::vector<HWND> targets;
    Targets(parent, (rgf & BMSG_DESCENDANTS) != 0, (rgf & BMSG_FRAMEONLY) != 0, &targets);
    for (HWND hwnd : targets) {
        // A procedure called earlier in this loop may have destroyed this window.
        if (!Find(hwnd)) continue;
        if (rgf & BMSG_SEND) {
            Send(hwnd, msg, mp1, mp2);
        } else {
            Post(hwnd, msg, mp1, mp2, false);
        }
    }
}

}  // namespace

// The one place here that calls a window procedure. A window that is gone or has no procedure
// gives a null result and sets no error; the API functions check the handle first. The window
// record is not touched after the call, since the procedure may destroy its own window.
MRESULT Send(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    Window* w = Find(hwnd);
    if (!w || !w->proc) return nullptr;
    PFNWP proc = w->proc;
    // The guard object lasts until the procedure returns, so nested sends each switch the trace to
    // their own side and back.
    if (TheDesktop().tree.standInProcs.count(proc)) {
        pm::trace::StandIn side;
        return proc(hwnd, msg, mp1, mp2);
    }
    pm::trace::Program side;
    return proc(hwnd, msg, mp1, mp2);
}

// The time and pointer position are those of the posting, not of the later taking. `input` makes
// TakePosted run the message through TranslateInput when it removes it. The handle is not checked
// here: TakePosted drops messages whose window has gone by then.
void Post(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2, bool input) {
    Desktop& d = TheDesktop();
    QMSG q{hwnd, msg, mp1, mp2, Now(), {d.input.pointerX, d.input.pointerY}};
    d.queue.posted.push_back(Posted{q, input});
}

// Without BMSG_DESCENDANTS this reaches just the frames that are direct children of the desktop.
void SendToFrames(USHORT msg, MPARAM mp1, MPARAM mp2) {
    Broadcast(HWND_DESKTOP, msg, mp1, mp2, BMSG_SEND | BMSG_FRAMEONLY);
}

}  // namespace pm::win

using namespace pm::win;
namespace gfx = pm::gfx;

MRESULT APIENTRY WinSendMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    TraceMessage("WinSendMsg", hwnd, msg, mp1, mp2);
    if (!Checked(hwnd)) return nullptr;
    return Send(hwnd, msg, mp1, mp2);
}

BOOL APIENTRY WinPostMsg(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    TraceMessage("WinPostMsg", hwnd, msg, mp1, mp2);
    // A message for no window is a message for the queue itself.
    if (hwnd != 0 && !Checked(hwnd)) return FALSE;
    // Even a message for window 0 needs the queue to exist, since that is where it is kept.
    if (!TheDesktop().queue.created) {
        pm::errors::Set(PMERR_INVALID_HMQ);
        return FALSE;
    }
    Post(hwnd, msg, mp1, mp2, false);
    return TRUE;
}

MRESULT APIENTRY WinDispatchMsg(HAB /*hab*/, PQMSG pqmsg) {
    if (!pqmsg || !Find(pqmsg->hwnd)) return nullptr;
    HWND hwnd = pqmsg->hwnd;
    // A copy, because the procedure may destroy the window. If the update area is the same
    // afterwards, say 0 0 50 20 both times, nobody painted and it is cleared below. WinBeginPaint
    // empties it, and an area invalidated during painting normally differs and stays for the next
    // WM_PAINT.
    gfx::Rect before = Find(hwnd)->update;
    MRESULT result = Send(hwnd, pqmsg->msg, pqmsg->mp1, pqmsg->mp2);
    // A procedure that ignores WM_PAINT would otherwise be asked forever.
    Window* w = Find(hwnd);
    if (pqmsg->msg == WM_PAINT && w && w->update == before) w->update = {};
    return result;
}

MRESULT APIENTRY WinDefWindowProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    pm::trace::StandIn side;
    Window* w = Find(hwnd);
    if (!w) return nullptr;
    switch (msg) {
        // Posted to window 0, so it reaches the queue itself; WinGetMsg returns FALSE when it
        // takes it, which ends the program's loop.
        case WM_CLOSE: WinPostMsg(0, WM_QUIT, MPVOID, MPVOID); return nullptr;
        case WM_CHAR: {
            // Up the owner chain (the parent where there is no owner).  A
            // window that hands the key back down (a frame to its client)
            // ends the chain instead of looping.
            static std::vector<HWND> chain;
            // If a client passes a key to its frame and the frame sends it back, the client is
            // already in the chain on its second visit and answers FALSE.
            HWND next = w->owner ? w->owner : w->parent;
            if (!next || next == HWND_DESKTOP || next == HWND_OBJECT ||
                std::find(chain.begin(), chain.end(), hwnd) != chain.end()) {
                return MRFROMSHORT(FALSE);
            }
            chain.push_back(hwnd);
            MRESULT used = Send(next, WM_CHAR, mp1, mp2);
            // Removed once the answer is back, so the next key can take the same way. From the
            // Send on, `w` may be stale and is not used.
            chain.pop_back();
            return used;
        }
        case WM_HELP: {
            // The help hook gets the parent's id as topic, 0 when there is no parent, and the
            // window's own id as subtopic.
            Window* parent = Find(w->parent);
            SHORT topic = static_cast<SHORT>(parent ? parent->id : 0);
            return MRFROMSHORT(CallHelpHook(HLPM_WINDOW, topic, static_cast<SHORT>(w->id)));
        }
        // Emptying the update area without drawing settles the request, as WinBeginPaint would.
        case WM_PAINT: w->update = {}; return nullptr;
        case WM_HITTEST:
            // A disabled window refuses the pointer.
            return MRFROMSHORT((w->style & WS_DISABLED) ? HT_ERROR : HT_NORMAL);
        default: NoteUnanswered(*w, msg); return nullptr;
    }
}

BOOL APIENTRY WinBroadcastMsg(HWND parent, USHORT msg, MPARAM mp1, MPARAM mp2, USHORT rgf) {
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinBroadcastMsg(" + pm::trace::Hwnd(parent) + ", " + MessageName(msg) + ", " +
                        UnsignedText(mp1) + ", " + UnsignedText(mp2) + ", " + BroadcastFlags(rgf) + ")");
    }
    // Once the parent passes, the result is TRUE, even if no window matched the flags.
    if (!Checked(parent)) return FALSE;
    Broadcast(parent, msg, mp1, mp2, rgf);
    return TRUE;
}
