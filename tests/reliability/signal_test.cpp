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
    probe.Varnek(
        {}, script,
        {"/usr/bin/strace", "-f", "-qq", "-s", "32", "-o", probe.Path("writes"), "-e", "trace=write"});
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
    const struct {
        const char* signal;
        int number;
    } cases[] = {{"HUP", 1}, {"TERM", 15}, {"INT", 2}};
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

namespace reliability {
namespace {

// The Control Panel ends the same way: the signal arrives as its first
// rename (a screenshot's, the session being made already) begins, and the
// line names the edits it leaves unapplied.
std::string Pmcontrol() { return VARNEK_BIN_DIR "/pmcontrol"; }

// Three edits: the desktop background, the border width, the beep.
const std::string kThreeEdits = "key alt+p\nkey right\nkey alt+w\nkey right\nkey right\nkey alt+b\n";

TEST(Signals, TheControlPanelNamesTheEditsItLeaves) {
    const struct {
        const char* what;
        std::string keys;
        const char* signal;
        int number;
        const char* lost;
        int rename;    // the screenshot's: after the session's own when Apply wrote it
        bool applied;  // the live settings changed
    } cases[] = {
        {"three edits", kThreeEdits, "TERM", 15, "3 edited settings were not applied", 1, false},
        {"one edit", "key alt+b\n", "HUP", 1, "1 edited setting was not applied", 1, false},
        {"nothing edited", "", "INT", 2, "nothing was left unapplied", 1, false},
        {"asking whether to apply", kThreeEdits + "key esc\n", "TERM", 15,
         "3 edited settings were not applied", 1, false},
        {"applied", kThreeEdits + "key alt+a\n", "INT", 2, "nothing was left unapplied", 2, true},
    };
    for (const auto& c : cases) {
        Scene s;
        const std::string before = s.Pmdesk("show").out;
        const support::Ran run =
            s.Run({Pmcontrol()}, c.keys + "screenshot " + s.Path("log/shot.png") + "\n" + Waits(10),
                  SignalAt("rename,renameat,renameat2", c.rename, c.signal));
        EXPECT_EQ(run.exitCode, 128 + c.number) << c.what << run.err;
        EXPECT_EQ(run.err, std::string("pmcontrol: ended by SIG") + c.signal + "; " + c.lost + "\n")
            << c.what;
        EXPECT_EQ(s.Pmdesk("show").out != before, c.applied) << c.what;
    }
}

// A signal while Save's Apply writes the session (the run's first rename)
// lets the Save finish: the session and the profile both hold the edits,
// and no new file is left beside them.
TEST(Signals, AControlPanelSaveUnderWayCompletesFirst) {
    Scene s;
    s.Pmdesk("show");
    const support::Ran run = s.Run({Pmcontrol()}, kThreeEdits + "key alt+s\n" + Waits(10),
                                   SignalAt("rename,renameat,renameat2", 1, "TERM"));
    EXPECT_EQ(run.exitCode, 128 + 15) << run.err;
    EXPECT_EQ(run.err, "pmcontrol: ended by SIGTERM; nothing was left unapplied\n");
    EXPECT_NE(s.Pmdesk("show").out.find("SYSCLR -24 255 0 0\n"), std::string::npos);
    EXPECT_EQ(s.Pmdesk("profile").out,
              "PM_Colors Background 255 0 0\nPM_ControlPanel BorderWidth 6\nPM_ControlPanel Beep 0\n");
    EXPECT_EQ(s.Names("session"), (std::vector<std::string>{"lock", "settings"}));
    for (const std::string& name : s.Names("."))
        EXPECT_EQ(name.rfind("os2.ini.", 0), std::string::npos) << name << " left beside the profile";
}

}  // namespace
}  // namespace reliability
