// The state folder check: a folder is used only when it is a folder of the
// user's own that nobody else may write; everything else is refused with
// one line naming it and why, and is left as it was.  Public call and
// internal helper answer alike.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "common/state_folder.h"
#include "pm.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

namespace fs = std::filesystem;

// One row of the table: what is planted, how the folder is asked for, and the expected answer.
// `why` must not be null, because the test reads its first character to tell a refusal from the
// other outcomes.
struct FolderCase {
    const char* name;
    // Called when the parent folders exist and the path itself does not.
    std::function<void(const std::string& path)> plant;  // what stands at the path before
    pm::FolderUse use;
    const char* why;  // after the path; empty: used
};

// The mode is set by chmod and not at creation, because the umask would take bits away from it:
// 0777 would commonly end as 0755.
void Folder(const std::string& path, mode_t mode) {
    fs::create_directories(path);
    chmod(path.c_str(), mode);
}

// Each refused case breaks one rule only, so the text names the reason being tested. The sticky
// case is refused as well, because that bit limits deleting and renaming, while others may still
// create files in the folder.
const FolderCase kCases[] = {
    {"MissingIsMade", [](const std::string&) {}, pm::FolderUse::Make, ""},
    {"MissingIsNoFaultWhenOnlyOpened", [](const std::string&) {}, pm::FolderUse::IfThere, ""},
    {"OwnClosedFolder", [](const std::string& p) { Folder(p, 0700); }, pm::FolderUse::IfThere, ""},
    {"OwnFolderOthersMayRead", [](const std::string& p) { Folder(p, 0755); }, pm::FolderUse::Make, ""},
    {"WritableByOthers", [](const std::string& p) { Folder(p, 0777); }, pm::FolderUse::Make,
     " is writable by others; not used"},
    {"StickyButWritableByOthers", [](const std::string& p) { Folder(p, 01777); }, pm::FolderUse::IfThere,
     " is writable by others; not used"},
    {"WritableByItsGroup", [](const std::string& p) { Folder(p, 0770); }, pm::FolderUse::Make,
     " is writable by its group; not used"},
    {"AnotherUsersFolder",
     [](const std::string& p) {
         // Mode 0700 leaves the owner as the only ground for refusal. Giving a folder away needs
         // root, so the test has to run as root.
         Folder(p, 0700);
         ASSERT_EQ(chown(p.c_str(), 65533, 65533), 0);
     },
     pm::FolderUse::Make, " belongs to user 65533; not used"},
    {"LinkToAFolderOfOurOwn",
     [](const std::string& p) {
         // The target would be accepted under its own name, so the refusal can only come from the
         // link.
         Folder(p + "-real", 0700);
         ASSERT_EQ(symlink((p + "-real").c_str(), p.c_str()), 0);
     },
     pm::FolderUse::Make, " is a symbolic link; not used"},
    {"DanglingLink", [](const std::string& p) { ASSERT_EQ(symlink("/nowhere/at/all", p.c_str()), 0); },
     pm::FolderUse::Make, " is a symbolic link; not used"},
    {"AFile", [](const std::string& p) { support::WriteFile(p, "x"); }, pm::FolderUse::Make,
     " is not a folder; not used"},
};

