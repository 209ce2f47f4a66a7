// WinCreateStdWindow: a frame with the controls its flags ask for, and its
// client.
#include <cstdio>
#include <string>
#include "errors/errors.h"
#include "fail/fail.h"
#include "frame.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::frame {
namespace {

std::string Hex8(ULONG v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(v));
    return buf;
}

// 0x10000 is the first value that needs more than four hex digits.
std::string Flags(ULONG v) { return v >= 0x10000 ? Hex8(v) : trace::Hex4(v); }

void Trace(HWND parent, ULONG flStyle, ULONG flags, PCSZ clientClass, PCSZ title, ULONG styleClient,
           HMODULE hmod, USHORT id, HWND result) {
    // Leaves before any string is built, so a run without tracing pays nothing for the formatting.
    if (!trace::Enabled()) return;
    trace::Line("WinCreateStdWindow(" + trace::Hwnd(parent) + ", " + Hex8(flStyle) + ", " + Flags(flags) +
                ", " + trace::Str(clientClass) + ", " + trace::Str(title) + ", " + Hex8(styleClient) + ", " +
                std::to_string(hmod) + ", " + std::to_string(id) +
                ") = " + (result ? trace::Hwnd(result) : std::string("0")));
}

// The frame styles that stand for creation flags.
ULONG FrameStyle(ULONG flStyle, ULONG flags) {
    struct Pair {
        ULONG fcf, fs;
    };
    static constexpr Pair kPairs[] = {
        {FCF_ICON, FS_ICON},
        {FCF_ACCELTABLE, FS_ACCELTABLE},
        {FCF_SHELLPOSITION, FS_SHELLPOSITION},
        {FCF_TASKLIST, FS_TASKLIST},
        {FCF_NOBYTEALIGN, FS_NOBYTEALIGN},
        {FCF_NOMOVEWITHOWNER, FS_NOMOVEWITHOWNER},
        {FCF_DLGBORDER, FS_DLGBORDER},
        {FCF_BORDER, FS_BORDER},
        {FCF_SIZEBORDER, FS_SIZEBORDER},
    };
    // Styles are only added: one the caller passed in flStyle stays even when its creation flag is
    // absent.
    for (const Pair& p : kPairs)
        if (flags & p.fcf) flStyle |= p.fs;
    return flStyle;
}

// The place the shell gives a new main window: the left part of the
// screen, clear of a help window on the right half.
void ShellPosition(HWND frame, HWND parent) {
    // Worked on a 640 by 480 parent: x is 24, y is 96 up from the bottom edge, and the size is 400
    // by 300. Multiplying before dividing keeps the integer fractions from being lost.
    RECTL r{};
    WinQueryWindowRect(parent ? parent : HWND_DESKTOP, &r);
    const LONG w = r.xRight - r.xLeft, h = r.yTop - r.yBottom;
    WinSetWindowPos(frame, HWND_TOP, static_cast<SHORT>(w * 3 / 80), static_cast<SHORT>(h / 5),
                    static_cast<SHORT>(w * 5 / 8), static_cast<SHORT>(h * 5 / 8), SWP_MOVE | SWP_SIZE);
}

void AddToTaskList(HWND frame, PCSZ title) {
    SWCNTRL entry{};
    entry.hwnd = frame;
    // A title too long for the entry is cut to fit and still terminated; a null one becomes empty.
    std::snprintf(entry.szSwtitle, sizeof entry.szSwtitle, "%s", title ? title : "");
    WinAddSwitchEntry(&entry);
}

// Makes the frame first, then the client as its child, then places and lays out both. Returns 0 on
// failure, with no half-made window left behind.
HWND Create(HWND parent, ULONG flStyle, ULONG flags, PCSZ clientClass, PCSZ title, ULONG styleClient,
            HMODULE hmod, USHORT id, HWND* client) {
    ULONG code = 0;
    // Tested before anything is made, so an injected failure has nothing to undo.
    if (fail::Injected("WinCreateStdWindow", PMERR_NO_MEMORY, &code)) {
        errors::Set(static_cast<USHORT>(code));
        return 0;
    }
    FRAMECDATA data{};
    data.cb = sizeof data;
    data.flCreateFlags = flags;
    data.hmodResources = hmod;
    data.idResources = id;
    // Drops a reason left by an earlier frame, so that the one taken after a failure belongs to
    // this creation.
    TakeCreateError();
    HWND frame = WinCreateWindow(parent, WC_FRAME, title, FrameStyle(flStyle, flags), 0, 0, 0, 0, 0, HWND_TOP,
                                 0, &data, nullptr);
    if (!frame) {
        // With no reason recorded, the last error is left as it stands.
        if (const USHORT e = TakeCreateError()) errors::Set(e);
        return 0;
    }
    // A null or empty class asks for a frame without a client; that is a success, and the client
    // handle stays 0.
    if (clientClass && *clientClass) {
        *client = WinCreateWindow(frame, clientClass, nullptr, styleClient | WS_VISIBLE, 0, 0, 0, 0, frame,
                                  HWND_BOTTOM, FID_CLIENT, nullptr, nullptr);
        if (!*client) {
            // Keep the reason the client could not be made.
            const ERRORID error = WinGetLastError(0);
            WinDestroyWindow(frame);
            // Set after the frame is destroyed, because that call can itself change the last
            // error. PMERR_INVALID_PARAMETER stands in when no reason was given.
            errors::Set(error ? ERRORIDERROR(error) : PMERR_INVALID_PARAMETER);
            return 0;
        }
    }
    if (const FrameState* state = Frames::Find(frame)) {
        ULONG bytes = 0;
        // A segment of 0 means the frame has no icon. In that case, or when its size can't be had,
        // a null pointer is passed on.
        const bool icon = state->iconSegment && DosSizeSeg(state->iconSegment, &bytes) == NO_ERROR;
        win::NoteStdWindow(
            frame, icon ? static_cast<const unsigned char*>(MAKEP(state->iconSegment, 0)) : nullptr, bytes);
    }
    // Comes before the layout, which is computed from the frame's current rectangle. Without this
    // flag the frame still has the zero size it was created with.
    if (flags & FCF_SHELLPOSITION) ShellPosition(frame, parent);
    // Looked up again rather than kept from above, since positioning the frame sends messages to
    // its procedure.
    if (const FrameState* state = Frames::Find(frame)) LayoutFrame(frame, *state);
    if (flags & FCF_TASKLIST) AddToTaskList(frame, title);
    return frame;
}

}  // namespace
}  // namespace pm::frame

HWND APIENTRY WinCreateStdWindow(HWND parent, ULONG flStyle, PULONG pflCreateFlags, PCSZ clientClass,
                                 PCSZ title, ULONG styleClient, HMODULE hmod, USHORT idResources,
                                 PHWND phwndClient) {
    // A null flags pointer counts as no flags at all.
    const ULONG flags = pflCreateFlags ? *pflCreateFlags : 0;
    HWND client = 0;
    HWND frame = pm::trace::AsStandIn([&] {
        return pm::frame::Create(parent, flStyle, flags, clientClass, title, styleClient, hmod, idResources,
                                 &client);
    });
    // Written on failure too, so the caller gets 0 instead of a stale handle.
    if (phwndClient) *phwndClient = frame ? client : 0;
    pm::frame::Trace(parent, flStyle, flags, clientClass, title, styleClient, hmod, idResources, frame);
    return frame;
}
