/*
 * Reports the configured version number; a null pointer is refused before anything is written or
 * traced.
 */
#include "config/config.h"
#include "pm_kernel.h"
#include "trace/trace.h"

extern "C" USHORT APIENTRY DosGetVersion(PUSHORT pVersion) {
    if (!pVersion) return ERROR_INVALID_PARAMETER;
    *pVersion = pm::config::Get().version;
    if (pm::trace::Enabled()) {
        pm::trace::Line("DosGetVersion() = " + pm::trace::Hex4(*pVersion));
    }
    return NO_ERROR;
}