// googletest finds this by argument lookup and prints the case's name; without it a failure would
// show the struct as raw bytes.
void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class StateFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(StateFolder, IsUsedOnlyWhenTheUsersAlone) {
    const FolderCase& c = GetParam();
    // The parents a/b are made by the test, so at most the last folder is missing here. Missing
    // parents have a test of their own below.
    const std::string path = support::TheDesk().NewFolder("state") + "/a/b/varnek";
    fs::create_directories(fs::path(path).parent_path());
    c.plant(path);
    struct stat before {};
    // lstat looks at the link itself, so a dangling link counts as something that exists.
    const bool existed = lstat(path.c_str(), &before) == 0;

    std::string why;
    const int fd = pm::OpenStateFolder(path, c.use, &why);
    // Three outcomes are possible: refused with a reason, absent and only asked for if there, or
    // opened.
    if (*c.why) {
        EXPECT_EQ(fd, -1);
        EXPECT_EQ(why, path + c.why);
    } else if (!existed && c.use == pm::FolderUse::IfThere) {
        EXPECT_EQ(fd, -1);
        // An empty reason with -1 is what tells "not there" from "refused".
        EXPECT_EQ(why, "");
        EXPECT_FALSE(fs::exists(path)) << "only opened, never made";
    } else {
        // ASSERT, because the descriptor is used by the calls that follow.
        ASSERT_GE(fd, 0) << why;
        struct stat st;
        ASSERT_EQ(fstat(fd, &st), 0);
        EXPECT_TRUE(S_ISDIR(st.st_mode));
        ASSERT_EQ(stat(path.c_str(), &st), 0);
        // An accepted folder keeps its mode, so 0755 stays 0755, while one made by the call gets
        // 0700. The mask 07777 takes in the sticky and set-id bits too.
        EXPECT_EQ(st.st_mode & 07777, existed ? before.st_mode & 07777 : 0700u);
        close(fd);
    }
    struct stat after {};
    // Checked after every outcome, so accepted folders must be unchanged as well as refused ones.
    if (existed) {
        ASSERT_EQ(lstat(path.c_str(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode) << "a refused folder is left as it was";
        EXPECT_EQ(after.st_uid, before.st_uid);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StateFolder, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             // googletest wants unique names of letters and digits here, which the
                             // names in the table keep to.
                             return std::string(info.param.name);
                         });

// Missing parents are made 0700 too, whatever the umask lets through.
TEST(StateFolderMaking, MakesMissingParentsClosed) {
    const std::string root = support::TheDesk().NewFolder("parents");
    // With a umask of 0 no bits are taken away, so closed folders can only come from the mode the
    // call asks for.
    const mode_t old = umask(0);
    std::string why;
    const int fd = pm::OpenStateFolder(root + "/x/y/z", pm::FolderUse::Make, &why);
    // The umask belongs to the whole process. It is put back before the ASSERT, which would leave
    // the test early.
    umask(old);
    ASSERT_GE(fd, 0) << why;
    close(fd);
    for (const char* sub : {"/x", "/x/y", "/x/y/z"}) {
        struct stat st;
        ASSERT_EQ(stat((root + sub).c_str(), &st), 0) << sub;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << sub;
    }
}

// As user 65534, where the kernel's permission bits hold: a folder that
// cannot be made says why; the public call answers its codes and text.
CHILD_TEST(StateFolderChild, CannotBeMadeAndThePublicCall) {
    // The folders come from the test AsAnotherUser below, which starts this one in a child
    // process.
    const std::string locked = support::ChildSetting("LOCKED");
    std::string why;
    // The locked folder is root's with mode 0755, so user 65534 may look inside but create
    // nothing.
    EXPECT_EQ(pm::OpenStateFolder(locked + "/varnek", pm::FolderUse::Make, &why), -1);
    EXPECT_EQ(why, locked + "/varnek cannot be made (Permission denied); not used");

    CHAR text[512];
    // Neither a descriptor nor the -1 of a failure, so the check below proves that the call wrote
    // to it.
    int dir = -2;
    EXPECT_EQ(PmOpenStateFolder((locked + "/varnek").c_str(), STATE_FOLDER_MAKE, &dir, text, sizeof text),
              ERROR_ACCESS_DENIED);
    EXPECT_EQ(dir, -1);
    EXPECT_EQ(std::string(text), why);
    // Only opening the same missing path is not a refusal: the code differs and the text left by
    // the call before is emptied.
    EXPECT_EQ(PmOpenStateFolder((locked + "/varnek").c_str(), STATE_FOLDER_OPEN, &dir, text, sizeof text),
              ERROR_PATH_NOT_FOUND);
    EXPECT_STREQ(text, "");

    const std::string own = support::ChildSetting("OWN");
    // This parent belongs to user 65534, so the same request succeeds and hands back an open
    // descriptor, which the test must close.
    EXPECT_EQ(PmOpenStateFolder((own + "/varnek").c_str(), STATE_FOLDER_MAKE, &dir, text, sizeof text),
              NO_ERROR);
    ASSERT_GE(dir, 0);
    struct stat st;
    ASSERT_EQ(fstat(dir, &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    close(dir);
}

// Prepares both folders as root, because only root can give one to user 65534, and passes their
// paths to the child as settings.
TEST(StateFolderMaking, AsAnotherUser) {
    const std::string locked = support::TheDesk().NewFolder("locked");  // root's, 0755
    const std::string own = support::TheDesk().NewFolder("own");
    ASSERT_EQ(chown(own.c_str(), 65534, 65534), 0);
    EXPECT_TRUE(support::ChildPassed(support::RunChild("StateFolderChild.CannotBeMadeAndThePublicCall",
                                                       {{"LOCKED", locked}, {"OWN", own}}, true)));
}

struct HomeCase {
    const char* name;
    // nullopt means the variable is unset, which is a different case from being set to an empty
    // string.
    std::optional<std::string> stateHome;
    const char* home;
    const char* expected;
};

// The state home: an absolute XDG_STATE_HOME, else ~/.local/state.
TEST(StateFolderQuery, NamesTheFolderInTheStateHome) {
    const HomeCase cases[] = {
        {"StateHome", "/s", "/h", "/s/varnek"},
        {"RelativeStateHomeIsIgnored", "rel", "/h", "/h/.local/state/varnek"},
        {"EmptyStateHome", "", "/h", "/h/.local/state/varnek"},
        {"NoStateHome", std::nullopt, "/h", "/h/.local/state/varnek"},
    };
    const char* oldState = std::getenv("XDG_STATE_HOME");
    const char* oldHome = std::getenv("HOME");
    // Copied into strings because a later setenv may invalidate the pointers getenv returned.
    const std::optional<std::string> savedState =
        oldState ? std::optional<std::string>(oldState) : std::nullopt;
    const std::optional<std::string> savedHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
    for (const HomeCase& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.stateHome) setenv("XDG_STATE_HOME", c.stateHome->c_str(), 1);
        else unsetenv("XDG_STATE_HOME");
        setenv("HOME", c.home, 1);
        CHAR path[64];
        EXPECT_EQ(PmQueryStateFolder("varnek", path, sizeof path), NO_ERROR);
        EXPECT_STREQ(path, c.expected);
    }
    CHAR small[8];
    // The last case is still in force, so the answer would be /h/.local/state/varnek: 22
    // characters and a terminator, too many for 8 bytes.
    EXPECT_EQ(PmQueryStateFolder("varnek", small, sizeof small), ERROR_BUFFER_OVERFLOW);
    // Puts the environment back for later tests in this process; a variable that was unset is
    // removed again and not set to an empty string.
    for (const auto& [name, value] :
         {std::pair{"XDG_STATE_HOME", savedState}, std::pair{"HOME", savedHome}}) {
        if (value) setenv(name, value->c_str(), 1);
        else unsetenv(name);
    }
}

}  // namespace
