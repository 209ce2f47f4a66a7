// A file-size limit (RLIMIT_FSIZE, set for the run by prlimit) on every
// file the programs write.  SIGXFSZ is ignored, so the limit is a failed
// write like a full disk: the program says so its usual way and ends with
// its usual code, the old file is whole byte for byte, and no new file is
// left beside it.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>
#include <vector>

#include "scene.h"

namespace reliability {
namespace {

std::vector<std::string> Limited(off_t bytes) {
    return {"/usr/bin/prlimit", "--fsize=" + std::to_string(bytes) + ":" + std::to_string(bytes), "--"};
}

// What `pmdesk show` says once Night Work is restored.
const char* const kNightWorkBackground = "SYSCLR -24 16 20 32\n";

// Save As "Late" (the file grows by one preference), the box that it
// could not be written dismissed, then Exit.
const char* const kSaveAs = "key ctrl+a\ntype Late\nkey enter\nkey enter\nkey f3\n";
// Night Work restored and made permanent, then Exit.
const char* const kMakePermanent = "key ctrl+r\nkey down\nkey tab\nkey space\nkey enter\nkey f3\n";
// The eight boxes of a restore whose every call failed, dismissed.
const char* const kEightBoxes =
    "key enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\nkey enter\n";

std::string CannotBeWritten(const Scene& s) {
    return "\"The preference file " + s.Path("work/varnek.ini") + " cannot be written.\"";
}

struct LimitCase {
    const char* name;
    const char* file;    // the file written, in the scene
    const char* folder;  // where its new file would be made
    std::function<void(Scene&)> prepare;
    std::function<off_t(const Scene&)> limit;  // below what the write needs
    std::vector<std::string> args;
    const char* script;
    int exitCode;
    // What the run must have said, in its trace or on stderr.
    std::function<void(const Scene&, const support::Ran&)> said;
};

off_t SizeOf(const Scene& s, const char* file) { return static_cast<off_t>(s.Read(file).size()); }

// The new text is one preference (about 900 bytes) longer than the old;
// the limit lets the old file's size through.
off_t HalfAPreferenceMore(const Scene& s) { return SizeOf(s, "work/varnek.ini") + 450; }

void SaysCannotBeWritten(const Scene& s, const support::Ran&) {
    const std::vector<std::string> boxes = s.Boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(CannotBeWritten(s)), std::string::npos) << boxes[0];
}

// As user 65534 in a folder only root may write: no file can be made
// beside varnek.ini, which is written in place under the journal.
void InPlaceAsNobody(Scene& s) {
    s.Write("work/varnek.ini", SampleFile());
    chmod(s.Path("work").c_str(), 0555);
    s.SessionForNobody();
    s.asNobody = true;
}

void SaysCannotBeWrittenAndNoJournalIsLeft(const Scene& s, const support::Ran& run) {
    SaysCannotBeWritten(s, run);
    EXPECT_TRUE(!std::filesystem::exists(s.Path("state/varnek")) || s.StateLeft().empty())
        << "the journal went with the failed write";
}

const LimitCase kCases[] = {
    {"PreferenceFileReplacedByRename",
     "work/varnek.ini",
     "work",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         s.Pmdesk("show");
     },
     HalfAPreferenceMore,
     {},
     kSaveAs,
     0,
     SaysCannotBeWritten},
    // Written in place: the journal, which holds the old text and the new,
    // meets the limit before the file could, so the save fails before the
    // file is touched.
    {"PreferenceFileWrittenInPlace",
     "work/varnek.ini",
     "work",
     InPlaceAsNobody,
     HalfAPreferenceMore,
     {},
     kSaveAs,
     0,
     SaysCannotBeWrittenAndNoJournalIsLeft},
    // The same, with a limit below the old file's size: the journal cannot
    // even take the old text.
    {"JournalOfAWriteInPlace",
     "work/varnek.ini",
     "work",
     InPlaceAsNobody,
     [](const Scene& s) { return SizeOf(s, "work/varnek.ini") - 1000; },
     {},
     kSaveAs,
     0,
     SaysCannotBeWrittenAndNoJournalIsLeft},
    // A large profile: the 38 new entries do not fit under the limit; the
    // session store's small update does.
    {"UserProfile",
     "home/os2.ini",
     "home",
     [](Scene& s) {
         s.env["USER_INI"] = s.Path("home/os2.ini");
         std::string profile = "; kept\n[PM_Colors]\nBackground=1 2 3\n[Other]\n";
         for (int i = 0; i < 400; ++i)
             profile += "Key" + std::to_string(i) + "=some value of the other program\n";
         s.Write("work/varnek.ini", SampleFile());
         s.Write("home/os2.ini", profile);
         s.Pmdesk("show");
     },
     [](const Scene& s) { return SizeOf(s, "home/os2.ini") + 200; },
     {},
     kMakePermanent,
     0,
     [](const Scene& s, const support::Ran& run) {
         EXPECT_NE(run.err.find("the user profile cannot be written"), std::string::npos) << run.err;
         EXPECT_EQ(s.Boxes().size(), 0u);
     }},
    // A command-line restore: the store cannot reserve its update's room,
    // so every settings call fails with its box and the run ends with 1.
    {"SessionStore",
     "session/settings",
     "session",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         s.Pmdesk("show");
     },
     [](const Scene&) { return off_t{3500}; },
     {"Night Work"},
     kEightBoxes,
     1,
     [](const Scene& s, const support::Ran& run) {
         EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
         const std::vector<std::string> boxes = s.Boxes();
         EXPECT_EQ(boxes.size(), 8u);
         for (const std::string& box : boxes)
             EXPECT_NE(box.find("\"Error number 7937 has occurred.\""), std::string::npos) << box;
     }},
    // The trace loses the lines past the limit and nothing else: the
    // restore itself goes through.
    {"Trace",
     "log/trace",
     "log",
     [](Scene& s) {
         s.Write("work/varnek.ini", SampleFile());
         s.Pmdesk("show");
         // Past the room the session store reserves, so only the trace meets the limit.
         std::string earlier;
         for (int i = 0; i < 200; ++i) earlier += "a line of an earlier run\n";
         s.Write("log/trace", earlier);
     },
     [](const Scene& s) { return SizeOf(s, "log/trace") + 300; },
     {"Night Work"},
     "",
     0,
     [](const Scene& s, const support::Ran&) {
         EXPECT_LE(s.Read("log/trace").size(), 200u * 25u + 300u);
         EXPECT_NE(s.Pmdesk("show").out.find(kNightWorkBackground), std::string::npos);
     }},
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

class SizeLimit : public testing::TestWithParam<LimitCase> {};

TEST_P(SizeLimit, FailsItsUsualWayAndKeepsTheOldFile) {
    const LimitCase& c = GetParam();
    Scene s;
    s.TraceTo();
    c.prepare(s);
    const std::string before = s.Read(c.file);
    const std::vector<std::string> namesBefore = s.Names(c.folder);
    const off_t limit = c.limit(s);
    std::vector<std::string> argv = {VARNEK_BIN_DIR "/varnek"};
    argv.insert(argv.end(), c.args.begin(), c.args.end());
    const support::Ran run = s.Run(argv, c.script, Limited(limit));

    const std::string after = s.Read(c.file);
    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    if (std::string(c.file) == "log/trace")
        EXPECT_EQ(after.substr(0, before.size()), before) << "what the trace held stays";
    else EXPECT_EQ(after, before) << "the old file whole";
    EXPECT_EQ(s.Names(c.folder), namesBefore) << "no new file left beside it";
    c.said(s, run);
}

INSTANTIATE_TEST_SUITE_P(Files, SizeLimit, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<LimitCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace reliability
