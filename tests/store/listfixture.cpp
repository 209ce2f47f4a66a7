/*
 * Gives each list test a reset appState with one block allocated, and frees that block afterwards.
 * FreshList does the same for child bodies, which have no fixture, and adds the anchor block.
 */
#include "listfixture.h"

#include <string.h>

#include "preferences.h"
#include "support/desk.h"

// The routines under test ask with message boxes: Enter answers each.
support::DeskOptions support::ProgramDeskOptions() {
    DeskOptions options;
    for (int i = 0; i < 2000; ++i) options.script += "key enter\n";
    return options;
}

void InitializeWindows() { appState.anchorBlock = support::TheDesk().Hab(); }

bool FreshList() {
    ResetAppState();
    InitializeWindows();
    return GrowPreferenceList() == 1;
}

void ListTest::SetUp() {
    ResetAppState();
    ASSERT_EQ(GrowPreferenceList(), 1);
}

void ListTest::TearDown() {
    // Freed before the reset, which clears the list that holds the selector.
    if (preferenceList.records) DosFreeSeg(preferenceList.selector);
    ResetAppState();
}

SHORT ListTest::AddNamed(const std::string& name) {
    SHORT slot = AddPreferenceSlot();
    EXPECT_GE(slot, 1);
    if (slot < 0) return slot;
    // The default record has an all-zero name, so the bounded copy below always leaves a
    // terminating zero.
    preferenceList.records[slot] = DefaultPreference;
    strncpy(preferenceList.records[slot].name, name.c_str(), NAME_SIZE - 1);
    return slot;
}

std::string ListTest::Names() const {
    std::string names;
    for (SHORT slot = 1; slot < preferenceList.count; ++slot) {
        if (slot > 1) names += ",";
        names += preferenceList.records[slot].name;
    }
    return names;
}
