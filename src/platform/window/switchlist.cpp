// The desktop's task list.
#include <cstring>
#include "core.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "trace/trace.h"

using namespace pm::win;

HSWITCH APIENTRY WinAddSwitchEntry(PSWCNTRL entry) {
    if (!entry) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    // Terminating the title is done on a copy, which leaves the caller's entry as it was.
    SWCNTRL copy = *entry;
    // The title may fill its field with no terminator.
    std::size_t n = strnlen(copy.szSwtitle, sizeof copy.szSwtitle - 1);
    copy.szSwtitle[n] = '\0';
    if (pm::trace::Enabled()) {
        pm::trace::Line("WinAddSwitchEntry(" + pm::trace::Str(copy.szSwtitle) + ", " +
                        pm::trace::Hwnd(copy.hwnd) + ")");
    }
    // An entry may name no window at all, but a handle that is given must exist.
    if (copy.hwnd && !Checked(copy.hwnd)) return 0;
    auto& list = TheDesktop().tree.switchList;
    list.push_back(copy);
    // The handle is the entry's position counted from 1, so 0 stays free to mean failure.
    return static_cast<HSWITCH>(list.size());
}
