// The reader's hashed name index answers as FindPreference does.
#include <gtest/gtest.h>

#include <string>

#include "listfixture.h"
#include "nameindex.h"
#include "preferences.h"

namespace {

// Compares two lookups over the same records: the hashed index and the plain search of the list.
// The index is a separate structure that adding a record does not update, so it must be cleared
// before use and told about each slot.
class NameIndexTest : public ListTest {
protected:
    NameIndex index;
    void SetUp() override {
        ListTest::SetUp();
        ClearNameIndex(&index);
    }
    // A new last slot named `name`, indexed as the reader indexes it.
    SHORT AddIndexed(const std::string& name) {
        SHORT slot = AddNamed(name);
        // Only the slot is passed, so the name must already be in the record.
        IndexPreference(&index, slot);
        return slot;
    }
    void ExpectSameAsFindPreference(const std::string& name, SHORT slot) {
        EXPECT_EQ(FindIndexedPreference(&index, name.c_str()), slot) << '"' << name << '"';
        EXPECT_EQ(FindPreference(name.c_str()), slot) << '"' << name << '"';
    }
};

}  // namespace

TEST_F(NameIndexTest, FoldsOnlyAsciiLetters) {
    const std::string longest(99, 'Q');
    AddIndexed("Work");
    AddIndexed("Home");
    AddIndexed("Caf\xC9");  // code page 850 É
    AddIndexed("");
    AddIndexed(longest);
    // Here an empty name is stored in slot 4 and is therefore found, by both lookups. The
    // 100-character query must miss although its first 99 characters equal slot 5.
    struct Case {
        std::string name;
        SHORT slot;
    } cases[] = {
        {"WORK", 1},         {"work", 1},    {"hOmE", 2},     {"Work ", -1}, {"Wor", -1},
        {"Works", -1},       {"caf\xC9", 3}, {"Caf\x82", -1}, {"", 4},       {std::string(99, 'q'), 5},
        {longest + "Q", -1},                // a longer name never equals a stored one
        {"@ORK", -1},        {"[ome", -1},  // the bytes just outside A to Z do not fold
    };
    for (const Case& c : cases) ExpectSameAsFindPreference(c.name, c.slot);
}

TEST_F(NameIndexTest, FirstOfEqualNamesWins) {
    AddIndexed("Same");
    AddIndexed("SAME");
    ExpectSameAsFindPreference("same", 1);
}

// 255 named records fill the list, so names that share a place in the index must still be told
// apart, in either case.
TEST_F(NameIndexTest, FullListFindsEverySlot) {
    for (int i = 1; i <= 255; ++i) AddIndexed("Preference " + std::to_string(i));
    for (SHORT slot = 1; slot <= 255; ++slot) {
        ExpectSameAsFindPreference("Preference " + std::to_string(slot), slot);
        ExpectSameAsFindPreference("PREFERENCE " + std::to_string(slot), slot);
    }
    ExpectSameAsFindPreference("Preference 256", -1);
    ExpectSameAsFindPreference("Preference 0", -1);
}

TEST_F(NameIndexTest, RespelledNameStaysFound) {
    SHORT slot = AddIndexed("Evening");
    // The record changes after it was indexed, but only in case, so the name still folds to the
    // same text and needs no new index entry.
    strcpy(preferenceList.records[slot].name, "EVENING");
    ExpectSameAsFindPreference("evening", slot);
}

// The record is in the list but not in the index; -1 shows that the lookup does not fall back to
// searching the list.
TEST_F(NameIndexTest, EmptyIndexFindsNothing) {
    AddNamed("Unindexed");
    EXPECT_EQ(FindIndexedPreference(&index, "Unindexed"), -1);
    EXPECT_EQ(FindIndexedPreference(&index, ""), -1);
}
