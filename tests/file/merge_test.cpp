// A save never drops what another process saved: the file routines of one
// run, with the test itself as the other process that rewrites varnek.ini
// between this run's read and its save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "preferences.h"
#include "preffile.h"
#include "readerfixture.h"
#include "support/desk.h"
#include "support/trace.h"

namespace {

namespace fs = std::filesystem;

// A section's name and its Background colour, "r g b".
using Sections = std::vector<std::pair<std::string, std::string>>;

std::string FileOf(const Sections& sections) {
    std::string text;
    for (const auto& [name, background] : sections)
        text += "[" + name + "]\r\nBackground: " + background + "\r\n\r\n";
    return text;
}

// The sections of a file as written: names in order with their Background.
Sections Written(const std::string& text) {
    Sections sections;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.size() > 1 && line.front() == '[')
            sections.emplace_back(line.substr(1, line.size() - 2), "");
        else if (line.rfind("Background: ", 0) == 0 && !sections.empty())
            sections.back().second = line.substr(12);
    }
    return sections;
}

LONG Rgb(const std::string& text) {
    int r = 0, g = 0, b = 0;
    std::istringstream(text) >> r >> g >> b;
    return r << 16 | g << 8 | b;
}

SHORT BackgroundSlot() { return SettingsCatalogue[FindSetting("Background")].slot; }

// This run saves `name` with `background`, as Save As does.
BOOL SaveNamed(const std::string& name, const std::string& background) {
    SHORT slot = FindPreference(name.c_str());
    if (slot < 0) {
        slot = AddPreferenceSlot();
        if (slot < 0) return FALSE;
        preferenceList.records[slot] = DefaultPreference;
    }
    snprintf(preferenceList.records[slot].name, NAME_SIZE, "%s", name.c_str());
    preferenceList.records[slot].colours[BackgroundSlot()] = Rgb(background);
    appState.listEmpty = FALSE;
    return SavePreference(slot);
}

void DeleteNamed(const std::string& name) {
    const SHORT slot = FindPreference(name.c_str());
    ASSERT_GT(slot, 0) << name;
    DeletePreference(slot);
}

// One step of this run: a deletion (background empty), a save, or with an
// empty name a write of the list as it is (the close's "Yes").
struct Step {
    std::string name;
    std::string background;
};

BOOL Do(const Step& step) {
    if (step.name.empty()) return WritePreferenceFile();
    if (step.background.empty()) {
        DeleteNamed(step.name);
        return TRUE;
    }
    return SaveNamed(step.name, step.background);
}

struct MergeCase {
    const char* name;
    Sections base;             // the file as this run read it
    std::vector<Step> before;  // this run's steps before the other process writes
    Sections theirs;           // the file the other process leaves
    Step save;                 // this run's save
    Sections expected;         // the file after it, and the list in memory
};

