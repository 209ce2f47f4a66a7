/*
 * Checks the text of the call trace at two levels. The first two tests call the formatting helpers
 * directly and compare the text for strings, window handles, colours and tables. The last runs the
 * probe program several times with PM_TRACE pointing at one file and compares the whole file, so
 * the order of the runs matters.
 */
#include <gtest/gtest.h>

#include "pm.h"
#include "support/desk.h"
#include "support/process.h"
#include "trace/trace.h"

namespace {

namespace trace = pm::trace;

TEST(Trace, StringsQuoteAndEscape) {
    const struct {
        std::string in;
        const char* out;
    } cases[] = {
        {"Varnek", "\"Varnek\""},
        {"say \"hi\"", "\"say \\\"hi\\\"\""},
        {"a\\b", "\"a\\\\b\""},
        {"tab\there", "\"tab\\x09here\""},
        {"\x7F\x80\xFF", "\"\\x7F\\x80\\xFF\""},
        {"", "\"\""},
        {" ~", "\" ~\""},
    };
    // Bytes outside the printable range 0x20 to 0x7E come out as \x and two hex digits; quotes and
    // backslashes get a backslash.
    for (const auto& c : cases) EXPECT_EQ(trace::Str(c.in.c_str()), c.out) << c.in;
    EXPECT_EQ(trace::Str(nullptr), "NULL");
    // With a length given, a zero byte is part of the text and does not end it.
    EXPECT_EQ(trace::Str("a\0b", 3), "\"a\\x00b\"");
}

TEST(Trace, HandlesColoursAndTables) {
    EXPECT_EQ(trace::Hwnd(HWND_DESKTOP), "HWND_DESKTOP");
    EXPECT_EQ(trace::Hwnd(HWND_TOP), "HWND_TOP");
    EXPECT_EQ(trace::Hwnd(HWND_BOTTOM), "HWND_BOTTOM");
    EXPECT_EQ(trace::Hwnd(17), "hwnd:17");
    EXPECT_EQ(trace::Rgb(0xFFFFFF), "0xFFFFFF");
    EXPECT_EQ(trace::Rgb(0x0000AB), "0x0000AB");
    // Six digits are the minimum width: a value needing more is shown in eight and not cut.
    EXPECT_EQ(trace::Rgb(0x01000000), "0x01000000");
    EXPECT_EQ(trace::Hex4(0x0A14), "0x0A14");
    const LONG table[] = {0xFFFFFF, 0x000080, 0};
    EXPECT_EQ(trace::Table(table, 3), "[0xFFFFFF 0x000080 0x000000]");
    EXPECT_EQ(trace::Table(table, 0), "[]");
}

// The lines a process writes, in call order, appended to what was there.
TEST(Trace, CallsAppendOneLineEach) {
    const std::string dir = support::TheDesk().NewFolder("trace");
    const std::string file = dir + "/trace";
    // Existing text shows that a run appends and does not truncate.
    support::WriteFile(file, "earlier\n");
    const support::Env env = {{"PM_TRACE", file}, {"PM_SESSION", dir + "/s"}, {"USER_INI", dir + "/ini"}};
    // Each run is a process of its own, so the file is opened anew every time.
    ASSERT_EQ(support::RunWithEnv({CORE_PROBE, "set-value", "4", "3"}, env).exitCode, 0);
    ASSERT_EQ(support::RunWithEnv({CORE_PROBE, "set-colours", "-41", "0xFFFFFF", "0x123456"}, env).exitCode,
              0);
    ASSERT_EQ(
        support::RunWithEnv({CORE_PROBE, "write-profile", "PM_Colors", "ButtonLight", "255 255 255"}, env)
            .exitCode,
        0);
    ASSERT_EQ(support::RunWithEnv({CORE_PROBE, "alloc", "6400"}, env).exitCode, 0);
    EXPECT_EQ(support::ReadFile(file),
              "earlier\n"
              "WinSetSysValue(HWND_DESKTOP, 4, 3) = 1\n"
              "WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, -41, 2, [0xFFFFFF 0x123456]) = 1\n"
              "WinWriteProfileString(hab, \"PM_Colors\", \"ButtonLight\", \"255 255 255\") = 1\n"
              "DosAllocSeg(6400, 1, 0) = 0\n");
}

}  // namespace
