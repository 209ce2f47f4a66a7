// System pointers.
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "trace/trace.h"

namespace pm::win {
namespace {

// A system pointer's handle is its id above this base.
constexpr HPOINTER kPointerBase = 0x100;

const char* PointerName(HPOINTER pointer) {
    switch (pointer - kPointerBase) {
        case SPTR_ARROW: return "SPTR_ARROW";
        case SPTR_TEXT: return "SPTR_TEXT";
        case SPTR_WAIT: return "SPTR_WAIT";
        case SPTR_SIZE: return "SPTR_SIZE";
        case SPTR_MOVE: return "SPTR_MOVE";
        default: return nullptr;
    }
}

}  // namespace

void ShowPointerOnHost() {
    Desktop& d = TheDesktop();
    if (d.host.backend && d.input.pointer)
        d.host.backend->SetPointer(static_cast<int>(d.input.pointer - kPointerBase));
}

}  // namespace pm::win

using namespace pm::win;

HPOINTER APIENTRY WinQuerySysPointer(HWND /*hwndDesktop*/, SHORT id, BOOL /*copy*/) {
    if (id < SPTR_ARROW || id > SPTR_MOVE) {
        pm::errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
        return 0;
    }
    return kPointerBase + static_cast<HPOINTER>(id);
}

BOOL APIENTRY WinSetPointer(HWND hwndDesktop, HPOINTER pointer) {
    const char* name = PointerName(pointer);
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinSetPointer(" + pm::trace::Hwnd(hwndDesktop) + ", " +
                        (name ? name : std::to_string(pointer)) + ")");
    }
    // No pointer at all (0) hides it; any other handle must be a system pointer.
    if (pointer && !name) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    TheDesktop().input.pointer = pointer;
    ShowPointerOnHost();
    return TRUE;
}

HPOINTER APIENTRY WinQueryPointer(HWND /*hwndDesktop*/) { return TheDesktop().input.pointer; }
