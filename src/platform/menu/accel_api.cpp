// The accelerator calls: tables loaded from resources, one table per frame,
// and the translation of a key into a command for the frame.
#include <cstdio>
#include <map>
#include "accel_table.h"
#include "errors/errors.h"
#include "fail/fail.h"
#include "menu_window.h"
#include "pm_kernel.h"
#include "pm_sys.h"
#include "trace/trace.h"
#include "window/internal.h"

namespace pm::menu {

namespace {

struct Registry {
    std::map<HACCEL, AccelTable> tables;
    HACCEL next = 1;  // handles are never reused while the desktop lasts
};

// The table a window was given by WinSetAccelTable.
struct WindowAccel {
    HACCEL table = 0;
};
using WindowAccels = win::WindowState<WindowAccel>;

Registry& Reg() { return win::DesktopState<Registry>::Get(); }

const AccelTable* Find(HACCEL h) {
    auto it = Reg().tables.find(h);
    return it == Reg().tables.end() ? nullptr : &it->second;
}

HACCEL Load(HMODULE hmod, USHORT id) {
    ULONG code = 0;
    if (fail::Injected("WinLoadAccelTable", PMERR_NO_MEMORY, &code)) {
        errors::Set(static_cast<USHORT>(code));
        return 0;
    }
    SEL sel = 0;
    if (DosGetResource(hmod, RT_ACCELTABLE, id, &sel) != NO_ERROR) {
        errors::Set(PMERR_RESOURCE_NOT_FOUND);
        return 0;
    }
    ULONG size = 0;
    DosSizeSeg(sel, &size);
    const auto* bytes = static_cast<const std::uint8_t*>(PmSegmentAddress(sel, 0));
    AccelTable table;
    std::string error = "no data";
    bool ok = bytes && ParseAccelTable(bytes, size, &table, &error);
    DosFreeSeg(sel);
    if (!ok) {
        std::fprintf(stderr, "WinLoadAccelTable: accelerator table %u is damaged: %s\n", id, error.c_str());
        errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    HACCEL h = Reg().next++;
    Reg().tables.emplace(h, std::move(table));
    return h;
}

// A command whose menu item is disabled is not delivered: the owner first
// gets WM_INITMENU for the submenu holding it, as when the menu opens, so
// that the item's state is current.
bool CommandDisabled(HWND frame, USHORT cmd) {
    HWND bar = win::ChildFromId(frame, FID_MENU);
    MenuData* d = DataOf(bar);
    if (!d) return false;
    for (const Item& item : d->items) {
        if (item.id == cmd && !item.submenu) return item.Disabled();
        MenuData* sd = DataOf(item.submenu);
        if (!sd || FindId(sd->items, cmd) < 0) continue;
        WinSendMsg(frame, WM_INITMENU, MPFROMSHORT(item.id), MPFROMHWND(item.submenu));
        sd = DataOf(item.submenu);
        int i = sd ? FindId(sd->items, cmd) : -1;
        return i >= 0 && sd->items[i].Disabled();
    }
    return false;
}

}  // namespace

}  // namespace pm::menu

using pm::menu::Reg;
using pm::menu::WindowAccel;
using pm::menu::WindowAccels;

HACCEL APIENTRY WinLoadAccelTable(HAB, HMODULE hmod, USHORT idAccelTable) {
    HACCEL h = pm::trace::AsStandIn([&] { return pm::menu::Load(hmod, idAccelTable); });
    if (pm::trace::Enabled())
        pm::trace::Line("WinLoadAccelTable(hab, " + std::to_string(hmod) + ", " +
                        std::to_string(idAccelTable) + ") = " + std::to_string(h));
    return h;
}

BOOL APIENTRY WinDestroyAccelTable(HACCEL haccel) {
    if (Reg().tables.erase(haccel) == 0) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    return TRUE;  // windows that had it have none now: see WinQueryAccelTable
}

BOOL APIENTRY WinSetAccelTable(HAB, HACCEL haccel, HWND frame) {
    if (haccel != 0 && !pm::menu::Find(haccel)) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!WinIsWindow(0, frame)) {
        pm::errors::Set(PMERR_INVALID_HWND);
        return FALSE;
    }
    if (haccel == 0) WindowAccels::Drop(frame);
    else WindowAccels::Make(frame)->table = haccel;
    return TRUE;
}

HACCEL APIENTRY WinQueryAccelTable(HAB, HWND frame) {
    // Handles are never reused, so a table destroyed since it was set is
    // simply no longer found.
    const WindowAccel* a = WindowAccels::Find(frame);
    return a && pm::menu::Find(a->table) ? a->table : 0;
}

BOOL APIENTRY WinTranslateAccel(HAB hab, HWND frame, HACCEL haccel, PQMSG pqmsg) {
    // Asking the menu whether the command is enabled is the stand-in's work.
    pm::trace::StandIn side;
    if (!pqmsg || pqmsg->msg != WM_CHAR) return FALSE;
    const pm::menu::AccelTable* table = pm::menu::Find(haccel ? haccel : WinQueryAccelTable(hab, frame));
    if (!table) return FALSE;
    const ACCEL* a = pm::menu::MatchAccel(*table, pqmsg->mp1, pqmsg->mp2);
    if (!a) return FALSE;
    USHORT msg = (a->fs & AF_SYSCOMMAND) ? WM_SYSCOMMAND : (a->fs & AF_HELP) ? WM_HELP : WM_COMMAND;
    if (msg != WM_HELP && pm::menu::CommandDisabled(frame, a->cmd)) return FALSE;
    pqmsg->hwnd = frame;
    pqmsg->msg = msg;
    pqmsg->mp1 = MPFROMSHORT(a->cmd);
    pqmsg->mp2 = MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE);
    return TRUE;
}
