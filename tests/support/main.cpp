// The main of every test program: the desk first, so that the stand-in
// reads its configuration from it, then the tests, or in a child the one
// body it was started for.
#include <gtest/gtest.h>

#include "support/desk.h"
#include "support/process.h"

int main(int argc, char** argv) {
    support::TheDesk();
    testing::InitGoogleTest(&argc, argv);
    if (support::InChild())
        if (const int exitCode = support::StartChild(); exitCode >= 0) return exitCode;
    return RUN_ALL_TESTS();
}
