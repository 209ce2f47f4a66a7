// A preference list of its own for each test, freed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "appstate.h"

// The desk's anchor block in appState, as start-up puts it there.
void InitializeWindows();

// The state at load with a first block and the desktop's anchor block:
// where a test in a child process starts.  False when no block was had.
bool FreshList();

class ListTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A named preference in a new last slot; its slot.
    SHORT AddNamed(const std::string& name);
    // Names of slots 1 to count - 1, in order.
    std::string Names() const;
};
