/*
 * Parses the fault list in one pass: cut at commas, trim, split the entry into name, call number
 * and code, then check each piece. The first bad entry ends the parse with a message that quotes
 * it.
 */
#include "config/fault_rules.h"

#include <algorithm>

#include "common/echo.h"

namespace pm::config {
namespace {

bool IsIdentifier(std::string_view s) {
    if (s.empty()) return false;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
        const bool digit = c >= '0' && c <= '9';
        // A digit may not come first.
        if (!letter && !(digit && i > 0)) return false;
    }
    return true;
}

// Decimal or 0x hex, within [1, limit].
bool ParseNumber(std::string_view s, ULONG limit, ULONG* out) {
    int base = 10;
    // A bare "0x" is too short to count as a prefix, so it is read as decimal and fails at the x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        base = 16;
        s.remove_prefix(2);
    }
    // Ten digits are enough for the largest 32-bit decimal, 4294967295, and ten hex digits still
    // fit in n, so the sum cannot wrap before the limit is tested.
    if (s.empty() || s.size() > 10) return false;
    unsigned long long n = 0;
    for (char c : s) {
        int d;
        if (c >= '0' && c <= '9') d = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
        else return false;
        n = n * base + d;
    }
    // Zero is refused because FaultRule uses it for "every call" and "no code given".
    if (n < 1 || n > limit) return false;
    *out = static_cast<ULONG>(n);
    return true;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

std::string ServiceList() {
    std::string list;
    for (std::string_view name : kFailableServices) {
        if (!list.empty()) list += ", ";
        list += name;
    }
    return list;
}

}  // namespace

bool IsFailableService(std::string_view name) {
    return std::find(kFailableServices.begin(), kFailableServices.end(), name) != kFailableServices.end();
}

bool ParseFaultRules(const std::string& text, std::vector<FaultRule>* rules, std::string* error) {
    std::vector<FaultRule> parsed;
    std::string_view rest(text);
    while (true) {
        const std::size_t comma = rest.find(',');
        // Without a comma, substr takes all that remains. Blanks are trimmed only around the whole
        // entry, so "DosAllocSeg @2" keeps a blank in its name and is refused.
        const std::string_view entry = Trim(rest.substr(0, comma));
        // Empty entries are skipped, so a trailing or doubled comma does no harm and an empty text
        // gives no rules.
        if (!entry.empty()) {
            FaultRule rule;
            const std::size_t at = entry.find('@'), eq = entry.find('=');
            // npos is the largest value, so a missing sign never wins the minimum.
            // "DosAllocSeg@2=8" has at 11 and eq 13: the name is the first 11 characters, the call
            // "2" and the code "8".
            const std::size_t nameEnd = std::min(at, eq);
            rule.service = std::string(entry.substr(0, nameEnd));
            std::string problem;
            if (!IsIdentifier(rule.service)) {
                problem = "the service name is missing or not a name";
            } else if (!IsFailableService(rule.service)) {
                problem = "the service \"" + Echo(rule.service) +
                          "\" is not one that can be failed, which are " + ServiceList();
            } else if (at != std::string_view::npos &&
                       (at > eq || !ParseNumber(entry.substr(at + 1, eq == std::string_view::npos
                                                                         ? std::string_view::npos
                                                                         : eq - at - 1),
                                                0xFFFFFFFFu, &rule.call))) {
                // Also reached when the signs are in the wrong order, as in "DosAllocSeg=5@2".
                problem = "@N needs a call number of 1 or more";
            } else if (eq != std::string_view::npos &&
                       !ParseNumber(entry.substr(eq + 1), 0xFFFF, &rule.code)) {
                problem = "=code needs an error code 1..65535, decimal or 0x hex";
            }
            if (!problem.empty()) {
                if (error) *error = "in \"" + Echo(entry) + "\" " + problem;
                return false;
            }
            parsed.push_back(std::move(rule));
        }
        // Must come before the next line: npos + 1 is 0, which would remove nothing and loop
        // forever.
        if (comma == std::string_view::npos) break;
        rest.remove_prefix(comma + 1);
    }
    // Reached only when every entry passed, so a failed parse leaves the caller's rules as they
    // were.
    if (rules) *rules = std::move(parsed);
    return true;
}

}  // namespace pm::config
