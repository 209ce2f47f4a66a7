// The last-error value that WinGetLastError reports.
#pragma once
#include "pm_types.h"

namespace pm::errors {

void Set(USHORT code);  // a failed Win call: severity error, this code

}  // namespace pm::errors
