// A user profile that is there but cannot be read (its mode lets the user
// write it, not read it) is never replaced: a new profile would hold only
// the entries this process wrote, and every other program's would be lost.
// The session was made from it while it could still be read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "scene.h"

namespace reliability {
namespace {

// Night Work restored and made permanent, then Exit.
const char* const kMakePermanent = "key ctrl+r\nkey down\nkey tab\nkey space\nkey enter\nkey f3\n";

TEST(UnreadableProfile, MakingAPreferencePermanentLeavesItAsItWas) {
    Scene s;
    s.Write("work/varnek.ini", SampleFile());
    s.env["USER_INI"] = s.Path("home/os2.ini");
    s.Write("home/os2.ini", "[Other]\nKept=a value of another program\n[PM_Colors]\nBackground=1 2 3\n");
    ASSERT_EQ(chown(s.Path("home/os2.ini").c_str(), 65534, 65534), 0);
    s.SessionForNobody();
    s.asNobody = true;
    ASSERT_EQ(s.Pmdesk("show").exitCode, 0);
    ASSERT_EQ(chmod(s.Path("home/os2.ini").c_str(), 0200), 0);
    const std::string before = s.Read("home/os2.ini");
    const std::vector<std::string> namesBefore = s.Names("home");

    const support::Ran run = s.Varnek({}, kMakePermanent);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find(s.Path("home/os2.ini") + " cannot be read: Permission denied"), std::string::npos)
        << run.err;
    EXPECT_EQ(s.Read("home/os2.ini"), before) << "the profile whole";
    EXPECT_EQ(s.Names("home"), namesBefore) << "no new file left beside it";
}

}  // namespace
}  // namespace reliability
