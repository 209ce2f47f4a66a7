/*
 * Checks the preference list: lookup by name, growth in blocks of 32 up to 256 records, and
 * deletion with the indices that must follow it. Slot 0 is counted in the list but is no named
 * preference, so named ones start at 1 and a count of 1 means there are none. AddPreferenceSlot
 * reports failure with -1 and GrowPreferenceList with 0, and both must then leave the list as it
 * was. Refused allocations are tested in child processes started with PM_FAIL.
 */
#include <gtest/gtest.h>
#include <string.h>

#include <string>
#include <vector>

#include "listfixture.h"
#include "preferences.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

using FindPreferenceTest = ListTest;

TEST_F(FindPreferenceTest, FoldsOnlyAsciiLetters) {
    AddNamed("Work");
    AddNamed("Home");
    AddNamed("Caf\xC9");  // code page 850 É
    struct Case {
        const char* name;
        SHORT slot;
    } cases[] = {
        {"WORK", 1},   {"work", 1},    {"hOmE", 2},    {"Work ", -1},
        {"Wor", -1},   {"", -1},       {"caf\xC9", 3}, {"Caf\x82", -1},  // é does not fold
        {"Works", -1}, {"Home\t", -1},
    };
    for (const Case& c : cases) EXPECT_EQ(FindPreference(c.name), c.slot) << '"' << c.name << '"';
}

TEST_F(FindPreferenceTest, NeverFindsSlotZero) {
    // Slot 0 holds a name-like text that must not be examined.
    strcpy(preferenceList.records[0].name, "Start");
    // Slot 0 is the only record here, so even its exact text must give -1: the search starts at
    // slot 1.
    for (const char* name : {"", "Start", "x"}) EXPECT_EQ(FindPreference(name), -1) << name;
}

TEST_F(FindPreferenceTest, FirstOfEqualNamesWins) {
    AddNamed("Same");
    AddNamed("SAME");
    EXPECT_EQ(FindPreference("same"), 1);
}

using GrowthTest = ListTest;

// The first block holds slot 0 and 31 named records, so P31 fills it and P32 moves the capacity
// from 32 to 64.
TEST_F(GrowthTest, GrowsBy32AndKeepsRecords) {
    EXPECT_EQ(preferenceList.capacity, 32);
    EXPECT_EQ(preferenceList.count, 1);
    for (int i = 1; i <= 31; ++i) AddNamed("P" + std::to_string(i));
    EXPECT_EQ(preferenceList.count, 32);
    EXPECT_EQ(preferenceList.capacity, 32);
    EXPECT_EQ(AddNamed("P32"), 32);  // the 32nd named preference needs the growth
    EXPECT_EQ(preferenceList.capacity, 64);
    EXPECT_EQ(preferenceList.count, 33);
    for (SHORT slot = 1; slot <= 32; ++slot)
        EXPECT_EQ(std::string(preferenceList.records[slot].name), "P" + std::to_string(slot));
    ULONG size = 0;
    // The segment itself is measured too, since a raised capacity without a larger block would let
    // later records run past its end.
    ASSERT_EQ(DosSizeSeg(preferenceList.selector, &size), NO_ERROR);
    EXPECT_GE(size, 64 * sizeof(PreferenceRecord));
}

// Slot 0 and 255 named records make 256, which is eight blocks of 32.
TEST_F(GrowthTest, StopsAt256WithNothingChanged) {
    for (int i = 1; i <= 255; ++i) AddNamed("P" + std::to_string(i));
    ASSERT_EQ(preferenceList.count, 256);
    ASSERT_EQ(preferenceList.capacity, 256);
    std::vector<PreferenceRecord> before(preferenceList.records, preferenceList.records + 256);
    size_t mark = support::Trace().Mark();

    EXPECT_EQ(AddPreferenceSlot(), -1);
    EXPECT_EQ(GrowPreferenceList(), 0);
    EXPECT_EQ(preferenceList.count, 256);
    EXPECT_EQ(preferenceList.capacity, 256);
    EXPECT_EQ(memcmp(before.data(), preferenceList.records, 256 * sizeof(PreferenceRecord)), 0);
    // The limit is the list's own: the system is not asked.
    EXPECT_TRUE(support::Trace().Starting("DosReallocSeg", mark).empty());
}

// Run in a child with PM_FAIL=DosReallocSeg.
CHILD_TEST(ListChild, FailedGrowthChangesNothing) {
    ASSERT_TRUE(FreshList());
    for (int i = 1; i <= 31; ++i) {
        SHORT slot = AddPreferenceSlot();
        ASSERT_EQ(slot, i);
        snprintf(preferenceList.records[slot].name, NAME_SIZE, "P%d", i);
    }
    std::vector<PreferenceRecord> before(preferenceList.records, preferenceList.records + 32);
    // Besides the contents, the block's address must survive: a refused growth must not replace or
    // clear the pointer to the records in use.
    PreferenceRecord* block = preferenceList.records;

    EXPECT_EQ(AddPreferenceSlot(), -1);
    EXPECT_EQ(preferenceList.count, 32);
    EXPECT_EQ(preferenceList.capacity, 32);
    EXPECT_EQ(preferenceList.records, block);
    EXPECT_EQ(memcmp(before.data(), preferenceList.records, 32 * sizeof(PreferenceRecord)), 0);
}

