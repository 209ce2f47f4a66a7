/*
 * These tests cover the desktop session, whose live colours and values are shared by processes
 * through a settings file, and the profile it starts from. Desk gives a test its own session
 * folder and profile, and passes them to pmdesk and the probe through the environment. The first
 * process to need the session builds it from the profile and defaults; later ones read the stored
 * session until a reset. Other tests call the API in the test process itself, or make writes fail
 * or overlap to see what survives.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "pm.h"
#include "settings/live_state.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

using support::Env;

// A desktop of its own: profile and session in a fresh folder.
struct Desk {
    // Each Desk gets its folder on construction, and the folder holds neither session nor profile
    // until a test or a child process writes one.
    std::string dir = support::TheDesk().NewFolder("desk");
    Env env() const { return {{"PM_SESSION", dir + "/session"}, {"USER_INI", dir + "/os2.ini"}}; }
    std::string Show() const { return support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "show"}, env()).out; }
    std::string Probe(std::vector<std::string> args) const {
        // The arguments are taken by value, so the program's path can be put in front without
        // touching the caller's list.
        args.insert(args.begin(), CORE_PROBE);
        return support::RunWithEnv(args, env()).out;
    }
    pm::settings::LiveState Session() const {
        pm::settings::LiveState live;
        // This reads the stored file directly, without asking a process that may hold its own view
        // of the settings.
        std::string error;
        EXPECT_TRUE(pm::settings::ParseLive(support::ReadFile(dir + "/session/settings"), &live, &error))
            << error;
        return live;
    }
};

bool Has(const std::string& text, const std::string& line) {
    // The added newline keeps "SV 9 1" from matching a line such as "SV 9 150".
    return text.find(line + "\n") != std::string::npos;
}

TEST(Session, SystemStartFromTheProfileThenDefaults) {
    Desk d;
    support::WriteFile(d.dir + "/os2.ini",
                       "[PM_Colors]\nBackground=0 128 255\nMenu=300 0 0\nnot an entry\n"
                       "[PM_ControlPanel]\nBorderWidth=7\nDoubleClickSpeed=-3\nBeep=loud\n");
    const auto r = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "show"}, d.env());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_TRUE(Has(r.out, "SYSCLR -24 0 128 255"));
    // 300 is above the range of a colour byte, so the whole entry is dropped and not clipped to
    // 255.
    EXPECT_TRUE(Has(r.out, "SYSCLR -21 255 255 255")) << "an unusable colour takes the default";
    EXPECT_TRUE(Has(r.out, "SYSCLR -41 255 255 255"));
    EXPECT_TRUE(Has(r.out, "SYSCLR -10 0 127 127"));
    EXPECT_TRUE(Has(r.out, "SV 4 7"));
    EXPECT_TRUE(Has(r.out, "SV 5 7")) << "BorderWidth sets both sizing borders";
    // Negative numbers are accepted as they are; Beep=loud is no number and falls back to 1.
    EXPECT_TRUE(Has(r.out, "SV 1 -3"));
    EXPECT_TRUE(Has(r.out, "SV 6 1"));
    EXPECT_TRUE(Has(r.out, "SV 9 700"));
    EXPECT_TRUE(Has(r.out, "SV 67 116"));
    // 32 colours, from -41 to -10, and the 7 values that can be set make 39 lines, with nothing
    // else on standard output.
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 39);
    // The unreadable line is reported by its number, the two unusable entries by their text.
    EXPECT_NE(r.err.find("line 4"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Menu=300 0 0"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("Beep=loud"), std::string::npos) << r.err;
    struct stat st;
    ASSERT_EQ(stat((d.dir + "/session").c_str(), &st), 0);
    // Only the owner may enter the session folder.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
}

TEST(Session, DamagedProfileLineSurvivesAWrite) {
    Desk d;
    const std::string ini = d.dir + "/os2.ini";
    support::WriteFile(ini, "[PM_Colors]\n%% damaged %%\nMenu=1 2 3\n");
    // A mode unlike the usual one for new files shows whether the write carries it over.
    chmod(ini.c_str(), 0640);
    EXPECT_EQ(d.Probe({"write-profile", "PM_Colors", "Menu", "9 9 9"}), "1\n9 9 9\n");
    EXPECT_EQ(d.Probe({"write-profile", "PM_ControlPanel", "Beep", "0"}), "1\n0\n");
    // Menu changes in place below the damaged line, and the new section follows after a blank
    // line, with plain LF like the rest.
    EXPECT_EQ(support::ReadFile(ini),
              "[PM_Colors]\n%% damaged %%\nMenu=9 9 9\n\n[PM_ControlPanel]\nBeep=0\n");
    struct stat st;
    ASSERT_EQ(stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u) << "the profile keeps its mode";
    const auto r = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "profile"}, d.env());
    EXPECT_EQ(r.out, "PM_Colors Menu 9 9 9\nPM_ControlPanel Beep 0\n");
}

// The session's update failing after the call answered TRUE (the rename
// made to fail with EIO): the commit says so, the change is taken back,
// and Poll hands it out so the frames repaint; the store keeps its value.
TEST(Session, UpdateThatFailsAfterTheCallTakesTheChangeBack) {
    // All three calls are named because the C library may use any of them for a rename.
    const std::string calls = "rename,renameat,renameat2";
    const struct {
        const char* name;
        std::vector<std::string> prefix;
        const char* said;
        const char* stored;
    } cases[] = {
        {"stored", {}, "1\n1\n6\nvalues\n", "SV 4 6"},
        {"rename fails",
         {"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + calls, "-e",
          "inject=" + calls + ":error=EIO:when=1"},
         "1\n0 7937\n4\nvalues 4\n",
         "SV 4 4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Desk d;
        // This run creates the session first, so that the first rename in the probe is the one for
        // its update and not one from the session's creation.
        ASSERT_TRUE(Has(d.Show(), "SV 4 4"));
        std::vector<std::string> args = c.prefix;
        for (const char* a : {CORE_PROBE, "commit", "4", "6"}) args.push_back(a);
        Env env = d.env();
        env["ASAN_OPTIONS"] = "detect_leaks=0";  // no leak check under ptrace
        const auto run = support::RunWithEnv(args, env);
        EXPECT_EQ(run.out, c.said) << run.err;
        EXPECT_TRUE(Has(d.Show(), c.stored));
    }
}

// A profile whose last line ends in a bare CR, as an editor may leave it:
// another key written after it leaves that entry's value as it was, not
// "value\r".
TEST(Session, BareCrLastLineKeepsItsValueWhenAKeyIsAdded) {
    Desk d;
    const std::string ini = d.dir + "/os2.ini";
    support::WriteFile(ini, "[Other]\r\nKey=value\r");
    EXPECT_EQ(d.Probe({"write-profile", "PM_Colors", "Menu", "9 9 9"}), "1\n9 9 9\n");
    const auto r = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "profile"}, d.env());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // A CR taken into the value would show up here before the line end.
    EXPECT_EQ(r.out, "Other Key value\nPM_Colors Menu 9 9 9\n");
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(support::ReadFile(ini).rfind("[Other]\r\nKey=value\r", 0), 0u) << "the old line's bytes stay";
}

TEST(Session, ProfileWrittenByRootKeepsItsOwner) {
    if (geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    Desk d;
    const std::string ini = d.dir + "/os2.ini";
    support::WriteFile(ini, "[PM_Colors]\nMenu=1 2 3\n");
    // Root's write would leave a newly created file owned by root unless the owner is copied to
    // it.
    ASSERT_EQ(chown(ini.c_str(), 65534, 65534), 0);
    EXPECT_EQ(d.Probe({"write-profile", "PM_Colors", "Menu", "9 9 9"}), "1\n9 9 9\n");
    struct stat st;
    ASSERT_EQ(stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u) << "the replaced profile still belongs to its user";
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(support::ReadFile(ini), "[PM_Colors]\nMenu=9 9 9\n");
}

TEST(Session, ProfileWriteThatCannotBeStoredLosesNothing) {
    Desk d;
    const std::string ini = d.dir + "/os2.ini";
    std::string before = "[PM_Colors]\n";
    // The keys and the header come to 2502 bytes, well above the limit. The shell's exec keeps the
    // limit for the probe, which ignores SIGXFSZ and so sees a failed write instead of being
    // killed.
    for (int i = 0; i < 200; ++i) before += "Key" + std::to_string(i) + "=1 2 3\n";
    support::WriteFile(ini, before);
    // A 1 KB file size limit: the new file cannot be written whole.
    const auto r = support::RunWithEnv(
        {"/bin/sh", "-c", "ulimit -f 1 && exec " CORE_PROBE " write-profile PM_Colors Menu '4 5 6'"},
        d.env());
    // The write reports failure, yet a query in the same process returns the new value. The file
    // on disk keeps the old text.
    EXPECT_EQ(r.out, "0 " + std::to_string(PMERR_NO_MEMORY) + "\n4 5 6\n")
        << "held in memory for the process";
    EXPECT_NE(r.err.find("cannot be written"), std::string::npos) << r.err;
    EXPECT_EQ(support::ReadFile(ini), before);
    // The count covers leftover files beside the profile, where a failed replacement would leave
    // its partial copy.
    EXPECT_EQ(support::Run({"/bin/sh", "-c", "ls " + d.dir + " | grep -c tmp"}).out, "0\n")
        << "no temporary left";
}

TEST(Session, BadProfileArgumentsAreRefused) {
    char buf[16];
    EXPECT_FALSE(WinWriteProfileString(1, nullptr, "k", "v"));
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(1)), PMERR_INVALID_PARAMETER);
    EXPECT_FALSE(WinWriteProfileString(1, "App", "a=b", "v"));
    EXPECT_FALSE(WinWriteProfileString(1, "App", "k", "two\nlines"));
    // The full error id carries the severity as well. It comes from the newline case just above,
    // as errors replace one another.
    EXPECT_EQ(WinGetLastError(1), MAKEERRORID(SEVERITY_ERROR, PMERR_INVALID_PARAMETER));
    EXPECT_EQ(WinGetLastError(1), 0u) << "reading the error resets it";
    EXPECT_TRUE(WinWriteProfileString(1, "TestApp", "Long", "0123456789ABCDEFGHIJ"));
    // The value has 20 characters and the buffer 16 bytes, so 15 are copied. The returned 16
    // counts the terminating zero, just as "dflt" gives 5.
    EXPECT_EQ(WinQueryProfileString(1, "TestApp", "Long", nullptr, buf, sizeof buf), 16);
    EXPECT_STREQ(buf, "0123456789ABCDE") << "cut to the buffer, terminated";
    EXPECT_EQ(WinQueryProfileString(1, "TestApp", "None", "dflt", buf, sizeof buf), 5);
    EXPECT_STREQ(buf, "dflt");
    // A null value deletes the key, so the next query finds nothing and, with no default, returns
    // 0 and an empty string.
    EXPECT_TRUE(WinWriteProfileString(1, "TestApp", "Long", nullptr));
    EXPECT_EQ(WinQueryProfileString(1, "TestApp", "Long", nullptr, buf, sizeof buf), 0);
    EXPECT_STREQ(buf, "");
}

TEST(Session, SetAndQueryInProcess) {
    LONG table[32];
    // The high byte is set on purpose and must be gone when read back: entry 2 goes in as
    // 0x7F020406 and comes out as 0x020406.
    for (int i = 0; i < 32; ++i) table[i] = 0x7F000000 | (i * 0x010203);
    ASSERT_TRUE(WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, -41, 32, table));
    for (int i = 0; i < 32; ++i)
        EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, -41 + i, 0), (i * 0x010203) & 0xFFFFFF);
    const struct {
        LONG first;
        ULONG count;
        ULONG format;
        USHORT error;
    } bad[] = {
        {-42, 1, LCOLF_CONSECRGB, PMERR_PARAMETER_OUT_OF_RANGE},
        {-10, 2, LCOLF_CONSECRGB, PMERR_PARAMETER_OUT_OF_RANGE},
        {-41, 33, LCOLF_CONSECRGB, PMERR_PARAMETER_OUT_OF_RANGE},
        {-9, 1, LCOLF_CONSECRGB, PMERR_PARAMETER_OUT_OF_RANGE},
        {-41, 1, LCOLF_RGB, PMERR_INVALID_PARAMETER},
    };
    // There are 33 entries so that the longest refused request still points at real memory. White
    // differs from every colour set above, so a partial store would be noticed.
    LONG white[33];
    std::fill(std::begin(white), std::end(white), 0xFFFFFF);
    for (const auto& b : bad) {
        EXPECT_FALSE(WinSetSysColors(HWND_DESKTOP, 0, b.format, b.first, b.count, white)) << b.first;
        EXPECT_EQ(ERRORIDERROR(WinGetLastError(1)), b.error) << b.first;
    }
    // The request for two colours at -10 begins with a valid one; it is refused as a whole, before
    // that one is stored.
    EXPECT_EQ(WinQuerySysColor(HWND_DESKTOP, -10, 0), (31 * 0x010203) & 0xFFFFFF) << "nothing changed";
    for (SHORT index : {0, 1, 4, 5, 6, 9, 67}) {
        // Adding the index makes each value different, so two indices sharing one slot would be
        // caught.
        ASSERT_TRUE(WinSetSysValue(HWND_DESKTOP, index, 1000 + index));
        EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, index), 1000 + index);
    }
    for (SHORT index : {2, 20, 30, 68, -1}) {
        EXPECT_FALSE(WinSetSysValue(HWND_DESKTOP, index, 5)) << index;
        EXPECT_EQ(ERRORIDERROR(WinGetLastError(1)), PMERR_INVALID_PARAMETER);
    }
    // Index 99 must stay last: its query returns 0 and leaves the error that is checked after the
    // loop.
    const struct {
        SHORT index;
        LONG value;
    } metrics[] = {{SV_CXSCREEN, 640},        {SV_CYSCREEN, 480},      {SV_CYTITLEBAR, 20},
                   {SV_CYMENU, 20},           {SV_CXVSCROLL, 16},      {SV_CXBORDER, 1},
                   {SV_CXDLGFRAME, 3},        {SV_CXMINMAXBUTTON, 20}, {SV_CXDBLCLK, 4},
                   {SV_CXICON, 32},           {SV_CYPOINTER, 32},      {SV_CMOUSEBUTTONS, 2},
                   {SV_FIRSTSCROLLRATE, 200}, {SV_SCROLLRATE, 50},     {99, 0}};
    for (const auto& m : metrics) EXPECT_EQ(WinQuerySysValue(HWND_DESKTOP, m.index), m.value) << m.index;
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(1)), PMERR_INVALID_PARAMETER) << "index 99 is no value";
}

TEST(Session, InjectedFailureChangesNothing) {
    Desk d;
    Env env = d.env();
    // Entries are separated by commas. The first probe makes a single WinSetSysValue call, so "@2"
    // does not reach it and 300 is stored. The second probe's colour call fails at once, with the
    // default error.
    env["PM_FAIL"] = "WinSetSysValue@2=4100,WinSetSysColors";
    const auto r = support::RunWithEnv(
        {"/bin/sh", "-c", CORE_PROBE " set-value 9 300; " CORE_PROBE " set-colours -24 0x123456"}, env);
    EXPECT_EQ(r.out, "1\n300\n0 " + std::to_string(PMERR_INVALID_PARAMETER) + "\n");
    Env second = d.env();
    second["PM_FAIL"] = "WinSetSysValue@2=4100";
    // Hammer stores 1, fails on its second call and stops, so 2 and 3 are never stored.
    const auto s = support::RunWithEnv({"/bin/sh", "-c", "exec " CORE_PROBE " hammer 9 3"}, second);
    EXPECT_EQ(s.exitCode, 1) << "the second call fails";
    EXPECT_TRUE(Has(d.Show(), "SV 9 1"));
    // The refused colour 0x123456 would have read 18 52 86; the default grey is still there.
    EXPECT_TRUE(Has(d.Show(), "SYSCLR -24 204 204 204"));
}

// Two processes changing settings at once: every update of each survives,
// and a reader meanwhile never sees a partial file.
TEST(Session, ConcurrentUpdatesAreNeitherTornNorLost) {
    Desk d;
    d.Show();  // the session exists before the race
    constexpr int kUpdates = 150;
    // Only the reader thread writes this flag, and it is read after the join.
    bool torn = false;
    std::thread reader([&] {
        for (int i = 0; i < 400; ++i) {
            pm::settings::LiveState live;
            std::string error;
            if (!pm::settings::ParseLive(support::ReadFile(d.dir + "/session/settings"), &live, &error))
                torn = true;
        }
    });
    // The two processes write different values in the same file, so an update based on an old copy
    // would put back the other's earlier entry.
    std::thread a([&] {
        support::RunWithEnv({CORE_PROBE, "hammer", "1", std::to_string(kUpdates)}, d.env());
    });
    std::thread b([&] {
        support::RunWithEnv({CORE_PROBE, "hammer", "9", std::to_string(kUpdates)}, d.env());
    });
    a.join();
    b.join();
    reader.join();
    EXPECT_FALSE(torn);
    const pm::settings::LiveState live = d.Session();
    const int dbl = pm::settings::LiveSlot(SV_DBLCLKTIME), rate = pm::settings::LiveSlot(SV_CURSORRATE);
    EXPECT_EQ(live.values[dbl], kUpdates);
    EXPECT_EQ(live.values[rate], kUpdates);
    // The serial counts updates, while hammer writes absolute numbers. A lost update in the middle
    // would still end at value 150, but its serial would stop at 149.
    EXPECT_EQ(live.valueSerials[dbl], static_cast<ULONG>(kUpdates)) << "no update lost";
    EXPECT_EQ(live.valueSerials[rate], static_cast<ULONG>(kUpdates)) << "no update lost";
}

// One process watches while another changes a value: Poll reports it.
TEST(Session, PollSeesAnotherProcessesChange) {
    Desk d;
    d.Show();
    support::RunOptions options;
    options.env = d.env();
    support::Started watch({CORE_PROBE, "watch"}, options);
    ASSERT_TRUE(watch.Ok());
    // It has taken the session as it is once it says so.
    for (int i = 0; i < 1000 && watch.Out().empty() && watch.Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(watch.Out(), "ready\n") << watch.Err();
    // The change must come after "ready", because the probe's first Poll only takes the starting
    // state and prints nothing from it.
    EXPECT_EQ(d.Probe({"set-value", "4", "9"}), "1\n9\n");
    EXPECT_EQ(watch.Wait(10000), 0) << watch.Err();
    EXPECT_EQ(watch.Out(), "ready\ncolours 0 values 4=9\n");
}

// The first Poll of a process sees what another process changed after this
// one took the session but before it began to watch the store.
TEST(Session, FirstPollSeesAChangeMadeSinceTheLoad) {
    Desk d;
    d.Show();
    support::RunOptions options;
    options.env = d.env();
    const std::string go = d.dir + "/go";
    support::Started poll({CORE_PROBE, "poll-after-load", "4", go}, options);
    ASSERT_TRUE(poll.Ok());
    for (int i = 0; i < 1000 && poll.Out().empty() && poll.Running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(poll.Out(), "loaded\n") << poll.Err();
    // The order matters: the probe polls once as soon as the go file exists, so creating the file
    // before the change could make it print "nothing".
    EXPECT_EQ(d.Probe({"set-value", "4", "9"}), "1\n9\n");
    support::WriteFile(go, "");
    EXPECT_EQ(poll.Wait(10000), 0) << poll.Err();
    EXPECT_EQ(poll.Out(), "loaded\ncolours 0 values 4=9\n");
}

// As a user who may not write the session folder: one message naming it,
// pmdesk show fails (exit 1, nothing shown), and changes fail.
TEST(Session, UnwritableSessionFolderRefusesChanges) {
    Desk d;
    const std::string locked = d.dir + "/locked";
    mkdir(locked.c_str(), 0755);  // root's: closed to the unprivileged user
    mkdir((d.dir + "/home").c_str(), 0777);
    // The profile lies in a folder that the unprivileged user can write, so the session folder is
    // the only obstacle. The counts of error lines below hold with PM_TRACE removed.
    const Env env = {{"PM_SESSION", locked + "/session"},
                     {"USER_INI", d.dir + "/home/os2.ini"},
                     {"PM_TRACE", std::nullopt}};
    // Clearing the supplementary groups keeps root's group memberships from granting access.
    // Switching user this way needs root.
    const std::vector<std::string> asNobody = {"/usr/bin/setpriv", "--reuid=65534", "--regid=65534",
                                               "--clear-groups"};
    auto run = [&](std::vector<std::string> args) {
        args.insert(args.begin(), asNobody.begin(), asNobody.end());
        return support::RunWithEnv(args, env);
    };
    const auto show = run({VARNEK_BIN_DIR "/pmdesk", "show"});
    EXPECT_EQ(show.exitCode, 1);
    EXPECT_EQ(show.out, "");
    EXPECT_EQ(std::count(show.err.begin(), show.err.end(), '\n'), 1) << show.err;
    EXPECT_NE(show.err.find(locked + "/session"), std::string::npos) << show.err;
    // A change the session cannot take fails, and changes nothing.
    const auto set = run({CORE_PROBE, "set-value", "4", "6"});
    // The call itself answers 0 here, unlike a rename that fails later, and the query still gives
    // the default 4.
    EXPECT_EQ(set.out, "0 " + std::to_string(PMERR_SESSION_NOT_STORED) + "\n4\n");
    EXPECT_EQ(std::count(set.err.begin(), set.err.end(), '\n'), 1) << set.err;
}

TEST(Session, ResetMakesTheNextStartASystemStart) {
    Desk d;
    support::WriteFile(d.dir + "/os2.ini", "[PM_ControlPanel]\nCursorBlinkRate=250\n");
    EXPECT_EQ(d.Probe({"set-value", "9", "999"}), "1\n999\n");
    // The value outlives the probe that set it, and the stored session takes precedence over the
    // profile's 250. After the reset, the next show builds the session from the profile again.
    EXPECT_TRUE(Has(d.Show(), "SV 9 999"));
    EXPECT_EQ(support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", "reset"}, d.env()).exitCode, 0);
    EXPECT_TRUE(Has(d.Show(), "SV 9 250"));
    // An empty or unknown command gives the usage text and exit code 2, distinct from the 1 of a
    // failed show.
    for (const char* bad : {"", "nonsense"}) {
        const auto r = support::RunWithEnv({VARNEK_BIN_DIR "/pmdesk", bad}, d.env());
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_NE(r.err.find("usage"), std::string::npos);
    }
}

}  // namespace
