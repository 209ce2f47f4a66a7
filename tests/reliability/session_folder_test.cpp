// The session folder is used only when it is the user's alone: one that
// others may write, a link, or one another user made is refused by name,
// pmdesk exits 1 and nothing is made or read in it.  Without
// XDG_RUNTIME_DIR the session lives in /tmp/pmdesk-<uid>, made 0700 and
// checked, so a folder of that name another user made first is refused.
// A profile folder the desktop makes is made 0700 the same way.
// Runs as user 65534 (another user, 65533, owns what is planted) or, for
// /tmp, as a user of its own so that parallel runs never meet.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "scene.h"

namespace reliability {
namespace {

struct FolderCase {
    const char* name;
    std::function<void(const Scene&)> plant;  // the session folder, as user 65534 finds it
    const char* why;
};

void Own(const std::string& path, uid_t uid, mode_t mode) {
    EXPECT_EQ(lchown(path.c_str(), uid, uid), 0) << path;
    if (!std::filesystem::is_symlink(path)) {
        EXPECT_EQ(chmod(path.c_str(), mode), 0) << path;
    }
}

const FolderCase kFolders[] = {
    {"WritableByOthers", [](const Scene& s) { Own(s.Path("session"), 65534, 0777); },
     " is writable by others; not used"},
    {"WritableByItsGroup", [](const Scene& s) { Own(s.Path("session"), 65534, 0770); },
     " is writable by its group; not used"},
    {"MadeByAnotherUser", [](const Scene& s) { Own(s.Path("session"), 65533, 0700); },
     " belongs to user 65533; not used"},
    // A link to a folder of the user's own: what it points to could change
    // under the session.
    {"LinkToAFolderOfTheUser",
     [](const Scene& s) {
         std::filesystem::remove(s.Path("session"));
         std::filesystem::create_directories(s.Path("home/real"));
         Own(s.Path("home/real"), 65534, 0700);
         ASSERT_EQ(symlink(s.Path("home/real").c_str(), s.Path("session").c_str()), 0);
     },
     " is a symbolic link; not used"},
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << c.name; }

class SessionFolder : public testing::TestWithParam<FolderCase> {};

TEST_P(SessionFolder, NotTheUsersAloneIsRefused) {
    const FolderCase& c = GetParam();
    Scene s;
    s.Write("os2.ini", "[PM_Colors]\nBackground=1 2 3\n");
    c.plant(s);
    s.asNobody = true;
    const std::vector<std::string> before = s.Names("session");
    for (const std::vector<std::string>& argv :
         {std::vector<std::string>{VARNEK_BIN_DIR "/pmdesk", "show"},
          std::vector<std::string>{VARNEK_BIN_DIR "/pmdesk", "set", "Beep", "0"},
          std::vector<std::string>{VARNEK_BIN_DIR "/pmdesk", "reset"}}) {
        SCOPED_TRACE(argv[1]);
        const support::Ran run = s.Run(argv);
        EXPECT_EQ(run.exitCode, 1) << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(s.Path("session") + c.why), std::string::npos) << run.err;
        EXPECT_EQ(s.Names("session"), before) << "nothing is made in it";
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SessionFolder, testing::ValuesIn(kFolders),
                         [](const testing::TestParamInfo<FolderCase>& info) {
                             return std::string(info.param.name);
                         });

// A user no other run uses, whose /tmp/pmdesk-<uid> does not exist yet.
uid_t UnusedUser() {
    for (uid_t uid = 40000 + static_cast<uid_t>(getpid() % 20000);; ++uid)
        if (!std::filesystem::exists("/tmp/pmdesk-" + std::to_string(uid))) return uid;
}

std::vector<std::string> As(uid_t uid) {
    const std::string id = std::to_string(uid);
    return {"/usr/bin/setpriv", "--reuid=" + id, "--regid=" + id, "--clear-groups"};
}

struct TmpCase {
    const char* name;
    bool takenFirst;  // another user made the folder before
};

TEST(SessionFolderInTmp, MadeClosedOrRefusedWhenAnotherUserMadeItFirst) {
    for (const TmpCase& c : {TmpCase{"Missing", false}, TmpCase{"TakenFirst", true}}) {
        SCOPED_TRACE(c.name);
        Scene s;
        s.env["PM_SESSION"] = std::nullopt;
        s.env["XDG_RUNTIME_DIR"] = std::nullopt;
        const uid_t uid = UnusedUser();
        const std::string folder = "/tmp/pmdesk-" + std::to_string(uid);
        if (c.takenFirst) {
            ASSERT_EQ(mkdir(folder.c_str(), 0777), 0);
            Own(folder, uid + 1, 0777);
        }
        const support::Ran run = s.Run({VARNEK_BIN_DIR "/pmdesk", "show"}, "", As(uid));
        struct stat st;
        ASSERT_EQ(lstat(folder.c_str(), &st), 0);
        const std::vector<std::string> names = [&] {
            std::vector<std::string> n;
            for (const auto& e : std::filesystem::directory_iterator(folder))
                n.push_back(e.path().filename());
            return n;
        }();
        std::filesystem::remove_all(folder);
        if (c.takenFirst) {
            EXPECT_EQ(run.exitCode, 1) << run.err;
            EXPECT_EQ(run.out, "");
            EXPECT_NE(run.err.find(folder + " belongs to user " + std::to_string(uid + 1) + "; not used"),
                      std::string::npos)
                << run.err;
            EXPECT_TRUE(names.empty()) << "nothing is made in another user's folder";
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_NE(run.out.find("SV 4 4\n"), std::string::npos) << run.out;
            EXPECT_EQ(st.st_uid, uid);
            EXPECT_EQ(st.st_mode & 07777, 0700u);
        }
    }
}

// The profile's folder, when the desktop makes it (a preference made
// permanent with no profile yet), is made 0700 with its missing parents,
// whatever the umask lets through.
TEST(ProfileFolder, MadeClosedWhenTheDesktopMakesIt) {
    Scene s;
    s.Write("work/varnek.ini", SampleFile());
    s.env["USER_INI"] = s.Path("home/config/pmdesk/os2.ini");
    s.SessionForNobody();
    s.asNobody = true;
    const support::Ran run = s.Varnek({}, "key ctrl+r\nkey down\nkey tab\nkey space\nkey enter\nkey f3\n",
                                      {"/bin/sh", "-c", "umask 0; exec \"$@\"", "sh"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(s.Read("home/config/pmdesk/os2.ini").find("[PM_Colors]"), std::string::npos);
    for (const char* folder : {"home/config", "home/config/pmdesk"}) {
        struct stat st;
        ASSERT_EQ(stat(s.Path(folder).c_str(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 07777, 0700u) << folder;
        EXPECT_EQ(st.st_uid, 65534u) << folder;
    }
}

}  // namespace
}  // namespace reliability