// Run in a child with PM_FAIL=DosAllocSeg.
CHILD_TEST(ListChild, NoFirstBlock) {
    // FreshList would fail here, as it needs the first block that this child is refused. The count
    // is 1 even with no block, because slot 0 is counted from the start.
    ResetAppState();
    EXPECT_EQ(GrowPreferenceList(), 0);
    EXPECT_EQ(AddPreferenceSlot(), -1);
    EXPECT_EQ(preferenceList.records, nullptr);
    EXPECT_EQ(preferenceList.capacity, 0);
    EXPECT_EQ(preferenceList.count, 1);
}

// Each entry joins the service to refuse and the child test to run, split at the colon. Refusing
// DosReallocSeg still lets the first block be made, so only the later growth fails.
TEST(ListFailure, SystemRefusalsLeaveTheListAsItWas) {
    for (const char* test :
         {"DosReallocSeg:ListChild.FailedGrowthChangesNothing", "DosAllocSeg:ListChild.NoFirstBlock"}) {
        std::string spec = test;
        std::string service = spec.substr(0, spec.find(':'));
        EXPECT_TRUE(
            support::ChildPassed(support::RunChild(spec.substr(spec.find(':') + 1), {{"PM_FAIL", service}})))
            << service;
    }
}

class DeleteTest : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        InitializeWindows();
        appState.frameWindow = WinCreateWindow(HWND_DESKTOP, WC_STATIC, "Varnek - P5", 0, 0, 0, 10, 10, 0, 0,
                                               0, nullptr, nullptr);
        ASSERT_NE(appState.frameWindow, 0u);
        Fill();
    }
    // Six preferences P1 to P6, P5 current.
    void Fill() {
        // Setting the count back to 1 drops the named records but keeps slot 0 and the block, so
        // the table test can refill the list for each case. Title, current name and change flag
        // are reset as well, because a delete may have altered them; the two indices are left to
        // the caller.
        preferenceList.count = 1;
        for (int i = 1; i <= 6; ++i) AddNamed("P" + std::to_string(i));
        strcpy(appState.currentName, "P5");
        WinSetWindowText(appState.frameWindow, "Varnek - P5");
        appState.listChanged = 0;
    }
    void TearDown() override {
        WinDestroyWindow(appState.frameWindow);
        ListTest::TearDown();
    }
    std::string Title() const {
        char text[64] = "";
        WinQueryWindowText(appState.frameWindow, sizeof text, text);
        return text;
    }
};

// An index above the deleted slot drops by one, one below it stays, and 0 stays 0. Deleting slot 2
// turns current 5 and previous 3 into 4 and 2. Deleting the current preference clears both
// indices, the name and the title's suffix.
TEST_F(DeleteTest, IndicesFollowTheirRecords) {
    struct Case {
        SHORT current, previous, deleted;
        SHORT currentAfter, previousAfter;
        bool retitled;
    } cases[] = {
        {5, 3, 2, 4, 2, false},                          // both move down with their records
        {5, 5, 2, 4, 4, false},                          // both naming one slot move together
        {5, 3, 3, 4, 0, false},                          // the previous one goes
        {5, 3, 5, 0, 0, true},                           // the current one goes, whatever previous was
        {5, 0, 5, 0, 0, true},  {2, 5, 6, 2, 5, false},  // the last slot: nothing moves
        {0, 0, 1, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("current " + std::to_string(c.current) + " previous " + std::to_string(c.previous) +
                     " deleting " + std::to_string(c.deleted));
        Fill();
        appState.currentIndex = c.current;
        appState.previousIndex = c.previous;
        // Names are taken before the delete, to prove that an index still points at the same
        // record and not merely at the expected number.
        std::string currentName = preferenceList.records[c.current].name;
        std::string previousName = preferenceList.records[c.previous].name;

        DeletePreference(c.deleted);

        EXPECT_EQ(appState.currentIndex, c.currentAfter);
        EXPECT_EQ(appState.previousIndex, c.previousAfter);
        EXPECT_EQ(preferenceList.count, 6);
        EXPECT_EQ(appState.listChanged, 1);
        std::string expected;
        for (int i = 1; i <= 6; ++i)
            if (i != c.deleted) expected += (expected.empty() ? "P" : ",P") + std::to_string(i);
        EXPECT_EQ(Names(), expected);
        if (c.currentAfter != 0) {
            EXPECT_EQ(preferenceList.records[c.currentAfter].name, currentName);
        }
        if (c.previousAfter != 0) {
            EXPECT_EQ(preferenceList.records[c.previousAfter].name, previousName);
        }
        // The title is left alone unless the current preference goes. With current 2 it still
        // reads P5, the text Fill put there, so a delete does not rebuild it from the index.
        EXPECT_EQ(Title(), c.retitled ? "Varnek" : "Varnek - P5");
        EXPECT_EQ(std::string(appState.currentName), c.retitled ? "" : "P5");
    }
}

TEST_F(DeleteTest, DeletingEveryPreferenceLeavesSlotZero) {
    // Deleting slot 1 again and again works because the later records move down into it; slot 0
    // must stay the same byte for byte.
    PreferenceRecord start = preferenceList.records[0];
    while (preferenceList.count > 1) DeletePreference(1);
    EXPECT_EQ(preferenceList.count, 1);
    EXPECT_EQ(memcmp(&start, &preferenceList.records[0], sizeof start), 0);
    EXPECT_EQ(FindPreference("P1"), -1);
}
