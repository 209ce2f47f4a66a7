/*
 * Copies a resource bound into the program into a new segment and gives the caller its selector.
 * The checks come before the allocation, so a failure leaves no segment behind and the caller's
 * selector unwritten. The exported call wraps the work so that failures are traced with their code
 * as well.
 */
#include <cstring>

#include "fail/fail.h"
#include "kernel/segments.h"
#include "pm_kernel.h"
#include "resources/resources.h"
#include "trace/trace.h"

namespace {

using namespace pm;

USHORT GetResource(HMODULE hmod, USHORT type, USHORT id, PSEL pSel) {
    ULONG code = ERROR_RESOURCE_NOT_FOUND;
    if (!pSel) return ERROR_INVALID_PARAMETER;
    if (fail::Injected("DosGetResource", ERROR_RESOURCE_NOT_FOUND, &code)) return static_cast<USHORT>(code);
    if (hmod != 0) return ERROR_INVALID_HANDLE;  // only the program's own resources are bound in
    const pm::resources::Entry* e = pm::resources::Find(type, id);
    if (!e) return ERROR_RESOURCE_NOT_FOUND;
    if (e->size > pm::kernel::kSegmentLimit) return ERROR_NOT_ENOUGH_MEMORY;
    const SEL sel = pm::kernel::NewSegment(e->size);
    if (!sel) return ERROR_NOT_ENOUGH_MEMORY;
    // An empty resource still gets a selector, for a segment of size 0; only the copy is skipped.
    if (e->size) std::memcpy(PmSegmentAddress(sel, 0), e->data, e->size);
    *pSel = sel;
    return NO_ERROR;
}

}  // namespace

extern "C" USHORT APIENTRY DosGetResource(HMODULE hmod, USHORT idType, USHORT idName, PSEL pSel) {
    const USHORT rc = GetResource(hmod, idType, idName, pSel);
    if (trace::Enabled()) {
        trace::Line("DosGetResource(" + std::to_string(hmod) + ", " + std::to_string(idType) + ", " +
                    std::to_string(idName) + ") = " + std::to_string(rc));
    }
    return rc;
}
