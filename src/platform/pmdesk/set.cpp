// pmdesk set: every pair checked first, then all of them applied through
// the public setting calls in one go, so that the session takes them as one
// update and a bad pair changes nothing.
#include <array>
#include <cstdio>

#include "commands.h"
#include "pm_gpi.h"
#include "pm_sys.h"
#include "pm_win.h"
#include "setting_args.h"

namespace pmdesk {
namespace {

bool Report(const char* call) {
    std::fprintf(stderr, "pmdesk: %s failed with error 0x%04X; the session may not have the change\n", call,
                 static_cast<unsigned>(ERRORIDERROR(WinGetLastError(0))));
    return false;
}

// The colours changed, set with one call over the span they cover; the
// colours between them keep their live values.
bool SetColours(const std::vector<Change>& changes) {
    std::array<LONG, SYSCLR_CSYSCOLORS> table{};
    LONG first = SYSCLR_HELPHILITE + 1, last = SYSCLR_BUTTONLIGHT - 1;
    for (LONG i = 0; i < SYSCLR_CSYSCOLORS; ++i)
        table[i] = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT + i, 0);
    for (const Change& c : changes) {
        if (!c.colour) continue;
        table[c.index - SYSCLR_BUTTONLIGHT] = c.value;
        first = std::min(first, c.index);
        last = std::max(last, c.index);
    }
    if (first > last) return true;
    return WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, first, static_cast<ULONG>(last - first + 1),
                           table.data() + (first - SYSCLR_BUTTONLIGHT)) ||
           Report("WinSetSysColors");
}

bool SetValue(LONG index, LONG value) {
    return WinSetSysValue(HWND_DESKTOP, static_cast<SHORT>(index), value) || Report("WinSetSysValue");
}

bool SetValues(const std::vector<Change>& changes) {
    bool ok = true;
    for (const Change& c : changes) {
        if (c.colour) continue;
        ok = SetValue(c.index, c.value) && ok;
        if (c.bothBorders) ok = SetValue(SV_CYSIZEBORDER, c.value) && ok;
    }
    return ok;
}

}  // namespace

int Set(const std::vector<std::string>& args) {
    const ParsedChanges parsed = ParseChanges(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "pmdesk: %s\n", parsed.error.c_str());
        return kBadUsage;
    }
    return ApplyChanges(parsed.changes);
}

int ApplyChanges(const std::vector<Change>& changes) {
    const bool colours = SetColours(changes);
    const bool values = SetValues(changes);
    return colours && values ? kDone : kFailed;
}

}  // namespace pmdesk
