// Accelerator tables: matching keys, loading, per-frame tables and the
// translation of a key into a command.
#include <gtest/gtest.h>
#include "desk.h"
#include "menu/accel_table.h"
#include "support/process.h"

namespace {

using namespace menutest;

// Fills the table directly, without going through the byte format, so the matching tests do not
// depend on the parser.
pm::menu::AccelTable ProgramTable() {
    pm::menu::AccelTable t;
    t.entries = ProgramAccels();
    return t;
}

// Letters match in either case, and the control code counts as its letter: 0x12 is 18, and r is
// the 18th letter. Modifiers must match exactly, so one too many fails just like one missing.
// Releases match none of these entries.
TEST(AccelMatch, TheProgramTable) {
    struct Case {
        const char* what;
        Key key;
        int cmd;  // -1: no match
    } cases[] = {
        {"Ctrl+r", Char('r', KC_CTRL), 257},
        {"Ctrl+R with caps lock", Char('R', KC_CTRL), 257},
        {"Ctrl+r as a control code", Char(0x12, KC_CTRL), 257},
        {"Ctrl+s", Char('s', KC_CTRL), 259},
        {"Ctrl+a", Char('a', KC_CTRL), 260},
        {"Ctrl+d", Char('d', KC_CTRL), 261},
        {"Alt+Backspace", Virtual(VK_BACKSPACE, KC_ALT), 258},
        {"F3", Virtual(VK_F3), SC_CLOSE},
        {"r alone", Char('r'), -1},
        {"Ctrl+Shift+r", Char('R', KC_CTRL | KC_SHIFT), -1},
        {"Ctrl+Alt+r", Char('r', KC_CTRL | KC_ALT), -1},
        {"Alt+r", Char('r', KC_ALT), -1},
        {"Ctrl+x", Char('x', KC_CTRL), -1},
        {"Backspace alone", Virtual(VK_BACKSPACE), -1},
        {"Ctrl+Alt+Backspace", Virtual(VK_BACKSPACE, KC_ALT | KC_CTRL), -1},
        {"Shift+F3", Virtual(VK_F3, KC_SHIFT), -1},
        {"Alt+F3", Virtual(VK_F3, KC_ALT), -1},
        {"F4", Virtual(VK_F4), -1},
        {"release of Ctrl+r", Char('r', KC_CTRL | KC_KEYUP), -1},
        {"release of F3", Virtual(VK_F3, KC_KEYUP), -1},
        {"the character of VK_F3 is not a virtual key", Char(VK_F3), -1},
    };
    pm::menu::AccelTable table = ProgramTable();
    for (const Case& c : cases) {
        const ACCEL* a = pm::menu::MatchAccel(table, c.key.mp1, c.key.mp2);
        EXPECT_EQ(a ? a->cmd : -1, c.cmd) << c.what;
        // Commands from the system menu need this flag; without it the key would be translated to
        // WM_COMMAND instead of WM_SYSCOMMAND.
        if (a && c.cmd == SC_CLOSE) {
            EXPECT_TRUE(a->fs & AF_SYSCOMMAND);
        }
    }
}

TEST(AccelMatch, ScanCodesAndLoneKeys) {
    pm::menu::AccelTable t;
    t.entries = {{AF_SCANCODE, 0x3B, 1}, {AF_LONEKEY | AF_VIRTUALKEY, VK_SHIFT, 2}};
    // The scan code travels in the top byte of mp1, after the flags and the repeat count, and mp2
    // is not needed for the match.
    Key scan{MPFROMSH2CH(KC_SCANCODE, 1, 0x3B), MPFROM2SHORT(0, 0)};
    Key otherScan{MPFROMSH2CH(KC_SCANCODE, 1, 0x3C), MPFROM2SHORT(0, 0)};
    // A lone key can only be recognised on its release, when it is known that no other key came in
    // between. So the release matches and the plain press of Shift below does not.
    Key lone = Virtual(VK_SHIFT, KC_KEYUP | KC_LONEKEY);
    Key shiftPress = Virtual(VK_SHIFT);
    EXPECT_EQ(pm::menu::MatchAccel(t, scan.mp1, scan.mp2)->cmd, 1);
    EXPECT_EQ(pm::menu::MatchAccel(t, otherScan.mp1, otherScan.mp2), nullptr);
    EXPECT_EQ(pm::menu::MatchAccel(t, lone.mp1, lone.mp2)->cmd, 2);
    EXPECT_EQ(pm::menu::MatchAccel(t, shiftPress.mp1, shiftPress.mp2), nullptr);
}

TEST(AccelTableFormat, TruncatedTablesAreRefused) {
    std::vector<std::uint8_t> bytes = AccelBytes(ProgramAccels());
    pm::menu::AccelTable t;
    std::string error;
    // The complete table has to parse first; only then can the refusals below be put down to the
    // missing bytes.
    ASSERT_TRUE(pm::menu::ParseAccelTable(bytes.data(), bytes.size(), &t, &error)) << error;
    EXPECT_EQ(t.entries.size(), 6u);
    EXPECT_EQ(t.codePage, 850);
    // Tries every shorter length, the empty one included. Two header words and six entries of
    // three words make 40 bytes, so lengths 0 to 39 must all fail, even those that end exactly
    // between two entries.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        EXPECT_FALSE(pm::menu::ParseAccelTable(bytes.data(), n, &t, &error)) << n;
        EXPECT_FALSE(error.empty());
    }
}

