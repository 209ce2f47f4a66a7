/*
 * Checks where the preference file is looked for and where a save then goes. Each test lays out
 * files in a new current folder or in folders named by the environment variable DPATH, then calls
 * ReadPreferenceFile, which leaves the path it settled on in appState.preferenceFilePath and the
 * sections in preferenceList. WritePreferenceFile is called after a read because it saves to the
 * place that read chose.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "preferences.h"
#include "preffile.h"
#include "readerfixture.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

namespace fs = std::filesystem;

class SearchTest : public ReaderTest {
protected:
    // The environment belongs to the whole process, so a DPATH left set could lead a later test to
    // a file made by this one.
    void TearDown() override {
        unsetenv("DPATH");
        ReaderTest::TearDown();
    }
};

TEST_F(SearchTest, FileFoundOnlyAlongDpathIsWrittenBackThere) {
    std::string elsewhere = support::TheDesk().Scratch() + "/dpath-only";
    fs::create_directories(elsewhere);
    support::WriteFile(elsewhere + "/varnek.ini", "[Far]\r\nBeep: 0\r\n");
    std::string cwd = support::TheDesk().EnterNewFolder();
    setenv("DPATH", (support::TheDesk().Scratch() + "/missing;" + elsewhere).c_str(), 1);

    ReadPreferenceFile();

    EXPECT_EQ(std::string(appState.preferenceFilePath), elsewhere + "/varnek.ini");
    ASSERT_EQ(Names(), "Far");
    // Changes the name in memory, so that the first 8 bytes, "[Near]" with CR LF, can only come
    // from the save and not from the file as first written.
    strcpy(preferenceList.records[1].name, "Near");
    ASSERT_TRUE(WritePreferenceFile());
    EXPECT_EQ(support::ReadFile(elsewhere + "/varnek.ini").substr(0, 8), "[Near]\r\n");
    // A second copy here would hide the one along DPATH at the next read, since the current folder
    // is searched first.
    EXPECT_FALSE(fs::exists(cwd + "/varnek.ini"));
}

TEST_F(SearchTest, TheCurrentFolderComesFirst) {
    std::string elsewhere = support::TheDesk().Scratch() + "/dpath-second";
    fs::create_directories(elsewhere);
    support::WriteFile(elsewhere + "/varnek.ini", "[Far]\r\n");
    std::string cwd = support::TheDesk().EnterNewFolder();
    support::WriteFile(cwd + "/varnek.ini", "[Here]\r\n");
    setenv("DPATH", elsewhere.c_str(), 1);
    ReadPreferenceFile();
    EXPECT_EQ(Names(), "Here");
}

TEST_F(SearchTest, NoFileAnywhereGivesAnEmptyList) {
    support::TheDesk().EnterNewFolder();
    setenv("DPATH", (support::TheDesk().Scratch() + "/none:/nonexistent").c_str(), 1);
    ReadPreferenceFile();
    // The bare name is relative, so a later save would create the file in the current folder.
    EXPECT_STREQ(appState.preferenceFilePath, "varnek.ini");
    EXPECT_EQ(preferenceList.count, 1);
}

TEST_F(SearchTest, ThousandsOfEntriesAndNonDirectoriesAreSearched) {
    std::string last = support::TheDesk().Scratch() + "/dpath-last";
    fs::create_directories(last);
    support::WriteFile(last + "/varnek.ini", "[Last]\r\n");
    support::WriteFile(support::TheDesk().Scratch() + "/plain-file", "x");
    std::string dpath;
    // Every third entry, 1667 of the 5000, names a regular file where a folder belongs; the others
    // do not exist. None of them may end the search.
    for (int i = 0; i < 5000; ++i)
        dpath += (i % 3 == 0 ? support::TheDesk().Scratch() + "/plain-file"
                             : "/nonexistent/d" + std::to_string(i)) +
                 ";";
    // With the ";" that ends the loop's text this gives ";;:" before the last folder: empty
    // entries in a row, and both separators in one list.
    dpath += ";:" + last;
    support::TheDesk().EnterNewFolder();
    setenv("DPATH", dpath.c_str(), 1);
    ReadPreferenceFile();
    EXPECT_EQ(std::string(appState.preferenceFilePath), last + "/varnek.ini");
    EXPECT_EQ(Names(), "Last");
}

TEST_F(SearchTest, PathLongerThanTheFieldIsAFailedSearch) {
    std::string deep =
        support::TheDesk().Scratch() + "/" + std::string(120, 'd') + "/" + std::string(120, 'e');
    fs::create_directories(deep);
    support::WriteFile(deep + "/varnek.ini", "[Deep]\r\n");
    // The 11 characters are "/varnek.ini", and one byte of the field goes to the closing NUL. The
    // file exists, so only its length can keep it from being found.
    ASSERT_GT(deep.size() + 11, (size_t)PATH_SIZE - 1);
    support::TheDesk().EnterNewFolder();
    setenv("DPATH", deep.c_str(), 1);
    ReadPreferenceFile();
    EXPECT_STREQ(appState.preferenceFilePath, "varnek.ini");
    EXPECT_EQ(preferenceList.count, 1);
}

TEST_F(SearchTest, FifoOfThatNameNeitherHangsNorIsReplaced) {
    std::string cwd = support::TheDesk().EnterNewFolder();
    setenv("DPATH", "", 1);  // with none found, a save goes to the current folder
    // Opening a FIFO to read normally blocks until some process opens it to write, so a reader
    // that simply opened this name would hang the test.
    ASSERT_EQ(mkfifo("varnek.ini", 0644), 0);
    ReadPreferenceFile();
    EXPECT_EQ(preferenceList.count, 1);
    // The read left no named preference, so one is put in by hand to give the save something to
    // write.
    preferenceList.count = 2;
    preferenceList.records[1] = DefaultPreference;
    size_t mark = support::Trace().Mark();
    EXPECT_FALSE(WritePreferenceFile());
    EXPECT_EQ(support::Trace().Starting("WinMessageBox(", mark).size(), 1u);
    struct stat status;
    ASSERT_EQ(lstat((cwd + "/varnek.ini").c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
}
