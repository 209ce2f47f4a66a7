// WinQuerySysColor, WinSetSysColors, WinQuerySysValue, WinSetSysValue,
// PmCommitSysSettings.
#include <algorithm>
#include <string>

#include "errors/errors.h"
#include "fail/fail.h"
#include "pm_gpi.h"
#include "pm_sys.h"
#include "pm_win.h"
#include "settings/settings.h"
#include "settings/system_keys.h"
#include "trace/trace.h"

namespace {

using namespace pm;

std::string Format(ULONG format) {
    return format == LCOLF_CONSECRGB ? "LCOLF_CONSECRGB" : std::to_string(format);
}

// The table as far as colours exist: an absurd count reads no further.
std::string Shown(const LONG* table, ULONG count) {
    return trace::Table(table, std::min<ULONG>(count, settings::kColourCount));
}

// Returns false in every case, so that a check can set the error and leave in one statement.
bool Fail(USHORT code) {
    errors::Set(code);
    return false;
}

// The first check that fails decides the error, and all of them run before any colour changes.
bool SetColours(HWND desktop, ULONG options, ULONG format, LONG first, ULONG count, const LONG* table) {
    ULONG code = 0;
    if (desktop != HWND_DESKTOP) return Fail(PMERR_INVALID_HWND);
    if (options != 0) return Fail(PMERR_INVALID_FLAG);
    if (format != LCOLF_CONSECRGB) return Fail(PMERR_INVALID_PARAMETER);
    if (count > 0 && !table) return Fail(PMERR_INVALID_PARAMETER);
    // From -41 there is room for -10 + 41 + 1 = 32 colours, from -10 for one. The tests on `first`
    // must come before the cast: a `first` of -8 would give -1, which as a ULONG lets nearly any
    // count through.
    if (first < settings::kFirstColour || first > settings::kLastColour ||
        count > static_cast<ULONG>(settings::kLastColour - first + 1))
        return Fail(PMERR_PARAMETER_OUT_OF_RANGE);
    // Asked after the argument checks, so a bad call keeps its own error, and before the settings
    // are touched.
    if (fail::Injected("WinSetSysColors", PMERR_INVALID_PARAMETER, &code))
        return Fail(static_cast<USHORT>(code));
    // A count of zero succeeds without beginning a burst or calling the listener.
    if (count > 0 && !settings::SetColours(first, count, table)) return Fail(PMERR_SESSION_NOT_STORED);
    return true;
}

bool SetValue(HWND desktop, SHORT index, LONG value) {
    ULONG code = 0;
    if (desktop != HWND_DESKTOP) return Fail(PMERR_INVALID_HWND);
    // Fixed metrics have no slot and are refused here. settings::SetValue uses the slot as an
    // array index without a check, so -1 must not reach it.
    if (settings::LiveSlot(index) < 0) return Fail(PMERR_INVALID_PARAMETER);
    if (fail::Injected("WinSetSysValue", PMERR_INVALID_PARAMETER, &code))
        return Fail(static_cast<USHORT>(code));
    // Success means the burst has the change; the store takes it at the next commit, which can
    // still fail.
    if (!settings::SetValue(index, value)) return Fail(PMERR_SESSION_NOT_STORED);
    return true;
}

}  // namespace

extern "C" {

COLOR APIENTRY WinQuerySysColor(HWND, COLOR clr, LONG) {
    // Zero is also black, so only the error tells a bad index from a real answer.
    if (clr < settings::kFirstColour || clr > settings::kLastColour) {
        errors::Set(PMERR_PARAMETER_OUT_OF_RANGE);
        return 0;
    }
    return settings::Colour(clr);
}

BOOL APIENTRY WinSetSysColors(HWND hwndDesktop, ULONG flOptions, ULONG flFormat, LONG clrFirst, ULONG cclr,
                              PLONG pclr) {
    const bool ok = SetColours(hwndDesktop, flOptions, flFormat, clrFirst, cclr, pclr);
    if (trace::Enabled())
        trace::Line("WinSetSysColors(" + trace::Hwnd(hwndDesktop) + ", " + std::to_string(flOptions) + ", " +
                    Format(flFormat) + ", " + std::to_string(clrFirst) + ", " + std::to_string(cclr) + ", " +
                    Shown(pclr, cclr) + ") = " + std::to_string(ok));
    return ok ? TRUE : FALSE;
}

LONG APIENTRY WinQuerySysValue(HWND, SHORT iSysValue) {
    if (!settings::FixedMetric(iSysValue) && settings::LiveSlot(iSysValue) < 0) {
        errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    return settings::Value(iSysValue);
}

BOOL APIENTRY WinSetSysValue(HWND hwndDesktop, SHORT iSysValue, LONG lValue) {
    const bool ok = SetValue(hwndDesktop, iSysValue, lValue);
    if (trace::Enabled())
        trace::Line("WinSetSysValue(" + trace::Hwnd(hwndDesktop) + ", " + std::to_string(iSysValue) + ", " +
                    std::to_string(lValue) + ") = " + std::to_string(ok));
    return ok ? TRUE : FALSE;
}

BOOL APIENTRY PmCommitSysSettings(HAB) {
    // The same call commits the profile, but the result speaks for the session store alone;
    // PmCommitProfile reports on the profile.
    if (settings::CommitBurst()) return TRUE;
    errors::Set(PMERR_SESSION_NOT_STORED);
    return FALSE;
}

}  // extern "C"
