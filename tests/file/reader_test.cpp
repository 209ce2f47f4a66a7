/*
 * Puts files through the reader and compares the resulting preference list with what is expected.
 * Most inputs are stored fixtures listed in a table: their bytes go to ReadText, which writes them
 * as varnek.ini in a new folder and reads that, and the test then looks at the global
 * preferenceList and at the message boxes in the trace. The other tests make their input in place,
 * for rereading, slot 0, odd bytes and a read that fails.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "preferences.h"
#include "preffile.h"
#include "readerfixture.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

namespace {

// One expectation: a slot's name (key "name") or a setting in written form.
struct Expect {
    SHORT slot;
    const char* key;
    std::string value;
};

struct FixtureCase {
    const char* file;
    // Includes slot 0, which holds no named preference: a file with one section expects 2, one
    // with none expects 1.
    SHORT count;
    std::vector<Expect> expects;
    // Message boxes the read must put up; rows that leave this out demand a silent read.
    size_t boxes = 0;
};

const std::string kLongName(99, 'N');

std::vector<FixtureCase> Cases() {
    // By default Beep is 1 and Menu is 255 255 255, so these values can mean that no line set
    // them. Wrapped values follow from the number's width: 2147483648 becomes -2147483648 in 32
    // bits, and the colour 300 -1 7 becomes 44 255 7 modulo 256.
    std::vector<FixtureCase> cases = {
        {"header-spaced.ini", 2, {{1, "name", "Evening"}, {1, "Beep", "0"}}},
        {"header-unclosed.ini", 2, {{1, "name", "Evening"}, {1, "Beep", "0"}}},
        {"header-trailing.ini", 2, {{1, "name", "Evening"}, {1, "Beep", "0"}}},
        {"header-repeated.ini",
         3,
         {{1, "name", "EVENING"},
          {1, "Beep", "1"},
          {1, "Menu", "255 255 255"},
          {1, "BorderWidth", "2"},
          {2, "name", "Other"}}},
        {"header-empty-name.ini", 2, {{1, "name", ""}, {1, "Beep", "0"}}},
        {"header-bracket-in-name.ini", 2, {{1, "name", "a"}, {1, "Beep", "0"}}},
        {"header-long-name.ini", 2, {{1, "name", kLongName}, {1, "Beep", "1"}, {1, "BorderWidth", "9"}}},
        {"key-wrong-case.ini", 2, {{1, "Beep", "1"}}},
        {"key-blank-before-colon.ini", 2, {{1, "Beep", "0"}}},
        {"key-no-blank.ini", 2, {{1, "Beep", "0"}}},
        {"key-repeated.ini", 2, {{1, "Beep", "5"}}},
        {"key-before-header.ini", 2, {{1, "Beep", "1"}, {1, "Menu", "1 2 3"}}},
        {"key-no-header.ini", 1, {}},
        {"key-unknown.ini", 2, {{1, "Beep", "1"}, {1, "Menu", "9 9 9"}}},
        {"value-empty.ini", 2, {{1, "Beep", "0"}}},
        {"value-letters.ini", 2, {{1, "Beep", "0"}}},
        {"value-negative.ini", 2, {{1, "BorderWidth", "-3"}}},
        {"value-large.ini", 2, {{1, "DoubleClickSpeed", "100000"}}},
        {"value-wraps.ini",
         2,
         {{1, "DoubleClickSpeed", "1"}, {1, "CursorBlinkRate", "-2147483648"}, {1, "SwapMouseButtons", "1"}}},
        {"colour-wraps.ini", 2, {{1, "Menu", "44 255 7"}}},
        {"colour-one-number.ini", 2, {{1, "Menu", "12 0 0"}}},
        {"colour-commas.ini", 2, {{1, "Menu", "1 0 0"}}},
        {"colour-plus-sign.ini", 2, {{1, "Menu", "5 5 5"}}},
        {"colour-fourth-number.ini", 2, {{1, "Menu", "254 253 252"}}},
        {"colour-no-colon.ini", 2, {{1, "Menu", "255 255 255"}}},
        {"empty.ini", 1, {}},
        {"blank-lines.ini", 1, {}},
        {"lf-only.ini", 2, {{1, "name", "T"}, {1, "Menu", "1 2 3"}, {1, "Beep", "0"}}},
        {"no-final-line-end.ini", 2, {{1, "Beep", "0"}}},
        {"cr-inside.ini", 2, {{1, "Beep", "0"}, {1, "Menu", "1 2 3"}}},
        {"eof-mark.ini", 2, {{1, "name", "A"}, {1, "Beep", "0"}, {1, "Menu", "1 2 0"}}},
        {"nul-in-line.ini", 2, {{1, "Beep", "0"}, {1, "Menu", "255 255 255"}, {1, "BorderWidth", "7"}}},
        {"line-300.ini", 2, {{1, "Menu", "1 2 3"}, {1, "Beep", "0"}}},
    };
    // Slot 0 and 255 named slots make 256. The section after P255 finds no room, which costs one
    // box but leaves the slots already read in place.
    FixtureCase limit{
        "sections-over-limit.ini", 256, {{1, "name", "P001"}, {255, "name", "P255"}, {255, "Beep", "0"}}};
    limit.boxes = 1;
    cases.push_back(limit);
    return cases;
}

}  // namespace

TEST_F(ReaderTest, EachFixtureReadsAsTheRulesSay) {
    for (const FixtureCase& c : Cases()) {
        SCOPED_TRACE(c.file);
        std::string bytes = Fixture(c.file);
        // Without this check a missing fixture could pass as an empty file: blank-lines.ini and
        // key-no-header.ini also expect a count of 1 and nothing more.
        ASSERT_TRUE(!bytes.empty() || std::string(c.file) == "empty.ini") << "fixture missing";
        // Taken before the read, so that boxes from earlier fixtures in this loop are not counted
        // again.
        size_t mark = support::Trace().Mark();
        ReadText(bytes);

        EXPECT_EQ(preferenceList.count, c.count);
        for (const Expect& e : c.expects) {
            // A wrong count above does not stop the test, so a slot past the end must be caught
            // here; its record could still hold data from an earlier fixture.
            if (e.slot >= preferenceList.count) {
                ADD_FAILURE() << "no slot " << e.slot;
                continue;
            }
            if (std::string(e.key) == "name")
                EXPECT_EQ(std::string(preferenceList.records[e.slot].name), e.value) << "slot " << e.slot;
            else EXPECT_EQ(Setting(e.slot, e.key), e.value) << "slot " << e.slot << " " << e.key;
        }
        // Every setting without a key line holds its default: spot-check one no fixture sets.
        for (SHORT slot = 1; slot < preferenceList.count; ++slot)
            EXPECT_EQ(Setting(slot, "HelpHilite"), "0 127 127");
        std::vector<std::string> boxes = support::Trace().Starting("WinMessageBox(", mark);
        EXPECT_EQ(boxes.size(), c.boxes);
        for (const std::string& box : boxes)
            EXPECT_NE(box.find("\"Not enough memory\", \"Varnek Error\""), std::string::npos) << box;
        // Reading never writes.
        EXPECT_EQ(support::ReadFile(folder + "/varnek.ini"), bytes);
    }
}

TEST_F(ReaderTest, ReadingStartsTheNamedPartAfresh) {
    ReadText(Fixture("header-repeated.ini"));
    ASSERT_EQ(preferenceList.count, 3);
    // One section after a list of two must leave a count of 2; a reader that appended would reach
    // 4.
    ReadText("[Only]\r\n");
    EXPECT_EQ(preferenceList.count, 2);
    EXPECT_EQ(Names(), "Only");
}

TEST_F(ReaderTest, SlotZeroIsLeftAlone) {
    preferenceList.records[0] = DefaultPreference;
    // Marks one colour, so that a read which stored into slot 0, instead of starting at slot 1,
    // would show.
    preferenceList.records[0].colours[20] = 0x123456;
    ReadText("[A]\r\nMenu: 1 2 3\r\n");
    EXPECT_EQ(preferenceList.records[0].colours[20], 0x123456);
}

// The reader survives any bytes: a table of shapes that once broke readers.
TEST_F(ReaderTest, HostileBytesReadWithoutHarm) {
    // Strings with NUL bytes pass their length, since construction from a plain literal would stop
    // at the first NUL.
    const std::string cases[] = {
        std::string(5000, '['),
        std::string(5000, ':'),
        std::string(4000, '\r'),
        "[" + std::string(1000, 'x'),
        std::string("[a]\r\nMenu:") + std::string(3000, '9'),
        std::string("[a]\r\nBeep: ") + std::string(300, '-'),
        std::string("\0\0\0[a]\n", 7),
        std::string("[\xff\xfe]\n\xff: \x80\n", 9),
        "[a]\r\n\r\r\r\n\r",
    };
    for (const std::string& bytes : cases) {
        ReadText(bytes);
        EXPECT_GE(preferenceList.count, 1);
        // Slot 0 and at most two names. The 5000 "[" fall into 19 pieces of 255 characters and one
        // of 155, each starting like a header, but names that agree in their first 99 characters
        // share one slot.
        EXPECT_LE(preferenceList.count, 3);
        for (SHORT slot = 1; slot < preferenceList.count; ++slot)
            EXPECT_LT(strlen(preferenceList.records[slot].name), (size_t)NAME_SIZE);
    }
}

// A file that fails part-way must not pass for a shorter list, which a
// later save would write over the whole file.  Reading /proc/self/mem
// from its start fails with EIO, though it is a regular file.
TEST_F(ReaderTest, ReadErrorIsReportedNotTakenForTheEnd) {
    // ReadText is no use here, because it would write a file of its own; the link has to be in
    // place before the reader is called directly.
    folder = support::TheDesk().EnterNewFolder();
    ASSERT_EQ(symlink("/proc/self/mem", (folder + "/varnek.ini").c_str()), 0);
    size_t mark = support::Trace().Mark();
    ReadPreferenceFile();

    EXPECT_EQ(preferenceList.count, 1);
    std::vector<std::string> boxes = support::Trace().Starting("WinMessageBox(", mark);
    // Stops the test when there is no box, as boxes[0] is used next.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"The preference file " + folder +
                            "/varnek.ini cannot be read.\", "
                            "\"Varnek Error\""),
              std::string::npos)
        << boxes[0];
}