// Gives each test a fresh owner window, while the tables and the menu are bound once for the suite
// because Bind() keeps what it registers until the process ends.
class Accelerators : public ::testing::Test {
protected:
    static constexpr USHORT kTable = 7001;
    static constexpr USHORT kDamaged = 7002;
    static constexpr USHORT kHelpTable = 7003;

    static void SetUpTestSuite() {
        support::TheDesk().Hab();
        Bind(RT_ACCELTABLE, kTable, AccelBytes(ProgramAccels()));
        // In low-byte-first order this reads as a count of 3 and code page 0x0352, which is 850,
        // and then it ends.
        Bind(RT_ACCELTABLE, kDamaged, {3, 0, 0x52, 3});  // three entries announced, none there
        Bind(RT_ACCELTABLE, kHelpTable, AccelBytes({{AF_VIRTUALKEY | AF_HELP, VK_F2, 77}}));
        // The menu can share the number 7001 with the table because resources are told apart by
        // type as well as by id.
        Bind(RT_MENU, kTable, MenuBytes(ProgramMenu()));
    }

    void SetUp() override {
        owner = CreateOwner();
        // Creating the owner also activates and focuses it. Clearing afterwards keeps messages
        // from that out of what the test looks at.
        support::ClearRecorded();
    }
    void TearDown() override { WinDestroyWindow(owner); }

    QMSG KeyMsg(const Key& k) {
        QMSG q{};
        q.hwnd = owner;
        q.msg = WM_CHAR;
        q.mp1 = k.mp1;
        q.mp2 = k.mp2;
        return q;
    }

    HWND owner = 0;
};

TEST_F(Accelerators, LoadSetQueryAndDestroy) {
    HACCEL h = WinLoadAccelTable(support::TheDesk().Hab(), 0, kTable);
    ASSERT_NE(h, 0u);
    // Loading only yields a handle; the frame has no table until one is set for it.
    EXPECT_EQ(WinQueryAccelTable(support::TheDesk().Hab(), owner), 0u);
    EXPECT_TRUE(WinSetAccelTable(support::TheDesk().Hab(), h, owner));
    EXPECT_EQ(WinQueryAccelTable(support::TheDesk().Hab(), owner), h);
    EXPECT_TRUE(WinDestroyAccelTable(h));
    EXPECT_EQ(WinQueryAccelTable(support::TheDesk().Hab(), owner),
              0u);  // a destroyed table leaves its frames
    // The old handle is now refused, both for a second destroy and for setting it on a frame.
    EXPECT_FALSE(WinDestroyAccelTable(h));
    EXPECT_FALSE(WinSetAccelTable(support::TheDesk().Hab(), h, owner));
}

TEST_F(Accelerators, MissingAndDamagedTablesFailClearly) {
    EXPECT_EQ(WinLoadAccelTable(support::TheDesk().Hab(), 0, 7999), 0u);
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(support::TheDesk().Hab())), PMERR_RESOURCE_NOT_FOUND);
    // The damaged table is announced on standard error by its id, so the output is captured around
    // this one load.
    testing::internal::CaptureStderr();
    EXPECT_EQ(WinLoadAccelTable(support::TheDesk().Hab(), 0, kDamaged), 0u);
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("accelerator table 7002"), std::string::npos) << err;
}

TEST_F(Accelerators, TranslateTurnsMatchingKeysIntoCommandsForTheFrame) {
    HACCEL h = WinLoadAccelTable(support::TheDesk().Hab(), 0, kTable);
    WinSetAccelTable(support::TheDesk().Hab(), h, owner);
    struct Case {
        Key key;
        USHORT msg, cmd;
    } cases[] = {
        {Char('r', KC_CTRL), WM_COMMAND, 257},
        {Virtual(VK_BACKSPACE, KC_ALT), WM_COMMAND, 258},
        {Char('D', KC_CTRL), WM_COMMAND, 261},
        {Virtual(VK_F3), WM_SYSCOMMAND, SC_CLOSE},
    };
    for (const Case& c : cases) {
        QMSG q = KeyMsg(c.key);
        q.hwnd = 12345;  // whatever had the focus
        // A table handle of 0 means the one set for the frame, which is why the test sets it
        // first.
        ASSERT_TRUE(WinTranslateAccel(support::TheDesk().Hab(), owner, 0, &q)) << c.cmd;
        EXPECT_EQ(q.hwnd, owner);
        EXPECT_EQ(q.msg, c.msg);
        // Read as a long, so the upper half of mp1 must be zero as well.
        EXPECT_EQ(LONGFROMMP(q.mp1), c.cmd);
        EXPECT_EQ(LONGFROMMP(q.mp2), LONGFROMMP(MPFROM2SHORT(CMDSRC_ACCELERATOR, FALSE)));
    }
    WinDestroyAccelTable(h);
}

