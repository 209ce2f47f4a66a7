// Window classes: registration, names and subclassing.
#include "core.h"
#include "errors/errors.h"
#include "internal.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {

void OwnProcedure(PFNWP proc) { TheDesktop().tree.standInProcs.insert(proc); }

}  // namespace pm::win

using namespace pm::win;

BOOL APIENTRY WinRegisterClass(HAB /*hab*/, PCSZ className, PFNWP proc, ULONG style, USHORT cbWindowData) {
    if (!className || !*className || !proc) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // Registering a name again replaces the class for windows made later.
    TheDesktop().tree.classes[className] = WindowClass{proc, style, cbWindowData};
    // Classes the stand-in registers for itself (frames, menus, controls).
    if (pm::trace::InStandIn()) OwnProcedure(proc);
    return TRUE;
}

SHORT APIENTRY WinQueryClassName(HWND hwnd, SHORT cchMax, PCH buffer) {
    Window* w = Checked(hwnd);
    if (!w || cchMax <= 0 || !buffer) {
        if (w) pm::errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    return CopyOut(w->className, cchMax, buffer);
}

PFNWP APIENTRY WinSubclassWindow(HWND hwnd, PFNWP proc) {
    Window* w = Checked(hwnd);
    if (!w) return nullptr;
    if (!proc) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return nullptr;
    }
    PFNWP old = w->proc;
    w->proc = proc;
    return old;
}
