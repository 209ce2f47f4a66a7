// A FIFO, or a link to /dev/zero, in place of each file the programs read:
// the session store, the profile, PM_SCRIPT, PM_TRACE and the preference
// file, read by varnek and by `pmdesk show` and `pmdesk profile`.  Open
// never blocks and nothing is read without end: the run ends at once with
// bounded memory, names the file on stderr (the preference file is only an
// empty list), and takes the road of a damaged file.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "scene.h"

namespace reliability {
namespace {

enum class Special { Fifo, LinkToZero };

void Make(const Scene& s, const std::string& relative, Special kind) {
    const std::string path = s.Path(relative);
    std::filesystem::remove(path);
    if (kind == Special::Fifo) ASSERT_EQ(mkfifo(path.c_str(), 0666), 0) << path;
    else ASSERT_EQ(symlink("/dev/zero", path.c_str()), 0) << path;
}

// Whether `relative` is still the special file it was made as.
bool StillSpecial(const Scene& s, const std::string& relative, Special kind) {
    struct stat st;
    if (lstat(s.Path(relative).c_str(), &st) != 0) return false;
    return kind == Special::Fifo ? S_ISFIFO(st.st_mode) : S_ISLNK(st.st_mode);
}

const char* const kProfile = "[PM_Colors]\nBackground=1 2 3\n";
// `pmdesk show` of a system start from kProfile, and of one from the built-in defaults.
const char* const kFromTheProfile = "SYSCLR -24 1 2 3\n";
const char* const kBuiltIn = "SYSCLR -24 204 204 204\n";

struct Reader {
    const char* name;
    const char* file;                   // the special file, in the scene
    std::function<void(Scene&)> point;  // points the run at it, where a variable does
    std::function<std::vector<std::string>(const Scene&)> argv;
    const char* script;
    int exitCode;
    bool named;  // on stderr
    // The damaged-file road, checked after the run.
    std::function<void(const Scene&, Special, const Scene::Watched&)> after;
};

std::vector<std::string> Varnek(const Scene&) { return {VARNEK_BIN_DIR "/varnek"}; }
std::vector<std::string> Pmdesk(const char* command) { return {VARNEK_BIN_DIR "/pmdesk", command}; }

// The session is made again from the profile, as a regular file of the
// session's own mode.
void SystemStartFromTheProfile(const Scene& s, Special, const Scene::Watched&) {
    struct stat st;
    ASSERT_EQ(lstat(s.Path("session/settings").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    EXPECT_NE(s.Pmdesk("show").out.find(kFromTheProfile), std::string::npos);
}

void BuiltInDefaultsAndNeverWritten(const Scene& s, Special kind, const Scene::Watched&) {
    EXPECT_TRUE(StillSpecial(s, "os2.ini", kind)) << "the profile was replaced";
    EXPECT_NE(s.Pmdesk("show").out.find(kBuiltIn), std::string::npos);
}

const Reader kReaders[] = {
    {"SessionStoreReadByVarnek", "session/settings", nullptr, Varnek, "key f3\n", 0, true,
     SystemStartFromTheProfile},
    {"SessionStoreReadByPmdeskShow", "session/settings", nullptr, [](const Scene&) { return Pmdesk("show"); },
     "", 0, true,
     [](const Scene& s, Special kind, const Scene::Watched& run) {
         EXPECT_NE(run.out.find(kFromTheProfile), std::string::npos) << run.out;
         SystemStartFromTheProfile(s, kind, run);
     }},
    // Night Work restored and made permanent: the profile is not written.
    {"ProfileReadByVarnek", "os2.ini", nullptr, Varnek,
     "key ctrl+r\nkey down\nkey tab\nkey space\nkey enter\nkey f3\n", 0, true,
     [](const Scene& s, Special kind, const Scene::Watched& run) {
         EXPECT_NE(run.err.find("the built-in defaults are used and it is never written"), std::string::npos)
             << run.err;
         EXPECT_TRUE(StillSpecial(s, "os2.ini", kind)) << "the profile was replaced";
     }},
    {"ProfileReadByPmdeskProfile", "os2.ini", nullptr, [](const Scene&) { return Pmdesk("profile"); }, "", 0,
     true,
     [](const Scene& s, Special kind, const Scene::Watched& run) {
         EXPECT_EQ(run.out, "");
         BuiltInDefaultsAndNeverWritten(s, kind, run);
     }},
    {"Script", "special", [](Scene& s) { s.env["PM_SCRIPT"] = s.Path("special"); }, Varnek, "", 2, true,
     [](const Scene& s, Special, const Scene::Watched&) {
         EXPECT_FALSE(std::filesystem::exists(s.Path("session/settings"))) << "the program did not start";
     }},
    {"Trace", "log/trace", [](Scene& s) { s.env["PM_TRACE"] = s.Path("log/trace"); }, Varnek, "key f3\n", 0,
     true,
     [](const Scene& s, Special kind, const Scene::Watched&) {
         EXPECT_TRUE(StillSpecial(s, "log/trace", kind));
     }},
    // The preference file of that name is an empty list, without a word.
    {"PreferenceFile", "work/varnek.ini", nullptr,
     [](const Scene&) {
         return std::vector<std::string>{VARNEK_BIN_DIR "/varnek", "--list"};
     },
     "", 0, false,
     [](const Scene& s, Special kind, const Scene::Watched& run) {
         EXPECT_EQ(run.out, "");
         EXPECT_TRUE(StillSpecial(s, "work/varnek.ini", kind));
     }},
};

void PrintTo(const Reader& r, std::ostream* os) { *os << r.name; }
void PrintTo(Special kind, std::ostream* os) {
    *os << (kind == Special::Fifo ? "FIFO" : "link to /dev/zero");
}

class SpecialFile : public testing::TestWithParam<std::tuple<Reader, Special>> {};

TEST_P(SpecialFile, NeitherHangsNorBalloonsAndIsNamed) {
    const auto& [reader, kind] = GetParam();
    Scene s;
    s.Write("work/varnek.ini", SampleFile());
    if (std::string(reader.file) != "os2.ini") s.Write("os2.ini", kProfile);
    Make(s, reader.file, kind);
    if (reader.point) reader.point(s);

    const Scene::Watched run = s.RunWatched(reader.argv(s), reader.script);
    ASSERT_FALSE(run.hung) << "still running after 20 s";
    EXPECT_LT(run.peakKb, 512 * 1024) << "killed for its memory";
    EXPECT_EQ(run.exitCode, reader.exitCode) << run.err;
    if (reader.named) {
        EXPECT_NE(run.err.find(s.Path(reader.file)), std::string::npos) << "the file is named:\n" << run.err;
    }
    reader.after(s, kind, run);
}

INSTANTIATE_TEST_SUITE_P(Files, SpecialFile,
                         testing::Combine(testing::ValuesIn(kReaders),
                                          testing::Values(Special::Fifo, Special::LinkToZero)),
                         [](const testing::TestParamInfo<std::tuple<Reader, Special>>& info) {
                             return std::string(std::get<0>(info.param).name) +
                                    (std::get<1>(info.param) == Special::Fifo ? "Fifo" : "LinkToZero");
                         });

}  // namespace
}  // namespace reliability
