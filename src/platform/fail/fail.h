// Fault injection (PM_FAIL): `Name[@N][=code]`, comma-separated.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>
#include "pm_types.h"

namespace pm::fail {

// Every service that asks Injected whether to fail.  PM_FAIL may name these
// only: any other name would be a rule that never fires.
inline constexpr std::array<std::string_view, 8> kServices = {
    "DosAllocSeg", "DosReallocSeg",     "DosGetResource",  "WinCreateStdWindow",
    "WinLoadMenu", "WinLoadAccelTable", "WinSetSysColors", "WinSetSysValue",
};
bool IsService(std::string_view name);

// Counts a call of `service`; true when this call is to fail.  `code`
// receives the error code given in PM_FAIL, or `defaultCode` when none was.
bool Injected(const char* service, ULONG defaultCode, ULONG* code);

// One entry of PM_FAIL.
struct Rule {
    std::string service;
    ULONG call = 0;       // the N-th call to fail; 0 for every call
    ULONG code = 0;       // 0 when none was given
};

// Parses a PM_FAIL value.  False with `error` saying what is wrong with
// which entry, such as a name that is not one of kServices.  `rules` may be null when only checking.
bool Parse(const std::string& text, std::vector<Rule>* rules, std::string* error);

// The rules and a call counter per service they name.  Injected uses the
// one built from PM_FAIL.
class Injector {
public:
    explicit Injector(std::vector<Rule> rules);
    bool Fail(const char* service, ULONG defaultCode, ULONG* code);

private:
    std::vector<Rule> rules_;
    std::vector<std::pair<std::string, ULONG>> calls_;  // service, calls so far
};

}  // namespace pm::fail
