// Names typed into Save As are taken as typed, cut at 99 characters.
#include <gtest/gtest.h>

#include <ostream>

#include "support/program_desk.h"
#include "support/trace.h"
#include "window_support.h"

namespace e2e {
namespace {

// Follows a name from the keyboard through the Save As dialog into the section header of
// varnek.ini, then checks the dialog's empty and prefilled field and keys that have no command. A
// case keeps typed and stored apart because the script spells some bytes as escapes, \x82 for one,
// and because long names are cut. The tests read the file after the program has ended, and where
// it is written depends on whether the desk began with one in work.
struct NameCase {
    const char* name;
    std::string typed;   // the script's `type` text
    std::string stored;  // the name as the file holds it
};

// Shown in test listings in place of the raw bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << c.name; }

class WindowSaveAsName : public testing::TestWithParam<NameCase> {};

TEST_P(WindowSaveAsName, IsStoredAsTyped) {
    support::ProgramDesk desk;
    support::ProgramRun run =
        desk.Varnek({}, Menu('a') + "type " + GetParam().typed + "\nkey enter\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::string file = desk.Read(".config/varnek/varnek.ini");  // the first save, with none found
    // rfind with position 0 matches at the start of the file or not at all. The closing bracket
    // and line end are part of the match, so a]b must give [a]b] and a name of 100 characters left
    // uncut would fail.
    EXPECT_EQ(file.rfind("[" + GetParam().stored + "]\r\n", 0), 0u) << file.substr(0, 120);
    EXPECT_EQ(Titles(run).size(), 1u);
}

// The lengths stand on both sides of the limit: 99 is kept whole, 100 loses one character and 120
// loses 21.
INSTANTIATE_TEST_SUITE_P(
    Table, WindowSaveAsName,
    testing::Values(NameCase{"CodePage850", "Caf\\x82 \\x9C\\xFE", "Caf\x82 \x9C\xFE"},
                    NameCase{"BlanksOnly", "   ", "   "}, NameCase{"ClosingBracket", "a]b", "a]b"},
                    NameCase{"OpeningBracket", "[x", "[x"},
                    NameCase{"Length99", std::string(99, 'n'), std::string(99, 'n')},
                    NameCase{"Length100CutAt99", std::string(100, 'n'), std::string(99, 'n')},
                    NameCase{"Length120CutAt99", std::string(120, 'm'), std::string(99, 'm')}),
    [](const testing::TestParamInfo<NameCase>& info) { return std::string(info.param.name); });

TEST(WindowSaveAs, EmptyFieldEndsWithoutSaving) {
    support::ProgramDesk desk;
    support::ProgramRun run = desk.Varnek({}, Menu('a') + "key enter\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Both places are checked, the current folder and the user's own folder where a first save
    // goes.
    EXPECT_FALSE(desk.Exists("work/varnek.ini"));
    EXPECT_FALSE(desk.Exists(".config/varnek/varnek.ini"));
    EXPECT_TRUE(Titles(run).empty());
}

// End drops the selection and moves behind the offered Work, so typing 2 makes Work2. An empty
// field would have given a section named 2. Work2 is new, so it follows Work in the file.
TEST(WindowSaveAs, FieldOffersTheCurrentNameSelected) {
    support::ProgramDesk desk;
    desk.Write("work/varnek.ini", PreferenceFile({{"Work", "1 2 3"}}));
    // Typing replaces the proposal; Save As of the same name asks first.
    support::ProgramRun run =
        desk.Varnek({}, "key ctrl+r\nkey enter\nkey ctrl+a\nkey end\ntype 2\nkey enter\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(SectionNames(desk.Read("work/varnek.ini")), (std::vector<std::string>{"Work", "Work2"}));
}

TEST(WindowKeys, KeysNoControlUsesChangeNothing) {
    support::ProgramDesk desk;
    std::string original = PreferenceFile({{"Work", "1 2 3"}});
    // With a named preference present Restore and Delete are enabled, so a stray key that reached
    // them would open a dialog.
    desk.Write("work/varnek.ini", original);
    support::ProgramRun run = desk.Varnek({}, "key f5\nkey ctrl+q\nkey z\nkey insert\nkey f12\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinDlgBox(").empty());
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
    EXPECT_EQ(desk.Read("work/varnek.ini"), original);
}

}  // namespace
}  // namespace e2e
