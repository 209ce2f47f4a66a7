// PmQueryEndRequest: why the desktop ended the program's message loop;
// PmReportEndRequest: the line every program ends with then.
#include <cerrno>
#include <cstdio>

#include "common/copy_terminated.h"
#include "ending/ending.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "pm_win.h"

BOOL APIENTRY PmQueryEndRequest(HAB /*hab*/, PENDREQUEST pend) {
    if (!pend) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // No pending request is an ordinary answer, so no error is set and `pend` stays untouched.
    if (!pm::ending::Pending()) return FALSE;
    const pm::ending::Request request = pm::ending::Current();
    pend->lExitCode = request.exitCode;
    pm::CopyTerminated(request.reason, pend->szReason, sizeof pend->szReason);
    return TRUE;
}

BOOL APIENTRY PmReportEndRequest(HAB hab, PCSZ pszLost, PLONG plExitCode) {
    ENDREQUEST end;
    if (!pszLost || !plExitCode) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    // Without a pending request nothing is printed and `plExitCode` keeps its value. So a program
    // may call this whenever its loop ends and take FALSE to mean that the desktop did not ask for
    // it.
    if (!PmQueryEndRequest(hab, &end)) return FALSE;
    std::fprintf(stderr, "%s: %s; %s\n", program_invocation_short_name, end.szReason, pszLost);
    *plExitCode = end.lExitCode;
    return TRUE;
}
