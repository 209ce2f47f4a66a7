// Fault injection (PM_FAIL): `Name[@N][=code]`, comma-separated.
#pragma once
#include "pm_types.h"

namespace pm::fail {

// Counts a call of `service`; true when this call is to fail.  `code`
// receives the error code given in PM_FAIL, or `defaultCode` when none was.
bool Injected(const char* service, ULONG defaultCode, ULONG* code);

}  // namespace pm::fail
