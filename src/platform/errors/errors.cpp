/*
 * Holds one process-wide error code that Set overwrites and WinGetLastError hands out once,
 * clearing it as it reads.
 */
#include "errors/errors.h"

#include <atomic>

#include "pm_sys.h"

namespace pm::errors {
namespace {
std::atomic<USHORT> lastError{0};
}

void Set(USHORT code) { lastError.store(code); }

}  // namespace pm::errors

extern "C" ERRORID APIENTRY WinGetLastError(HAB) {
    const USHORT code = pm::errors::lastError.exchange(0);
    return code ? MAKEERRORID(SEVERITY_ERROR, code) : 0;
}
