// Fault injection (PM_FAIL): the calls of each service counted against
// the rules the configuration parsed (config/fault_rules.h).
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "config/fault_rules.h"
#include "pm_types.h"

namespace pm::fail {

// Counts a call of `service`; true when this call is to fail.  `code`
// receives the error code given in PM_FAIL, or `defaultCode` when none was.
bool Injected(const char* service, ULONG defaultCode, ULONG* code);

// The rules and a call counter per service they name.  Injected uses the
// one built from PM_FAIL.
class Injector {
public:
    explicit Injector(std::vector<config::FaultRule> rules);
    bool Fail(const char* service, ULONG defaultCode, ULONG* code);

private:
    std::vector<config::FaultRule> rules_;
    std::vector<std::pair<std::string, ULONG>> calls_;  // service, calls so far
};

}  // namespace pm::fail
