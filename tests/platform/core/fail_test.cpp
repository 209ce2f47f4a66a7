/*
 * Checks fault injection from the rule text to its effect. The text is parsed into rules of
 * service, call number and code; an Injector built from them counts calls and decides which fail;
 * and a probe process shows the same rules arriving through PM_FAIL. One test reads the program's
 * own sources to hold the list of accepted service names to the places that ask for a fault.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "fail/fail.h"
#include "pm_kernel.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

using pm::fail::Injector;
using Rule = pm::config::FaultRule;

// Parses text that is expected to be valid. It uses EXPECT because GoogleTest's ASSERT macros
// cannot leave a function that returns a value.
std::vector<Rule> Rules(const std::string& text) {
    std::vector<Rule> rules;
    std::string error;
    EXPECT_TRUE(pm::config::ParseFaultRules(text, &rules, &error)) << text << ": " << error;
    return rules;
}

TEST(Fail, ParsesNamesCallsAndCodes) {
    const auto rules = Rules("DosAllocSeg, WinSetSysValue@2=4100,WinSetSysColors=0x1208,DosGetResource@3");
    // Guards the indexing below, which would run past the end if the parser returned fewer rules.
    ASSERT_EQ(rules.size(), 4u);
    const struct {
        const char* service;
        // A call of 0 means every call, and a code of 0 means that none was given, leaving the
        // code to the service. Codes may be decimal or hexadecimal.
        ULONG call, code;
    } want[] = {{"DosAllocSeg", 0, 0},
                {"WinSetSysValue", 2, 4100},
                {"WinSetSysColors", 0, 0x1208},
                {"DosGetResource", 3, 0}};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules[i].service, want[i].service);
        EXPECT_EQ(rules[i].call, want[i].call) << want[i].service;
        EXPECT_EQ(rules[i].code, want[i].code) << want[i].service;
    }
}

TEST(Fail, RejectsMalformedEntries) {
    // Since 0 already means "not given", @0 and =0 are refused. The largest code fits 16 bits, so
    // 65536 is one too many. The call number must come before the code, which rules out =5@2.
    for (const char* bad : {"@2", "=5", "Dos Alloc", "DosAllocSeg@", "DosAllocSeg@0", "DosAllocSeg@-1",
                            "DosAllocSeg=", "DosAllocSeg=0", "DosAllocSeg=0x", "DosAllocSeg=65536",
                            "DosAllocSeg=0x1G", "DosAllocSeg=5@2", "DosAllocSeg@2@3", "9Dos"}) {
        std::string error;
        EXPECT_FALSE(pm::config::ParseFaultRules(bad, nullptr, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Fail, EachServiceCountsItsOwnCalls) {
    // The five DosAllocSeg calls below go: pass, fail with 7, pass, fail with 99, pass. The
    // WinLoadMenu calls in between do not advance that count, and its rule without a number fires
    // both times.
    Injector inj(Rules("DosAllocSeg@2=7,WinLoadMenu,DosAllocSeg@4"));
    ULONG code = 0;
    const struct {
        const char* service;
        bool fails;
        ULONG code;
    } calls[] = {
        {"DosAllocSeg", false, 0}, {"WinLoadMenu", true, 99}, {"WinSetSysValue", false, 0},
        {"DosAllocSeg", true, 7},  {"WinLoadMenu", true, 99}, {"DosAllocSeg", false, 0},
        {"DosAllocSeg", true, 99}, {"DosAllocSeg", false, 0},
    };
    for (const auto& c : calls) {
        // Reset before each call, so the comparison also shows that a call allowed to succeed
        // leaves the code alone.
        code = 0;
        // 99 is the service's own error code, used when the matching rule gives none.
        EXPECT_EQ(inj.Fail(c.service, 99, &code), c.fails) << c.service;
        EXPECT_EQ(code, c.code) << c.service;
    }
}

// A misspelt or unknown name would be a rule that never fires: it is
// refused, and the error names it and every name that is accepted.
TEST(Fail, RejectsServicesThatCannotFail) {
    // Names are matched exactly, upper and lower case included, so dosallocseg is refused.
    for (const char* bad :
         {"DosAlocSeg", "dosallocseg", "DosAllocSeg,WinSetSysColour@2", "WinQueryWindow=5", "A@2"}) {
        std::string error;
        EXPECT_FALSE(pm::config::ParseFaultRules(bad, nullptr, &error)) << bad;
        const std::string text(bad);
        const std::size_t comma = text.find(',');
        const std::string last = comma == std::string::npos ? text : text.substr(comma + 1);
        // Cuts the call and code off the last entry: "DosAllocSeg,WinSetSysColour@2" leaves
        // WinSetSysColour, the name the error must quote.
        const std::string name = last.substr(0, last.find_first_of("@="));
        EXPECT_NE(error.find("\"" + name + "\""), std::string::npos) << error;
        for (std::string_view service : pm::config::kFailableServices)
            EXPECT_NE(error.find(service), std::string::npos) << service << " in " << error;
    }
}

// The list is the truth: every service the stand-in lets fail is in it, and
// it names no service that never asks.
TEST(Fail, ServiceListMatchesTheServicesThatAsk) {
    // The search relies on the name being written as a literal right after the parenthesis; a name
    // passed in a variable would not be found.
    const std::string call = "fail::Injected(\"";
    std::set<std::string> asking;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(VARNEK_SOURCE_DIR "/src")) {
        if (!entry.is_regular_file() || entry.path().extension() != ".cpp") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (std::size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            const std::size_t name = at + call.size();
            asking.insert(text.substr(name, text.find('"', name) - name));
        }
    }
    const std::set<std::string> listed(pm::config::kFailableServices.begin(),
                                       pm::config::kFailableServices.end());
    // Comparing whole sets catches both a service that asks without being listed and a listed one
    // that no longer asks.
    EXPECT_EQ(asking, listed);
    for (std::string_view service : pm::config::kFailableServices) {
        EXPECT_TRUE(pm::config::IsFailableService(service)) << service;
        // Both output pointers may be null when only the verdict matters.
        EXPECT_TRUE(pm::config::ParseFaultRules(std::string(service) + "@1=5", nullptr, nullptr)) << service;
    }
}

// Through the environment: the second DosAllocSeg of a process fails with
// the code given, and the others succeed.
TEST(Fail, InjectedIntoAnotherProcess) {
    const auto run = [](const char* spec) {
        return support::RunWithEnv({CORE_PROBE, "alloc", "100"}, {{"PM_FAIL", spec}}).out;
    };
    // Without a code in the rule, the probe reports 8, the system's code for not enough memory. A
    // given 0x1F comes back as 31.
    EXPECT_EQ(run("DosAllocSeg"), "8 0\n");
    EXPECT_EQ(run("DosAllocSeg=0x1F"), "31 0\n");
    EXPECT_EQ(run("DosAllocSeg@2"), "0 1\n");
    // A rule for another service leaves the probe's allocation to succeed.
    EXPECT_EQ(run("DosReallocSeg"), "0 1\n");
}

}  // namespace
