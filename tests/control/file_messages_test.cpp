// Messages about a file that is not a regular one give the reason after a
// colon, as every message does, in words that read as a sentence.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "support/program_desk.h"

namespace {

struct NotAFile {
    std::string folder;   // made a directory where a file is expected
    std::string command;  // the pmdesk command that reads it
    std::string said;     // the line on stderr
};

TEST(FileMessages, AFolderWhereAFileShouldBeIsCalledOne) {
    const NotAFile cases[] = {
        {"os2.ini", "profile",
         "pmdesk: user profile DESK/os2.ini cannot be used: Is a directory; the "
         "built-in defaults are used and it is never written\n"},
        {"session/settings", "show",
         "pmdesk: session file DESK/session/settings cannot be used: Is a "
         "directory; starting it again from the profile\n"},
    };
    for (const NotAFile& c : cases) {
        support::ProgramDesk desk;
        ASSERT_EQ(mkdir(desk.Path(c.folder).c_str(), 0700), 0) << c.folder;
        support::ProgramRun run = desk.Pmdesk(c.command);
        std::string said = c.said;
        said.replace(said.find("DESK"), 4, desk.Dir());
        EXPECT_NE(run.err.find(said), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("is Is"), std::string::npos) << run.err;
    }
}

}  // namespace