TEST_F(Accelerators, TranslateLeavesOtherMessagesAlone) {
    // This table is passed in each call and not set for the owner. The last check, which passes 0,
    // depends on that.
    HACCEL h = WinLoadAccelTable(support::TheDesk().Hab(), 0, kTable);
    for (Key k : {Char('r'), Char('r', KC_CTRL | KC_KEYUP), Virtual(VK_F3, KC_SHIFT)}) {
        QMSG q = KeyMsg(k);
        QMSG before = q;
        EXPECT_FALSE(WinTranslateAccel(support::TheDesk().Hab(), owner, h, &q));
        EXPECT_EQ(q.msg, before.msg);
        EXPECT_EQ(q.mp1, before.mp1);
        EXPECT_EQ(q.mp2, before.mp2);
    }
    QMSG notKey = KeyMsg(Char('r', KC_CTRL));
    // The parameters would still match Ctrl+R; only the message type tells that this is no key.
    notKey.msg = WM_COMMAND;
    EXPECT_FALSE(WinTranslateAccel(support::TheDesk().Hab(), owner, h, &notKey));
    // No table given and none set for the frame.
    QMSG q = KeyMsg(Char('r', KC_CTRL));
    EXPECT_FALSE(WinTranslateAccel(support::TheDesk().Hab(), owner, 0, &q));
    WinDestroyAccelTable(h);
}

TEST_F(Accelerators, HelpEntriesBecomeHelpRequests) {
    HACCEL h = WinLoadAccelTable(support::TheDesk().Hab(), 0, kHelpTable);
    QMSG q = KeyMsg(Virtual(VK_F2));
    ASSERT_TRUE(WinTranslateAccel(support::TheDesk().Hab(), owner, h, &q));
    // The AF_HELP flag on the entry selects WM_HELP, and the entry's command, 77, still arrives in
    // mp1.
    EXPECT_EQ(q.msg, WM_HELP);
    EXPECT_EQ(LONGFROMMP(q.mp1), 77u);
    WinDestroyAccelTable(h);
}

// With the menu's item disabled (the owner disables Save when asked to
// set up its menu), Ctrl+S is no command: it would save with nothing
// current.

TEST_F(Accelerators, ACommandWhoseItemIsDisabledIsNotDelivered) {
    WinDestroyWindow(owner);
    // Takes the place of the fixture's owner, so TearDown() destroys this one. The new owner
    // answers WM_INITMENU with DisableSave.
    owner = CreateOwner(DisableSave);
    ASSERT_NE(WinLoadMenu(owner, 0, kTable), 0u);
    HACCEL h = WinLoadAccelTable(support::TheDesk().Hab(), 0, kTable);
    support::ClearRecorded();
    QMSG save = KeyMsg(Char('s', KC_CTRL));
    // Item 259 is disabled only while the owner handles WM_INITMENU, so the translation has to
    // send that message before it looks at the item. The key then stays an ordinary WM_CHAR.
    EXPECT_FALSE(WinTranslateAccel(support::TheDesk().Hab(), owner, h, &save));
    EXPECT_EQ(save.msg, WM_CHAR);
    const support::Recording init = support::Recorded().Only({WM_INITMENU});
    ASSERT_EQ(init.size(), 1u);
    // Only the submenu that holds Save, number 256, is set up.
    EXPECT_EQ(SHORT1FROMMP(MPFROMLONG(init[0].mp1)), 256);
    // Restore stays enabled and goes through.
    QMSG restore = KeyMsg(Char('r', KC_CTRL));
    EXPECT_TRUE(WinTranslateAccel(support::TheDesk().Hab(), owner, h, &restore));
    EXPECT_EQ(restore.msg, WM_COMMAND);
    WinDestroyAccelTable(h);
}

// The desktop holds the accelerator tables, so ending it ends them: a table
// of an earlier desktop is not one of the next.
CHILD_TEST(AcceleratorsChild, WinTerminateEndsEveryTable) {
    // Runs in a process of its own, because ending the desktop would take it away from the other
    // tests. It binds its own table, as the fixture's suite setup does not run for it.
    const HAB hab = support::TheDesk().Hab();
    constexpr USHORT kChildTable = 7004;
    Bind(RT_ACCELTABLE, kChildTable, AccelBytes(ProgramAccels()));
    const HACCEL h = WinLoadAccelTable(hab, 0, kChildTable);
    ASSERT_NE(h, 0u);
    ASSERT_TRUE(WinTerminate(hab));
    // A new desktop is needed before the stale handle is tried, so that the error can be read from
    // it.
    const HAB next = WinInitialize(0);
    ASSERT_NE(next, 0u);
    EXPECT_FALSE(WinDestroyAccelTable(h));
    EXPECT_EQ(ERRORIDERROR(WinGetLastError(next)), PMERR_INVALID_PARAMETER);
}

TEST(AcceleratorTables, WinTerminateEndsEveryTable) {
    EXPECT_TRUE(support::ChildPassed(support::RunChild("AcceleratorsChild.WinTerminateEndsEveryTable")));
}

}  // namespace
