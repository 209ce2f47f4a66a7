/*
 * Puts given bytes where the reader looks for its file, runs it, and turns single settings of the
 * resulting list back into text for comparison.
 */
#include "readerfixture.h"

#include "preferences.h"
#include "preffile.h"
#include "settingtext.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/trace.h"

void ReaderTest::SetUp() {
    ListTest::SetUp();
    InitializeWindows();
}

void ReaderTest::ReadText(const std::string& bytes) {
    folder = support::TheDesk().EnterNewFolder();
    support::WriteFile(folder + "/varnek.ini", bytes);
    ReadPreferenceFile();
}

std::string ReaderTest::Setting(SHORT slot, const char* key) const {
    SHORT row = FindSetting(key);
    EXPECT_GE(row, 0) << key;
    // The expectation above records a failure but does not return, so an unknown key must be
    // stopped before it indexes a row.
    if (row < 0 || slot >= preferenceList.count) return "(no such setting)";
    CHAR text[SETTING_TEXT_SIZE];
    FormatSetting(row, &preferenceList.records[slot], text);
    return text;
}

std::string Fixture(const std::string& name) {
    return support::ReadFile(std::string(VARNEK_SOURCE_DIR) + "/tests/file/fixtures/" + name);
}
