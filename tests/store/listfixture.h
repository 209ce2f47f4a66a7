// A preference list of its own for each test, freed afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "appstate.h"

class ListTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A named preference in a new last slot; its slot.
    SHORT AddNamed(const std::string& name);
    // Names of slots 1 to count - 1, in order.
    std::string Names() const;
};