const MergeCase kCases[] = {
    {"OurNewNameFollowsTheirs",
     {{"A", "1 1 1"}, {"B", "2 2 2"}},
     {},
     {{"A", "1 1 1"}, {"B", "2 2 2"}, {"Y", "9 9 9"}},
     {"X", "5 5 5"},
     {{"A", "1 1 1"}, {"B", "2 2 2"}, {"Y", "9 9 9"}, {"X", "5 5 5"}}},
    {"OurDeletionKeepsTheirSave",
     {{"A", "1 1 1"}, {"B", "2 2 2"}, {"C", "3 3 3"}},
     {{"B", ""}},
     {{"A", "1 1 1"}, {"B", "2 2 2"}, {"C", "3 3 3"}, {"Zwei", "9 9 9"}},
     {"", ""},
     {{"A", "1 1 1"}, {"C", "3 3 3"}, {"Zwei", "9 9 9"}}},
    {"BothDeletions",
     {{"A", "1 1 1"}, {"B", "2 2 2"}, {"C", "3 3 3"}},
     {{"B", ""}},
     {{"A", "1 1 1"}, {"B", "2 2 2"}},
     {"", ""},
     {{"A", "1 1 1"}}},
    {"OurSaveReplacesTheirsInItsPlace",
     {{"A", "1 1 1"}, {"B", "2 2 2"}},
     {},
     {{"B", "7 7 7"}, {"A", "8 8 8"}, {"Y", "9 9 9"}},
     {"a", "5 5 5"},
     {{"B", "7 7 7"}, {"a", "5 5 5"}, {"Y", "9 9 9"}}},
    {"SameNewNameSavedByBoth",
     {{"A", "1 1 1"}},
     {},
     {{"A", "1 1 1"}, {"X", "9 9 9"}, {"Y", "9 9 9"}},
     {"X", "5 5 5"},
     {{"A", "1 1 1"}, {"X", "5 5 5"}, {"Y", "9 9 9"}}},
    {"OurDeletionOfANameTheySavedAgain",
     {{"A", "1 1 1"}, {"B", "2 2 2"}},
     {{"B", ""}},
     {{"A", "1 1 1"}, {"B", "6 6 6"}},
     {"", ""},
     {{"A", "1 1 1"}}},
    {"TheirDeletionOfOurEarlierSave",
     {{"A", "1 1 1"}},
     {{"X", "5 5 5"}},
     {{"A", "1 1 1"}, {"Y", "9 9 9"}},
     {"A", "4 4 4"},
     {{"A", "4 4 4"}, {"Y", "9 9 9"}}},
    {"TheirOrderStands",
     {{"A", "1 1 1"}, {"B", "2 2 2"}, {"C", "3 3 3"}},
     {},
     {{"C", "3 3 3"}, {"A", "1 1 1"}, {"B", "2 2 2"}},
     {"X", "5 5 5"},
     {{"C", "3 3 3"}, {"A", "1 1 1"}, {"B", "2 2 2"}, {"X", "5 5 5"}}},
    {"TheyDeletedEverything", {{"A", "1 1 1"}, {"B", "2 2 2"}}, {}, {}, {"X", "5 5 5"}, {{"X", "5 5 5"}}},
};

class Merge : public ReaderTest, public testing::WithParamInterface<MergeCase> {};

TEST_P(Merge, ReplaysThisRunsEditsByNameOnTheFilesList) {
    const MergeCase& c = GetParam();
    ReadText(FileOf(c.base));
    for (const Step& step : c.before) ASSERT_TRUE(Do(step));
    support::WriteFile(folder + "/varnek.ini", FileOf(c.theirs));
    const size_t mark = support::Trace().Mark();

    ASSERT_TRUE(Do(c.save));

    EXPECT_EQ(Written(support::ReadFile(folder + "/varnek.ini")), c.expected);
    Sections memory;
    for (SHORT slot = 1; slot < preferenceList.count; ++slot)
        memory.emplace_back(preferenceList.records[slot].name, "");
    Sections names = c.expected;
    for (auto& section : names) section.second.clear();
    EXPECT_EQ(memory, names) << "the list in memory is the merged list";
    EXPECT_EQ(appState.unsavedDeletions, 0);
    EXPECT_TRUE(support::Trace().Starting("WinMessageBox(", mark).empty()) << "a merged save says nothing";
}

INSTANTIATE_TEST_SUITE_P(Table, Merge, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<MergeCase>& info) {
                             return std::string(info.param.name);
                         });

class MergeTest : public ReaderTest {
protected:
    std::string Path() const { return folder + "/varnek.ini"; }
};

// Unchanged on disk, the list is written from memory exactly as in a run
// alone: a name deleted and saved again moves to the end.
TEST_F(MergeTest, AnUnchangedFileIsWrittenFromMemory) {
    ReadText(FileOf({{"A", "1 1 1"}, {"B", "2 2 2"}, {"C", "3 3 3"}}));
    DeleteNamed("B");
    ASSERT_TRUE(SaveNamed("B", "4 4 4"));
    EXPECT_EQ(Written(support::ReadFile(Path())), (Sections{{"A", "1 1 1"}, {"C", "3 3 3"}, {"B", "4 4 4"}}));
    // So is the file this run wrote itself, by the rename road (a new inode).
    DeleteNamed("A");
    ASSERT_TRUE(WritePreferenceFile());
    EXPECT_EQ(Written(support::ReadFile(Path())), (Sections{{"C", "3 3 3"}, {"B", "4 4 4"}}));
}

