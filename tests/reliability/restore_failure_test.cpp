// A restore the desktop session does not take: the session folder closed
// to the user or not the user's alone, or the store there but unreadable
// (every settings call fails), or the session's one update failing after
// the calls had answered TRUE.  Either way the program shows
// "Error number 7937 has occurred.", the session is as it was, and a
// command-line restore ends with exit code 1, not 0.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "scene.h"

namespace reliability {
namespace {

// strace options that make the n-th rename fail with EIO: the session's
// update, in a run that writes nothing else.
std::vector<std::string> RenameFails() { return InjectAt("rename,renameat,renameat2", "error=EIO", 1); }

std::string Boxes(int n) {
    std::string script;
    for (int i = 0; i < n; ++i) script += "key enter\n";
    return script;
}

struct FailureCase {
    const char* name;
    std::function<void(Scene&)> prepare;  // after the session exists
    std::vector<std::string> prefix;
    int boxes;         // one a failed call, or one for the failed update
    const char* said;  // on stderr
};

const FailureCase kCases[] = {
    // The folder is root's: user 65534 can neither lock nor replace the store.
    {"SessionFolderClosedToTheUser",
     [](Scene& s) {
         chmod(s.Path("session").c_str(), 0755);
         s.asNobody = true;
     },
     {},
     8,
     "the desktop session cannot be kept in "},
    // The user's own folder that others may write: not used, though the
    // user could write it.
    {"SessionFolderWritableByOthers",
     [](Scene& s) {
         s.SessionForNobody();
         chmod(s.Path("session").c_str(), 0777);
         s.asNobody = true;
     },
     {},
     8,
     " is writable by others; not used"},
    // The store is root's, 0600, in the user's folder (the lock the
    // user's): it cannot be read, so it is not taken for damaged and
    // replaced by a system start.
    {"StoreCannotBeRead",
     [](Scene& s) {
         s.SessionForNobody();
         ASSERT_EQ(chown(s.Path("session/lock").c_str(), 65534, 65534), 0);
         s.asNobody = true;
     },
     {},
     8,
     "settings cannot be read: Permission denied"},
    {"UpdateFailsAfterTheCallsAnswered", [](Scene&) {}, RenameFails(), 1,
     "the desktop session did not take 8 changes (cannot replace "},
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class RestoreNotTaken : public testing::TestWithParam<FailureCase> {};

TEST_P(RestoreNotTaken, FromTheCommandLineShowsTheErrorAndEndsWithOne) {
    const FailureCase& c = GetParam();
    Scene s;
    s.TraceTo();
    s.Write("work/varnek.ini", SampleFile());
    ASSERT_EQ(s.Pmdesk("show").exitCode, 0);
    const std::string session = s.Read("session/settings");
    const std::vector<std::string> names = s.Names("session");
    c.prepare(s);

    const support::Ran run = s.Varnek({"Night Work"}, Boxes(c.boxes), c.prefix);
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    const std::vector<std::string> boxes = s.Boxes();
    EXPECT_EQ(boxes.size(), static_cast<std::size_t>(c.boxes));
    for (const std::string& box : boxes)
        EXPECT_NE(box.find("\"Error number 7937 has occurred.\""), std::string::npos) << box;
    EXPECT_EQ(s.Read("session/settings"), session) << "the desktop kept its settings";
    EXPECT_EQ(s.Names("session"), names) << "no new file left in the session folder";
}

INSTANTIATE_TEST_SUITE_P(Roads, RestoreNotTaken, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                             return std::string(info.param.name);
                         });

// In the window the box comes after the restore dialog and the program
// goes on.
TEST(RestoreNotTakenInTheWindow, ShowsTheErrorAndGoesOn) {
    Scene s;
    s.TraceTo();
    s.Write("work/varnek.ini", SampleFile());
    ASSERT_EQ(s.Pmdesk("show").exitCode, 0);
    const std::string session = s.Read("session/settings");

    // Restore Night Work, dismiss the box, then restore it again: the second
    // update goes through, so the failed one left nothing in the way.
    const support::Ran run =
        s.Varnek({}, "key ctrl+r\nkey down\nkey enter\nkey enter\nkey ctrl+r\nkey down\nkey enter\nkey f3\n",
                 RenameFails());
    EXPECT_EQ(run.exitCode, 0) << run.err;
    const std::vector<std::string> boxes = s.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("\"Error number 7937 has occurred.\""), std::string::npos) << boxes[0];
    EXPECT_NE(s.Read("session/settings"), session);
    EXPECT_NE(s.Pmdesk("show").out.find("SYSCLR -24 16 20 32\n"), std::string::npos);
}

}  // namespace
}  // namespace reliability
