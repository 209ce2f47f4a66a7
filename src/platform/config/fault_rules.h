// The fault list of PM_FAIL, `Name[@N][=code]` comma-separated, parsed:
// configuration checks it and keeps the rules, fail/ acts on them.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <vector>
#include "pm_types.h"

namespace pm::config {

// Every service that asks fail::Injected whether to fail.  PM_FAIL may
// name these only: any other name would be a rule that never fires.
inline constexpr std::array<std::string_view, 8> kFailableServices = {
    "DosAllocSeg", "DosReallocSeg",     "DosGetResource",  "WinCreateStdWindow",
    "WinLoadMenu", "WinLoadAccelTable", "WinSetSysColors", "WinSetSysValue",
};
bool IsFailableService(std::string_view name);

// One entry of PM_FAIL.
struct FaultRule {
    std::string service;
    ULONG call = 0;  // the N-th call to fail; 0 for every call
    ULONG code = 0;  // 0 when none was given
};

// Parses a PM_FAIL value.  False with `error` saying what is wrong with
// which entry, such as a name that is not one of kFailableServices.
// `rules` may be null when only checking.
bool ParseFaultRules(const std::string& text, std::vector<FaultRule>* rules, std::string* error);

}  // namespace pm::config
