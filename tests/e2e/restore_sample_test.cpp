// Restoring a sample preference from the command line, as a whole process.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "support/colour_keys.h"
#include "support/program_desk.h"
#include "support/trace.h"

namespace e2e {
namespace {

// Where each preference-file key shows in `pmdesk show`.
const std::map<std::string, std::string> kValueIndex = {
    {"BorderWidth", "4"},      {"Beep", "6"},
    {"CursorBlinkRate", "9"},  {"DoubleClickSpeed", "1"},
    {"SwapMouseButtons", "0"}, {"TaskListMouseAccess", "67"}};

// The `pmdesk show` entries one section of the sample file stands for.
std::map<std::string, std::string> SampleSection(const std::string& name) {
    // Read as binary so that the line ends arrive as they are in the file; the carriage return is
    // taken off below.
    std::ifstream in(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", std::ios::binary);
    std::map<std::string, std::string> keys;
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == '[') {
            // The match is exact, case included, so callers must pass the name as the sample file
            // spells it, even when the program is given another case.
            inside = line == "[" + name + "]";
            continue;
        }
        size_t colon = line.find(": ");
        // A line such as "Beep: 0" is split into "Beep" and "0"; lines of other sections and lines
        // without the separator are passed over.
        if (inside && colon != std::string::npos) keys[line.substr(0, colon)] = line.substr(colon + 2);
    }
    std::map<std::string, std::string> show;
    // The order of kColourKeys gives the index: entry 0 is SYSCLR -41, entry 17 is -24 and entry
    // 31 is -10. Keys the section lacks get no entry, so callers do not check them.
    for (int i = 0; i < 32; ++i)
        if (keys.count(support::kColourKeys[i]))
            show["SYSCLR " + std::to_string(-41 + i)] = keys[support::kColourKeys[i]];
    for (const auto& [key, index] : kValueIndex)
        if (keys.count(key)) show["SV " + index] = keys[key];
    // One key sets two system values, the border's 4 and 5, which is how six keys make seven SV
    // entries.
    if (keys.count("BorderWidth")) show["SV 5"] = keys["BorderWidth"];
    return show;
}

TEST(RestoreSample, NameInOtherCaseTakesEffectWithoutAWindow) {
    support::ProgramDesk desk;
    desk.UseSamples();
    std::map<std::string, std::string> expected = SampleSection("Night Work");
    // Without this an empty or misread section would let the loop over the expected entries pass
    // with nothing checked.
    ASSERT_EQ(expected.size(), 39u);  // 32 colours, 7 values
    std::string fileBefore = desk.Read("work/varnek.ini");
    std::string profileBefore = desk.Pmdesk("profile").out;

    // No script is given, because a restore by name has to finish without a window that would need
    // keys.
    support::ProgramRun run = desk.Varnek({"night work"});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinShowWindow(").empty());
    EXPECT_TRUE(support::StartingIn(run.trace, "WinMessageBox(").empty());
    EXPECT_TRUE(support::StartingIn(run.trace, "WinWriteProfileString(").empty());
    std::map<std::string, std::string> shown = desk.Show();
    // An entry missing from the output reads as an empty string here and so fails against the
    // sample's value.
    for (const auto& [entry, value] : expected) EXPECT_EQ(shown[entry], value) << entry;
    EXPECT_EQ(desk.Read("work/varnek.ini"), fileBefore);
    EXPECT_EQ(desk.Pmdesk("profile").out, profileBefore);
}

TEST(RestoreSample, OnOs2Version11OnlyTheSmallerSetChanges) {
    support::ProgramDesk desk;
    desk.UseSamples();
    desk.Set("PM_VERSION", "10.10");
    // Taken after the version is set and before the run, as the base for the entries that must
    // stay as they were.
    std::map<std::string, std::string> before = desk.Show();
    std::map<std::string, std::string> expected = SampleSection("Night Work");

    support::ProgramRun run = desk.Varnek({"NIGHT WORK"});

    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> colours = support::StartingIn(run.trace, "WinSetSysColors(");
    // One call has to cover the whole smaller set: 17 colours from -26 up to -10.
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].rfind("WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, -26, 17, [", 0), 0u)
        << colours[0];
    // Six of the seven values are set; the one left out is 67, the task list's mouse access.
    EXPECT_EQ(support::StartingIn(run.trace, "WinSetSysValue(").size(), 6u);
    EXPECT_TRUE(support::StartingIn(run.trace, "WinSetSysValue(HWND_DESKTOP, 67,").empty());
    std::map<std::string, std::string> shown = desk.Show();
    // These are the 15 colours below the smaller set, which with the 17 from -26 on make up all
    // 32.
    for (int index = -41; index <= -27; ++index) {
        std::string entry = "SYSCLR " + std::to_string(index);
        EXPECT_EQ(shown[entry], before[entry]) << entry;
    }
    EXPECT_EQ(shown["SV 67"], before["SV 67"]);
    for (int index = -26; index <= -10; ++index) {
        std::string entry = "SYSCLR " + std::to_string(index);
        EXPECT_EQ(shown[entry], expected[entry]) << entry;
    }
    for (const char* entry : {"SV 4", "SV 5", "SV 6", "SV 9", "SV 1", "SV 0"})
        EXPECT_EQ(shown[entry], expected[entry]) << entry;
}

