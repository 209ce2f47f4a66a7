/*
 * Saves the global preferenceList with WritePreferenceFile into real folders and checks the bytes,
 * the folder entries and the traced window calls left behind. Most tests use Start to read a
 * varnek.ini, which sets both the list and the save path, then refill the list with SetList, save
 * and compare. Saves that must fail or go round an unwritable folder run as CHILD_TESTs in a
 * process of their own, because they change the user or the file size limit of the whole process.
 * The WriterFailureTest tests prepare folders and environment for those children and check that
 * each one passed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "preferences.h"
#include "preffile.h"
#include "readerfixture.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

namespace fs = std::filesystem;

namespace {

// Starts from a copy of DefaultPreference, so a test states only the settings that differ.
// snprintf cuts a long name to NAME_SIZE - 1 characters and always ends it with a null.
PreferenceRecord Named(const std::string& name) {
    PreferenceRecord record = DefaultPreference;
    snprintf(record.name, NAME_SIZE, "%s", name.c_str());
    return record;
}

// The catalogue turns the key into an index into colours. The index is used without a check, so
// the key must be one the catalogue holds, and a colour.
void SetColour(PreferenceRecord& record, const char* key, LONG colour) {
    record.colours[SettingsCatalogue[FindSetting(key)].slot] = colour;
}

void SetValue(PreferenceRecord& record, const char* key, LONG value) {
    record.values[SettingsCatalogue[FindSetting(key)].slot] = value;
}

// Replaces slots 1 onward.
void SetList(const std::vector<PreferenceRecord>& records) {
    // A count of 1 keeps slot 0 and drops the rest, so the records land in slots 1, 2 and so on.
    // That is why later checks expect one more than the number of records.
    preferenceList.count = 1;
    for (const PreferenceRecord& record : records) {
        SHORT slot = AddPreferenceSlot();
        // A failed ASSERT returns from SetList only; the calling test goes on with a shorter list.
        ASSERT_GE(slot, 1);
        preferenceList.records[slot] = record;
    }
}

// Directory iteration has no fixed order, so callers compare the result with a single name or
// check that it is empty. Either way a leftover working file shows up.
std::vector<std::string> FolderEntries(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    return names;
}

// Message and title in the form the trace prints them, quotes included. The path must be spelled
// as appState.preferenceFilePath has it, since that is what the box shows.
std::string FailureBox(const std::string& path) {
    return "\"The preference file " + path + " cannot be written.\", \"Varnek Error\"";
}

// DPATH set empty for the scope: it names no folder, and the current
// directory is where a save without a file goes.
struct EmptyDpath {
    EmptyDpath() { setenv("DPATH", "", 1); }
    // DPATH is removed, not set back to an earlier value, so code after the scope runs without it.
    ~EmptyDpath() { unsetenv("DPATH"); }
};

// A state folder user 65534 may use for the save lock, for a child run as
// that user.
std::string NobodysStateFolder(const std::string& name) {
    const std::string state = support::TheDesk().NewFolder(name);
    // Giving a folder to another user takes root, so the parent process must run as root for these
    // tests.
    EXPECT_EQ(chown(state.c_str(), 65534, 65534), 0);
    return state;
}

// Many preferences, far more text than a small file limit allows.
std::vector<PreferenceRecord> ManyRecords(int n) {
    std::vector<PreferenceRecord> records;
    for (int i = 1; i <= n; ++i) records.push_back(Named("Preference " + std::to_string(i)));
    return records;
}

// A "disk" that takes files of at most `bytes`; SIGXFSZ is ignored so
// that writes past it fail instead of ending the process.
void LimitFileSize(rlim_t bytes) {
    signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit is lowered. The hard limit stays unlimited, which lets even an
    // unprivileged child lift the limit again with LimitFileSize(RLIM_INFINITY).
    struct rlimit limit = {bytes, RLIM_INFINITY};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
}

}  // namespace

class WriterTest : public ReaderTest {
protected:
    // A current folder whose varnek.ini holds `bytes`, read so that the
    // path is the one the search found.
    std::string Start(const std::string& bytes) {
        ReadText(bytes);
        return folder + "/varnek.ini";
    }
};

TEST_F(WriterTest, OnePreferenceIsFortyLinesByteForByte) {
    std::string path = Start("");
    PreferenceRecord record = Named("Night work");
    SetColour(record, "Background", 0x000080);
    SetValue(record, "Beep", 0);
    SetList({record});
    // Marked after the set-up, so that pointer changes made while reading do not count among the
    // two expected from the save.
    size_t mark = support::Trace().Mark();

    EXPECT_TRUE(WritePreferenceFile());

    EXPECT_EQ(support::ReadFile(path), Fixture("written-night-work.ini"));
    std::vector<std::string> pointers = support::Trace().Starting("WinSetPointer(", mark);
    ASSERT_EQ(pointers.size(), 2u);
    EXPECT_NE(pointers[0].find("SPTR_WAIT"), std::string::npos) << pointers[0];
    EXPECT_NE(pointers[1].find("SPTR_ARROW"), std::string::npos) << pointers[1];
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"varnek.ini"});
}

// The typed section has two settings, yet the result is the same fixture as for the record built
// in memory above: the read fills in the defaults and the save writes them out.
TEST_F(WriterTest, HandTypedSectionIsWrittenWhole) {
    std::string path = Start("[Night work]\r\nBackground: 0 0 128\r\nBeep: 0\r\n");
    EXPECT_TRUE(WritePreferenceFile());
    EXPECT_EQ(support::ReadFile(path), Fixture("written-night-work.ini"));
}

// Saving with only slot 0 in the list must empty the file, neither deleting it nor leaving the old
// section there.
TEST_F(WriterTest, EmptyListIsZeroBytes) {
    std::string path = Start("[Old]\r\nBeep: 0\r\n");
    SetList({});
    EXPECT_TRUE(WritePreferenceFile());
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(fs::file_size(path), 0u);
}

TEST_F(WriterTest, ValuesRoundTripAndColourTopByteIsDropped) {
    std::string path = Start("");
    // The name is written as it stands, giving "[ Odd]name ]". Reading stops at the first "]" and
    // drops the leading blank, so "Odd" comes back: names with such characters do not survive a
    // round trip.
    PreferenceRecord record = Named(" Odd]name ");
    SetValue(record, "BorderWidth", -3);
    SetValue(record, "DoubleClickSpeed", 100000);
    // The lowest 32-bit value has no positive counterpart, so code that negates a number before
    // printing its digits would get this one wrong.
    SetValue(record, "CursorBlinkRate", (LONG)0x80000000);
    // Only the low three bytes are written, highest first: 0x12, 0x34 and 0x56 become "18 52 86",
    // and 0xAB is lost. The read then gives 0x123456.
    SetColour(record, "Menu", (LONG)0xAB123456);
    SetList({record, Named("Second")});
    ASSERT_TRUE(WritePreferenceFile());

    std::string text = support::ReadFile(path);
    // The line ends around each text pin it to a whole line, so a longer key or a longer number
    // cannot match. The first text has none in front because it opens the file.
    for (const char* line :
         {"[ Odd]name ]\r\n", "\r\nBorderWidth: -3\r\n", "\r\nDoubleClickSpeed: 100000\r\n",
          "\r\nCursorBlinkRate: -2147483648\r\n", "\r\nMenu: 18 52 86\r\n", "\r\n[Second]\r\n"})
        EXPECT_NE(text.find(line), std::string::npos) << line;

    ReadPreferenceFile();
    ASSERT_EQ(preferenceList.count, 3);
    EXPECT_STREQ(preferenceList.records[1].name, "Odd");  // the name ends at its first "]"
    EXPECT_EQ(Setting(1, "BorderWidth"), "-3");
    EXPECT_EQ(Setting(1, "DoubleClickSpeed"), "100000");
    EXPECT_EQ(Setting(1, "CursorBlinkRate"), "-2147483648");
    EXPECT_EQ(preferenceList.records[1].colours[20], 0x123456);
}

TEST_F(WriterTest, FullListIsFortyCrLfLinesEach) {
    std::string path = Start("");
    // 255 records and slot 0 make the count of 256 expected after reading back.
    SetList(ManyRecords(255));
    ASSERT_TRUE(WritePreferenceFile());
    std::string text = support::ReadFile(path);
    size_t lines = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n') continue;
        ++lines;
        EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "bare LF at " << i;
    }
    EXPECT_EQ(lines, 255u * 40u);
    ReadPreferenceFile();
    EXPECT_EQ(preferenceList.count, 256);
    // "Preference 1," is 13 characters, so 26 cover the first two names and show that the order
    // was kept.
    EXPECT_EQ(Names().substr(0, 26), "Preference 1,Preference 2,");
}

TEST_F(WriterTest, ReplacesTheFileKeepingItsPermissions) {
    std::string path = Start("[Old]\r\n");
    // Differs from the 0644 that a new file commonly gets, so a replacement that did not copy the
    // old mode would be noticed.
    ASSERT_EQ(chmod(path.c_str(), 0640), 0);
    struct stat before;
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    SetList({Named("New")});
    ASSERT_TRUE(WritePreferenceFile());
    struct stat after;
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    // The mask removes the file type bits that st_mode also carries.
    EXPECT_EQ(after.st_mode & 07777, 0640u);
    EXPECT_NE(after.st_ino, before.st_ino);  // a new file took its place
    EXPECT_EQ(support::ReadFile(path).substr(0, 7), "[New]\r\n");
}

TEST_F(WriterTest, SymbolicLinkKeepsPointingWhereItDid) {
    folder = support::TheDesk().EnterNewFolder();
    fs::create_directories(folder + "/real");
    support::WriteFile(folder + "/real/target.ini", "[Old]\r\n");
    // The link target is relative to the folder of the link. Replacing the path varnek.ini itself
    // would turn the link into a plain file, so the save has to replace the file behind it.
    fs::create_symlink("real/target.ini", folder + "/varnek.ini");
    ReadPreferenceFile();
    ASSERT_EQ(Names(), "Old");
    SetList({Named("New")});
    ASSERT_TRUE(WritePreferenceFile());
    EXPECT_TRUE(fs::is_symlink(folder + "/varnek.ini"));
    EXPECT_EQ(fs::read_symlink(folder + "/varnek.ini"), "real/target.ini");
    EXPECT_EQ(support::ReadFile(folder + "/real/target.ini").substr(0, 7), "[New]\r\n");
    // The replacement is made where the real file is, so this is the folder to check for
    // leftovers.
    EXPECT_EQ(FolderEntries(folder + "/real"), std::vector<std::string>{"target.ini"});
}

// DPATH set: with no file found anywhere the first save goes to the
// current folder.
TEST_F(WriterTest, MissingFileIsCreatedInTheCurrentFolder) {
    folder = support::TheDesk().EnterNewFolder();
    const EmptyDpath dpath;
    ReadPreferenceFile();
    EXPECT_STREQ(appState.preferenceFilePath, "varnek.ini");
    EXPECT_EQ(preferenceList.count, 1);
    SetList({Named("First")});
    ASSERT_TRUE(WritePreferenceFile());
    EXPECT_EQ(support::ReadFile(folder + "/varnek.ini").substr(0, 9), "[First]\r\n");
}

// Children run as user 65534 (permission bits stop root) or under a file
// size limit; each sets up its own folder.

CHILD_TEST(WriterChild, ReadOnlyFileIsLeftAsItWas) {
    ASSERT_TRUE(FreshList());
    std::string folder = support::TheDesk().EnterNewFolder();
    const std::string old = "[Old]\r\nBeep: 0\r\n";
    support::WriteFile(folder + "/varnek.ini", old);
    ASSERT_EQ(chmod("varnek.ini", 0444), 0);
    ReadPreferenceFile();
    ASSERT_EQ(preferenceList.count, 2);
    // Copied before the save, to be compared with the path named in the message box.
    std::string path = appState.preferenceFilePath;
    // The list must differ from the file, otherwise a save that went through by mistake would
    // leave bytes that look untouched.
    strcpy(preferenceList.records[1].name, "Changed");
    size_t mark = support::Trace().Mark();

    EXPECT_FALSE(WritePreferenceFile());

    EXPECT_EQ(support::ReadFile(folder + "/varnek.ini"), old);
    std::vector<std::string> boxes = support::Trace().Starting("WinMessageBox(", mark);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(FailureBox(path)), std::string::npos) << boxes[0];
    // The refusal comes before the wait pointer is set, unlike a save that fails midway, which has
    // to put the arrow back.
    EXPECT_TRUE(support::Trace().Starting("WinSetPointer(", mark).empty());
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"varnek.ini"});
}

CHILD_TEST(WriterChild, ReadOnlyFolderGetsNoFile) {
    ASSERT_TRUE(FreshList());
    std::string folder = support::TheDesk().EnterNewFolder();
    ReadPreferenceFile();
    // The folder loses its write permission only after the read, and stays readable so that its
    // entries can still be listed.
    ASSERT_EQ(chmod(folder.c_str(), 0555), 0);
    SetList({Named("New")});
    size_t mark = support::Trace().Mark();
    EXPECT_FALSE(WritePreferenceFile());
    EXPECT_EQ(support::Trace().Starting("WinMessageBox(", mark).size(), 1u);
    EXPECT_TRUE(FolderEntries(folder).empty());
    chmod(folder.c_str(), 0755);
}

// The folder the parent made (TARGET_FOLDER) cannot take a new file, its
// varnek.ini can be written: the list is written in place.  With
// FILE_LIMIT the disk "fills" first.
CHILD_TEST(WriterChild, WritesInPlaceWhereNoFileCanBeMadeBesideIt) {
    ASSERT_TRUE(FreshList());
    std::string folder = support::ChildSetting("TARGET_FOLDER");
    ASSERT_FALSE(folder.empty());
    fs::current_path(folder);
    std::string old = support::ReadFile("varnek.ini");
    ReadPreferenceFile();
    ASSERT_EQ(preferenceList.count, 2);
    SetList(ManyRecords(40));
    bool limited = !support::ChildSetting("FILE_LIMIT").empty();
    // Forty records make 1600 lines. Even at three bytes a line that is 4800 bytes, so the write
    // is bound to hit the limit of 4096.
    if (limited) LimitFileSize(4096);
    BOOL written = WritePreferenceFile();
    // Lifted before any check, because a failure report written to a file would meet the same
    // limit.
    if (limited) LimitFileSize(RLIM_INFINITY);

    EXPECT_EQ(written, limited ? FALSE : TRUE);

    std::string text = support::ReadFile("varnek.ini");
    if (limited) {
        // The save wrote over the very file it was to keep, so the old bytes must have been put
        // back after the failure.
        EXPECT_EQ(text, old);
    } else {
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 40 * 40);
        EXPECT_EQ(text.substr(0, 16), "[Preference 1]\r\n");
    }
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"varnek.ini"});
}

CHILD_TEST(WriterChild, FullDiskLeavesTheOldFileWhole) {
    ASSERT_TRUE(FreshList());
    std::string folder = support::TheDesk().EnterNewFolder();
    const std::string old = Fixture("written-night-work.ini");
    support::WriteFile(folder + "/varnek.ini", old);
    ReadPreferenceFile();
    std::string path = appState.preferenceFilePath;
    SetList(ManyRecords(100));
    size_t mark = support::Trace().Mark();
    // A hundred records are 4000 lines, well past 16384 bytes, while the old file of forty lines
    // lies below the limit.
    LimitFileSize(16384);
    BOOL written = WritePreferenceFile();
    LimitFileSize(RLIM_INFINITY);

    EXPECT_FALSE(written);

    EXPECT_EQ(support::ReadFile(folder + "/varnek.ini"), old);
    EXPECT_EQ(FolderEntries(folder), std::vector<std::string>{"varnek.ini"});
    std::vector<std::string> boxes = support::Trace().Starting("WinMessageBox(", mark);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(FailureBox(path)), std::string::npos) << boxes[0];
    // The wait pointer is gone before the box.
    std::vector<std::string> calls = support::Trace().Starting("Win", mark);
    // arrow ends as the last arrow call and box as the first message box, so arrow < box means no
    // pointer change follows the box. Starting at -1 makes a missing call fail the checks.
    int arrow = -1, box = -1;
    for (int i = 0; i < (int)calls.size(); ++i) {
        if (calls[i].rfind("WinSetPointer(", 0) == 0 && calls[i].find("SPTR_ARROW") != std::string::npos)
            arrow = i;
        if (calls[i].rfind("WinMessageBox(", 0) == 0 && box < 0) box = i;
    }
    EXPECT_GE(arrow, 0);
    EXPECT_LT(arrow, box);
}

TEST(WriterFailureTest, ReadOnlyFileOrFolderIsReportedAndUnchanged) {
    // DPATH empty: a save with no file found goes to the current folder.
    const support::Env env{{"XDG_STATE_HOME", NobodysStateFolder("nobody-state")}, {"DPATH", ""}};
    EXPECT_TRUE(support::ChildPassed(support::RunChild("WriterChild.ReadOnlyFileIsLeftAsItWas", env, true)));
    EXPECT_TRUE(support::ChildPassed(support::RunChild("WriterChild.ReadOnlyFolderGetsNoFile", env, true)));
}

TEST(WriterFailureTest, FullDiskIsReportedAndTheOldFileKept) {
    // A file size limit holds for root too, so this child needs no other user and no state folder
    // of its own.
    EXPECT_TRUE(support::ChildPassed(support::RunChild("WriterChild.FullDiskLeavesTheOldFileWhole")));
}

TEST(WriterFailureTest, FolderThatTakesNoNewFileIsWrittenInPlace) {
    for (bool limited : {false, true}) {
        SCOPED_TRACE(limited ? "with a file size limit" : "with room");
        std::string folder = support::TheDesk().Scratch() + (limited ? "/inplace-limited" : "/inplace");
        fs::create_directories(folder);
        // Mode 0755 with root as owner lets user 65534 enter the folder but not create files
        // there, while the chown below makes varnek.ini writable for that user. Together they
        // force the write in place.
        ASSERT_EQ(chmod(folder.c_str(), 0755), 0);
        support::WriteFile(folder + "/varnek.ini", "[Old]\r\nBeep: 0\r\n");
        ASSERT_EQ(chown((folder + "/varnek.ini").c_str(), 65534, 65534), 0);
        // The child's own folders sit under the parent's root.
        ASSERT_EQ(chmod(support::TheDesk().Scratch().c_str(), 0755), 0);
        // The journal of the write in place goes to a state folder the user may write.
        const std::string state = folder + "-state";
        fs::create_directories(state);
        ASSERT_EQ(chown(state.c_str(), 65534, 65534), 0);
        support::Env env{{"TARGET_FOLDER", folder}, {"XDG_STATE_HOME", state}};
        // The child only tests whether the setting is non-empty; the value itself does not matter.
        if (limited) env["FILE_LIMIT"] = "1";
        EXPECT_TRUE(support::ChildPassed(
            support::RunChild("WriterChild.WritesInPlaceWhereNoFileCanBeMadeBesideIt", env, true)));
    }
}

TEST_F(WriterTest, SampleFileIsExactlyWhatTheWriterWrites) {
    std::string sample = support::ReadFile(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini");
    std::string path = Start(sample);
    // Slot 0 is counted too, so this asks for at least five preferences in the sample.
    EXPECT_GE(preferenceList.count, 6);
    for (const char* name : {"Default", "Night Work", "High Contrast"})
        EXPECT_GE(FindPreference(name), 1) << name;
    bool blankInAName = false;
    for (SHORT slot = 1; slot < preferenceList.count; ++slot)
        blankInAName |= strchr(preferenceList.records[slot].name, ' ') != nullptr;
    EXPECT_TRUE(blankInAName);
    SHORT defaults = FindPreference("Default");
    ASSERT_GE(defaults, 1);
    PreferenceRecord expected = DefaultPreference;
    strcpy(expected.name, "Default");
    // memcmp covers the whole record, including the bytes of name after its end. The read must
    // therefore start from DefaultPreference and leave those bytes alone, as strcpy does in
    // expected.
    EXPECT_EQ(memcmp(&preferenceList.records[defaults], &expected, sizeof expected), 0);
    ASSERT_TRUE(WritePreferenceFile());
    // Nothing was changed between read and save, so the sample must already have every setting in
    // the writer's order and spelling. A change to the output format means updating the sample as
    // well.
    EXPECT_EQ(support::ReadFile(path), sample);
}