// Another process's rewrite that keeps the size and the time stamp is
// still seen: the bytes differ.
TEST_F(MergeTest, ARewriteOfTheSameSizeAndTimeIsSeenByItsBytes) {
    ReadText(FileOf({{"A", "1 1 1"}, {"B", "2 2 2"}}));
    struct stat before;
    ASSERT_EQ(stat(Path().c_str(), &before), 0);
    support::WriteFile(Path(), FileOf({{"A", "1 1 1"}, {"Y", "2 2 2"}}));
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, Path().c_str(), times, 0), 0);
    struct stat after;
    ASSERT_EQ(stat(Path().c_str(), &after), 0);
    ASSERT_EQ(after.st_size, before.st_size);
    ASSERT_EQ(after.st_ino, before.st_ino);

    ASSERT_TRUE(SaveNamed("X", "5 5 5"));

    EXPECT_EQ(Written(support::ReadFile(Path())), (Sections{{"A", "1 1 1"}, {"Y", "2 2 2"}, {"X", "5 5 5"}}));
}

// The current and the undo preference follow their names; the current one
// deleted elsewhere leaves none current.
TEST_F(MergeTest, CurrentAndPreviousAreKeptByName) {
    ReadText(FileOf({{"A", "1 1 1"}, {"B", "2 2 2"}, {"C", "3 3 3"}}));
    appState.currentIndex = 3;   // C
    appState.previousIndex = 2;  // B
    snprintf(appState.currentName, NAME_SIZE, "C");
    support::WriteFile(Path(), FileOf({{"B", "2 2 2"}, {"C", "3 3 3"}}));
    ASSERT_TRUE(SaveNamed("X", "5 5 5"));
    EXPECT_EQ(appState.currentIndex, 2);
    EXPECT_EQ(appState.previousIndex, 1);
    EXPECT_STREQ(appState.currentName, "C");

    support::WriteFile(Path(), FileOf({{"B", "2 2 2"}, {"X", "5 5 5"}}));
    ASSERT_TRUE(WritePreferenceFile());
    EXPECT_EQ(appState.currentIndex, 0);
    EXPECT_EQ(appState.previousIndex, 0);
    EXPECT_STREQ(appState.currentName, "");
    EXPECT_EQ(Written(support::ReadFile(Path())), (Sections{{"B", "2 2 2"}, {"X", "5 5 5"}}));
}

// Their 255 preferences and this run's new one would pass the limit:
// nothing is saved, the full list's box shows, and this run's list stays
// as it was.
TEST_F(MergeTest, AMergePastTheLimitSavesNothing) {
    Sections ours, theirs;
    for (int i = 1; i <= 200; ++i) ours.emplace_back("P" + std::to_string(i), "1 1 1");
    for (int i = 1; i <= 255; ++i) theirs.emplace_back("Q" + std::to_string(i), "2 2 2");
    ReadText(FileOf(ours));
    support::WriteFile(Path(), FileOf(theirs));
    const size_t mark = support::Trace().Mark();

    EXPECT_FALSE(SaveNamed("X", "5 5 5"));

    EXPECT_TRUE(support::ReadFile(Path()) == FileOf(theirs)) << "the file is as they left it";
    const auto boxes = support::Trace().Starting("WinMessageBox(", mark);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"Not enough memory\", \"Varnek Error\""), std::string::npos) << boxes[0];
    ASSERT_EQ(preferenceList.count, 202);
    EXPECT_STREQ(preferenceList.records[1].name, "P1");
    EXPECT_STREQ(preferenceList.records[201].name, "X");
    // Once the other list is smaller again, the same edits land.
    theirs.resize(40);
    support::WriteFile(Path(), FileOf(theirs));
    ASSERT_TRUE(WritePreferenceFile());
    EXPECT_EQ(Written(support::ReadFile(Path())).size(), 41u);
}