TEST(RestoreSample, EverySampleRestoresByName) {
    // The samples share one desk, so each restore starts from the colours and values the one
    // before it left and has to replace them.
    support::ProgramDesk desk;
    desk.UseSamples();
    for (const char* name :
         {"Default", "Night Work", "High Contrast", "Desert Sand", "Ocean Blue", "Forest Green"}) {
        // Names the sample in a failure message, which the loop would otherwise not tell.
        SCOPED_TRACE(name);
        support::ProgramRun run = desk.Varnek({name});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_TRUE(support::StartingIn(run.trace, "WinShowWindow(").empty());
        std::map<std::string, std::string> shown = desk.Show();
        for (const auto& [entry, value] : SampleSection(name)) EXPECT_EQ(shown[entry], value) << entry;
    }
}

// A restore from the command line reads only the named preference's
// settings; the rules of the whole file still hold for it: its last section
// counts, from the defaults, and sections of other names change nothing.
TEST(RestoreSample, TheLastSectionOfTheNameCountsFromTheDefaults) {
    support::ProgramDesk desk;
    // [Wanted] and [WANTED] are the same name, as case does not count. The sections of the other
    // name each set a colour the test looks at, so a value taken from the wrong section shows up
    // as 1 2 3 or 8 8 8.
    desk.Write("work/varnek.ini",
               "[Other]\r\nBackground: 1 2 3\r\n"
               "[Wanted]\r\nBackground: 4 5 6\r\nWindow: 7 7 7\r\n"
               "[other]\r\nWindow: 8 8 8\r\n"
               "[WANTED]\r\nWindow: 9 9 9\r\n");
    support::ProgramRun run = desk.Varnek({"wanted"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::map<std::string, std::string> shown = desk.Show();
    EXPECT_EQ(shown["SYSCLR -24"], "204 204 204");  // Background: the default, not 4 5 6
    EXPECT_EQ(shown["SYSCLR -20"], "9 9 9");        // Window
}

// After a name that is not found the window opens on the whole list: every
// preference has its settings, though only that name's were looked for.
TEST(RestoreSample, AfterANameNotFoundTheWindowRestoresAnyPreference) {
    support::ProgramDesk desk;
    desk.UseSamples();
    // Ctrl+R opens the list on its first name, and four Downs lead to the fifth, Ocean Blue. It is
    // not the name asked for on the command line, so its settings must have been read as well.
    support::ProgramRun run =
        desk.Varnek({"No Such Name"},
                    "key enter\nkey ctrl+r\nkey down\nkey down\nkey down\nkey down\nkey enter\nkey f3\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    std::map<std::string, std::string> shown = desk.Show();
    for (const auto& [entry, value] : SampleSection("Ocean Blue")) EXPECT_EQ(shown[entry], value) << entry;
}

TEST(RestoreSample, FileFoundAlongDpathIsRestoredFrom) {
    support::ProgramDesk desk;
    desk.Write("dpath/varnek.ini", "[Far Away]\r\nBackground: 1 2 3\r\n");
    // The first folder on the path is never made, so the search has to go on past it to the
    // second.
    desk.Set("DPATH", desk.Path("nowhere") + ";" + desk.Path("dpath"));
    support::ProgramRun run = desk.Varnek({"far away"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(support::StartingIn(run.trace, "WinShowWindow(").empty());
    // SYSCLR -24 is where the Background key shows.
    EXPECT_EQ(desk.Show()["SYSCLR -24"], "1 2 3");
    // Restoring from a file along DPATH must not leave a copy in the current folder.
    EXPECT_FALSE(desk.Exists("work/varnek.ini"));
}

}  // namespace
}  // namespace e2e
