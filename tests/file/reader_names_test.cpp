// Section names at the scale of a full list: every repeated header finds the
// slot of its first appearance, in any letter case, and a long header
// matches on the 99 characters a record keeps of it.
#include <gtest/gtest.h>

#include <string>

#include "preferences.h"
#include "readerfixture.h"

namespace {

std::string Section(const std::string& name, int beep) {
    return "[" + name + "]\r\nBeep: " + std::to_string(beep) + "\r\n";
}

}  // namespace

TEST_F(ReaderTest, RepeatedHeadersOfAFullListTakeOverTheirSlots) {
    std::string text;
    for (int i = 1; i <= 255; ++i) text += Section("Name " + std::to_string(i), 1);
    // Each again, spelled in capitals and in reverse order: the list is full,
    // so a repeat taken for a new name would end the reading.
    for (int i = 255; i >= 1; --i) text += Section("NAME " + std::to_string(i), i);
    ReadText(text);
    ASSERT_EQ(preferenceList.count, 256);
    for (SHORT slot = 1; slot < 256; ++slot) {
        EXPECT_EQ(std::string(preferenceList.records[slot].name), "NAME " + std::to_string(slot));
        EXPECT_EQ(Setting(slot, "Beep"), std::to_string(slot));
    }
}

TEST_F(ReaderTest, LongHeadersMatchOnTheCharactersKept) {
    const std::string kept(99, 'L');
    const std::string keptSmall(99, 'l');
    struct Case {
        std::string text;
        std::string names;  // as ListTest::Names lists them
        std::string beep;   // of slot 1
    } cases[] = {
        // Differing only past the 99th character: one preference.
        {Section(kept + "first", 2) + Section("Other", 1) + Section(keptSmall + "second", 3),
         keptSmall + ",Other", "3"},
        // Differing inside the first 99: two.
        {Section(kept + "x", 2) + Section(std::string(98, 'L') + "M" + "x", 3),
         kept + "," + std::string(98, 'L') + "M", "2"},
        // A name of exactly 99 characters and the same with more: one.
        {Section(kept, 4) + Section(kept + "more", 5), kept, "5"},
    };
    for (const Case& c : cases) {
        ReadText(c.text);
        EXPECT_EQ(Names(), c.names);
        EXPECT_EQ(Setting(1, "Beep"), c.beep);
    }
}