// What stands at the file's name under the lock cannot be read: a failed
// save, with its box, and nothing changed.
TEST_F(MergeTest, AFailedReadUnderTheLockIsAFailedSave) {
    ReadText(FileOf({{"A", "1 1 1"}}));
    ASSERT_EQ(unlink(Path().c_str()), 0);
    ASSERT_EQ(mkfifo(Path().c_str(), 0644), 0);
    const size_t mark = support::Trace().Mark();

    EXPECT_FALSE(SaveNamed("X", "5 5 5"));

    const auto boxes = support::Trace().Starting("WinMessageBox(", mark);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("cannot be written."), std::string::npos) << boxes[0];
    struct stat status;
    ASSERT_EQ(lstat(Path().c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
    EXPECT_EQ(preferenceList.count, 3);
    EXPECT_TRUE(appState.writeFailed);
}

// The dialogs' list: the file's present one with this run's unsaved edits,
// which a later save writes.
TEST_F(MergeTest, RefreshShowsThePresentListKeepingUnsavedEdits) {
    ReadText(FileOf({{"A", "1 1 1"}, {"B", "2 2 2"}, {"C", "3 3 3"}}));
    DeleteNamed("B");
    DeleteNamed("C");
    const std::string theirs = FileOf({{"A", "1 1 1"}, {"B", "2 2 2"}, {"Zwei", "9 9 9"}});
    support::WriteFile(Path(), theirs);

    RefreshPreferenceList();

    EXPECT_EQ(Names(), "A,Zwei");
    EXPECT_EQ(appState.unsavedDeletions, 1) << "C went elsewhere too: one deletion is left to save";
    EXPECT_EQ(support::ReadFile(Path()), theirs) << "a refresh writes nothing";
    ASSERT_TRUE(WritePreferenceFile());
    EXPECT_EQ(Written(support::ReadFile(Path())), (Sections{{"A", "1 1 1"}, {"Zwei", "9 9 9"}}));
}

// Read from a system folder's samples; the user's own file, the save's
// target, appears meanwhile (another process's first save): it is the base.
TEST_F(MergeTest, ATargetMadeMeanwhileIsTheBaseOfASystemFoldersList) {
    const std::string root = support::TheDesk().NewFolder("system-base");
    fs::create_directories(root + "/share/varnek");
    const std::string samples = FileOf({{"A", "1 1 1"}, {"B", "2 2 2"}});
    support::WriteFile(root + "/share/varnek/varnek.ini", samples);
    const std::string config = std::getenv("XDG_CONFIG_HOME");
    const char* dataDirs = std::getenv("XDG_DATA_DIRS");
    const std::string savedDataDirs = dataDirs ? dataDirs : "";
    setenv("XDG_CONFIG_HOME", (root + "/config").c_str(), 1);
    setenv("XDG_DATA_DIRS", (root + "/share").c_str(), 1);
    folder = support::TheDesk().EnterNewFolder();

    ReadPreferenceFile();
    EXPECT_EQ(std::string(appState.saveFilePath), root + "/config/varnek/varnek.ini");
    EXPECT_EQ(Names(), "A,B");
    DeleteNamed("A");
    fs::create_directories(root + "/config/varnek");
    support::WriteFile(root + "/config/varnek/varnek.ini",
                       FileOf({{"A", "1 1 1"}, {"B", "2 2 2"}, {"Z", "3 3 3"}}));
    const BOOL written = WritePreferenceFile();

    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    if (dataDirs) setenv("XDG_DATA_DIRS", savedDataDirs.c_str(), 1);
    else unsetenv("XDG_DATA_DIRS");
    ASSERT_TRUE(written);
    EXPECT_EQ(Written(support::ReadFile(root + "/config/varnek/varnek.ini")),
              (Sections{{"B", "2 2 2"}, {"Z", "3 3 3"}}));
    EXPECT_EQ(support::ReadFile(root + "/share/varnek/varnek.ini"), samples);
}

}  // namespace
