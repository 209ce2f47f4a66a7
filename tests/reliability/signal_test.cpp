// SIGINT, SIGTERM and SIGHUP end Varnek cleanly: the signal arrives (sent
// by strace as a chosen system call begins), the program goes on to where
// it waits for input, then says on stderr what was not saved and ends with
// 128 + the signal number.  A save under way completes first.
#include <gtest/gtest.h>

#include <filesystem>

#include "scene.h"

namespace reliability {
namespace {

std::string Waits(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += "wait 10\n";
    return s;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    for (std::size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1)
        lines.push_back(text.substr(at, nl - at));
    return lines;
}

// The number of the write that puts the first trace line starting with
// `prefix` (the call it traces has returned by then), counted by strace over
// every write of a run like the real one: a sanitizer build makes writes of
// its own besides the trace's.
int WriteAfter(const Scene& s, const std::string& script, const std::string& prefix) {
    Scene probe;
    probe.Write("work/varnek.ini", s.Read("work/varnek.ini"));
    probe.env["PM_TRACE"] = probe.Path("trace");
    probe.Varnek({}, script, {"/usr/bin/strace", "-f", "-qq", "-s", "32", "-o", probe.Path("writes"), "-e", "trace=write"});
    const std::vector<std::string> lines = Lines(probe.Read("writes"));
    int writes = 0;
    for (const std::string& line : lines) {
        if (line.find("write(") == std::string::npos) continue;
        ++writes;
        if (line.find(", \"" + prefix) != std::string::npos) return writes;
    }
    ADD_FAILURE() << "no trace line " << prefix;
    return 1;
}

TEST(Signals, DeletedPreferencesThatWereNotWrittenAreNamed) {
    Scene s;
    s.Write("work/varnek.ini", SampleFile());
    const std::string script = "key ctrl+d\nkey space\nkey down\nkey space\nkey enter\n" + Waits(20);
    const int n = WriteAfter(s, script, "WinDlgBox(");
    s.env["PM_TRACE"] = s.Path("trace");  // the writes counted are its lines
    const support::Ran run = s.Varnek({}, script, SignalAt("write", n, "TERM"));
    EXPECT_EQ(run.exitCode, 128 + 15) << run.err;
    EXPECT_EQ(run.err, "varnek: ended by SIGTERM; 2 deleted preferences were not written\n");
    EXPECT_EQ(s.Read("work/varnek.ini"), SampleFile());
}

TEST(Signals, ASaveUnderWayCompletesFirst) {
    Scene s;
    s.Write("work/varnek.ini", SampleFile());
    s.Pmdesk("show");  // the session exists: the save's rename is the run's first
    const std::string script = "key ctrl+d\nkey space\nkey enter\nkey f3\nkey y\n" + Waits(5);
    Scene clean;
    clean.Write("work/varnek.ini", SampleFile());
    ASSERT_EQ(clean.Varnek({}, "key ctrl+d\nkey space\nkey enter\nkey f3\nkey y\n").exitCode, 0);
    const support::Ran run = s.Varnek({}, script, SignalAt("rename", 1, "INT"));
    EXPECT_EQ(run.exitCode, 128 + 2) << run.err;
    EXPECT_EQ(run.err, "varnek: ended by SIGINT; nothing was left unsaved\n");
    EXPECT_EQ(s.Read("work/varnek.ini"), clean.Read("work/varnek.ini"));
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(s.Path("work")))
        files += entry.path().filename() != "script";
    EXPECT_EQ(files, 1) << "no new file is left beside varnek.ini";
}

TEST(Signals, AQuietWindowEndsWithNothingUnsaved) {
    const struct { const char* signal; int number; } cases[] = {{"HUP", 1}, {"TERM", 15}, {"INT", 2}};
    for (const auto& c : cases) {
        Scene s;
        s.Write("work/varnek.ini", SampleFile());
        s.env["PM_TRACE"] = s.Path("trace");
        const support::Ran run = s.Varnek({}, Waits(10), SignalAt("write", 5, c.signal));
        EXPECT_EQ(run.exitCode, 128 + c.number) << c.signal << run.err;
        EXPECT_EQ(run.err, std::string("varnek: ended by SIG") + c.signal + "; nothing was left unsaved\n");
        const std::vector<std::string> trace = Lines(s.Read("trace"));
        ASSERT_FALSE(trace.empty());
        EXPECT_EQ(trace.back(), "DosExit(EXIT_PROCESS, " + std::to_string(128 + c.number) + ")")
            << "the program's own shutdown ran";
    }
}

}  // namespace
}  // namespace reliability
