// PmCommitProfile and PmQueryStoreFailure: how a program learns that the
// profile or the session did not take its changes, and which file.
#include <string>

#include "common/copy_terminated.h"
#include "errors/errors.h"
#include "pm_sys.h"
#include "settings/store_failure.h"
#include "settings/user_profile.h"
#include "trace/trace.h"

extern "C" {

BOOL APIENTRY PmCommitProfile(HAB) {
    const bool stored = pm::settings::profile::CommitBurst();
    if (!stored) pm::errors::Set(PMERR_PROFILE_NOT_STORED);
    if (pm::trace::Enabled()) pm::trace::Line("PmCommitProfile(hab) = " + std::to_string(stored));
    return stored ? TRUE : FALSE;
}

ULONG APIENTRY PmQueryStoreFailure(HAB, ULONG cchMax, PSZ pszText) {
    if (!pszText || cchMax == 0) {
        pm::errors::Set(PMERR_INVALID_PARAMETER);
        return 0;
    }
    return static_cast<ULONG>(pm::CopyTerminated(pm::settings::LastStoreFailure(), pszText, cchMax));
}

}  // extern "C"
