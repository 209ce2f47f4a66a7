/*
 * Decides whether a service call should fail on purpose. Injected takes the lock on the one shared
 * injector, built from the configured rules at first use, and Fail advances that service's count
 * and looks for a matching rule.
 */
#include "fail/fail.h"

#include <mutex>

#include "config/config.h"

namespace pm::fail {
namespace {

struct Global {
    std::mutex mutex;
    Injector injector;
};

Global& Shared() {
    // Never destroyed: atexit handlers may still call services.
    static Global* global = new Global{{}, Injector(config::Get().faultRules)};
    return *global;
}

}  // namespace

Injector::Injector(std::vector<config::FaultRule> rules) : rules_(std::move(rules)) {
    // Several rules for one service share a single counter.
    for (const config::FaultRule& r : rules_) {
        bool known = false;
        for (const auto& c : calls_) known = known || c.first == r.service;
        if (!known) calls_.emplace_back(r.service, 0);
    }
}

bool Injector::Fail(const char* service, ULONG defaultCode, ULONG* code) {
    for (auto& [name, calls] : calls_) {
        if (name != service) continue;
        const ULONG call = ++calls;
        for (const config::FaultRule& r : rules_) {
            // Call 0 matches every call, 3 only the third; the first matching rule wins, and its
            // code 0 means the default.
            if (r.service == service && (r.call == 0 || r.call == call)) {
                if (code) *code = r.code ? r.code : defaultCode;
                return true;
            }
        }
        return false;
    }
    return false;
}

bool Injected(const char* service, ULONG defaultCode, ULONG* code) {
    Global& g = Shared();
    std::lock_guard lock(g.mutex);
    return g.injector.Fail(service, defaultCode, code);
}

}  // namespace pm::fail
