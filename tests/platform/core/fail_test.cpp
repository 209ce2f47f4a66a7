#include <gtest/gtest.h>

#include "fail/fail.h"
#include "pm_kernel.h"
#include "process.h"

namespace {

using pm::fail::Injector;
using pm::fail::Rule;

std::vector<Rule> Rules(const std::string& text) {
    std::vector<Rule> rules;
    std::string error;
    EXPECT_TRUE(pm::fail::Parse(text, &rules, &error)) << text << ": " << error;
    return rules;
}

TEST(Fail, ParsesNamesCallsAndCodes) {
    const auto rules = Rules("DosAllocSeg, WinSetSysValue@2=4100,WinSetSysColors=0x1208,DosGetResource@3");
    ASSERT_EQ(rules.size(), 4u);
    const struct { const char* service; ULONG call, code; } want[] = {
        {"DosAllocSeg", 0, 0}, {"WinSetSysValue", 2, 4100}, {"WinSetSysColors", 0, 0x1208},
        {"DosGetResource", 3, 0}};
    for (std::size_t i = 0; i < rules.size(); ++i) {
        EXPECT_EQ(rules[i].service, want[i].service);
        EXPECT_EQ(rules[i].call, want[i].call) << want[i].service;
        EXPECT_EQ(rules[i].code, want[i].code) << want[i].service;
    }
}

TEST(Fail, RejectsMalformedEntries) {
    for (const char* bad : {"@2", "=5", "Dos Alloc", "DosAllocSeg@", "DosAllocSeg@0", "DosAllocSeg@-1",
                            "DosAllocSeg=", "DosAllocSeg=0", "DosAllocSeg=0x", "DosAllocSeg=65536",
                            "DosAllocSeg=0x1G", "DosAllocSeg=5@2", "DosAllocSeg@2@3", "9Dos"}) {
        std::string error;
        EXPECT_FALSE(pm::fail::Parse(bad, nullptr, &error)) << bad;
        EXPECT_FALSE(error.empty()) << bad;
    }
}

TEST(Fail, EachServiceCountsItsOwnCalls) {
    Injector inj(Rules("A@2=7,B,A@4"));
    ULONG code = 0;
    const struct { const char* service; bool fails; ULONG code; } calls[] = {
        {"A", false, 0}, {"B", true, 99}, {"C", false, 0}, {"A", true, 7}, {"B", true, 99},
        {"A", false, 0}, {"A", true, 99}, {"A", false, 0},
    };
    for (const auto& c : calls) {
        code = 0;
        EXPECT_EQ(inj.Fail(c.service, 99, &code), c.fails) << c.service;
        EXPECT_EQ(code, c.code) << c.service;
    }
}

// Through the environment: the second DosAllocSeg of a process fails with
// the code given, and the others succeed.
TEST(Fail, InjectedIntoAnotherProcess) {
    const auto run = [](const char* spec) {
        return core_test::Run({CORE_PROBE, "alloc", "100"}, {{"PM_FAIL", spec}}).out;
    };
    EXPECT_EQ(run("DosAllocSeg"), "8 0\n");
    EXPECT_EQ(run("DosAllocSeg=0x1F"), "31 0\n");
    EXPECT_EQ(run("DosAllocSeg@2"), "0 1\n");
    EXPECT_EQ(run("DosReallocSeg"), "0 1\n");
}

}  // namespace
