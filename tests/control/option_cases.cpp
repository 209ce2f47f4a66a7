/*
 * Runs a program once for each option case, on a new desk each time, and checks its exit code, its
 * output and that the desk stayed untouched.
 */
#include "option_cases.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/program_desk.h"

namespace controltest {

void ExpectOptionsAnswer(const std::string& program, const std::vector<OptionCase>& cases) {
    for (const OptionCase& c : cases) {
        support::ProgramDesk desk;
        // Removed before the run, so a session found afterwards can only be the program's doing.
        std::filesystem::remove_all(desk.Path("session"));
        std::vector<std::string> argv = {std::string(VARNEK_BIN_DIR) + "/" + program};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const support::ProgramRun run = desk.Exec(argv);
        SCOPED_TRACE(program + ": " + c.text);
        EXPECT_EQ(run.exitCode, c.exitCode);
        const std::string& shown = c.onStdout ? run.out : run.err;
        EXPECT_NE(shown.find(c.text), std::string::npos) << shown;
        // The stream the case does not name must stay empty.
        EXPECT_TRUE((c.onStdout ? run.err : run.out).empty());
        if (!c.onStdout) {
            EXPECT_NE(run.err.find("usage: " + program), std::string::npos) << run.err;
        }
        EXPECT_FALSE(std::filesystem::exists(desk.Path("session")));
        EXPECT_FALSE(desk.Exists("os2.ini"));
        EXPECT_TRUE(run.trace.empty());
    }
}

}  // namespace controltest
