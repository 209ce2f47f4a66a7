// WinQueryEndRequest: why the desktop ended the program's message loop.
#include "../common/copy_terminated.h"
#include "../ending/ending.h"
#include "../errors/errors.h"
#include "pm_sys.h"
#include "pm_win.h"

// Hands the pending end request to the program: exit code and reason text are copied into the
// caller's record, which stays untouched when the answer is FALSE.
BOOL APIENTRY WinQueryEndRequest(HAB /*hab*/, PENDREQUEST pend) {
    if (!pend) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return FALSE;
    }
    if (!pm::ending::Pending()) return FALSE;
    const pm::ending::Request request = pm::ending::Current();
    pend->lExitCode = request.exitCode;
    pm::CopyTerminated(request.reason, pend->szReason, sizeof pend->szReason);
    return TRUE;
}
