// WinLoadMenu: the action bar of a frame from its RT_MENU resource.
#include <cstdio>
#include <string>
#include "errors/errors.h"
#include "fail/fail.h"
#include "menu_build.h"
#include "menu_window.h"
#include "pm_kernel.h"
#include "pm_sys.h"
#include "trace/trace.h"
#include "window/internal.h"

namespace pm::menu {

namespace {

// Every failure path sets the error code before returning false, so Load just passes the failure
// on.
bool ReadMenu(HMODULE hmod, USHORT id, std::vector<ItemSpec>* items) {
    SEL sel = 0;
    if (DosGetResource(hmod, RT_MENU, id, &sel) != NO_ERROR) {
        errors::Set(PMERR_RESOURCE_NOT_FOUND);
        return false;
    }
    ULONG size = 0;
    DosSizeSeg(sel, &size);
    const auto* bytes = static_cast<const std::uint8_t*>(PmSegmentAddress(sel, 0));
    std::string error;
    bool ok = bytes && ParseMenu(bytes, size, items, &error);
    // Freed whether or not parsing worked, and only after it, since `bytes` points into the
    // segment.
    DosFreeSeg(sel);
    if (!ok) {
        std::fprintf(stderr, "WinLoadMenu: menu resource %u is damaged: %s\n", id, error.c_str());
        errors::Set(PMERR_INVALID_PARAMETER);
    }
    return ok;
}

HWND Load(HWND frame, HMODULE hmod, USHORT id) {
    ULONG code = 0;
    if (fail::Injected("WinLoadMenu", PMERR_NO_MEMORY, &code)) {
        errors::Set(static_cast<USHORT>(code));
        return 0;
    }
    std::vector<ItemSpec> items;
    if (!ReadMenu(hmod, id, &items)) return 0;
    // Looked up before the new bar is built: both carry FID_MENU, so a later lookup could find
    // either one.
    HWND old = win::ChildFromId(frame, FID_MENU);
    HWND bar = BuildMenu(frame, frame, WS_VISIBLE | MS_ACTIONBAR, FID_MENU, items);
    // The old bar is still untouched here, so a frame whose new menu fails keeps the one it had.
    if (!bar) return 0;
    // A frame has one action bar: a new one replaces the old.
    if (DataOf(old)) WinDestroyWindow(old);
    return bar;
}

}  // namespace

}  // namespace pm::menu

// The trace line is written once Load has finished, so it shows the final result, 0 for a failure.
HWND APIENTRY WinLoadMenu(HWND frame, HMODULE hmod, USHORT idMenu) {
    HWND bar = pm::trace::AsStandIn([&] { return pm::menu::Load(frame, hmod, idMenu); });
    if (pm::trace::Enabled())
        pm::trace::Line("WinLoadMenu(" + pm::trace::Hwnd(frame) + ", " + std::to_string(hmod) + ", " +
                        std::to_string(idMenu) + ") = " + pm::trace::Hwnd(bar));
    return bar;
}
