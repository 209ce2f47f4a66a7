// The journal of a preference file written in place, as the next start
// finds it, run as user 65534 (root would pass every permission check)
// with another user, 65533, owning what is planted.  A journal of the
// user's own in a folder of the user's alone is weighed against the file:
// a finished save, or one that never began, leaves the file alone; a torn
// write is rolled back; a file changed since is never overwritten and the
// journal goes aside.  Anything else is left alone with a warning and never
// played back.  The journals are written here by hand in their documented
// layout: the magic line, the counts line (path length, old length, new
// length, FNV-1a sum over path, old bytes and new text), the path, a
// newline, the old bytes, the new text.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "scene.h"
#include "support/process.h"

namespace reliability {
namespace {

uint64_t Fnv1a(uint64_t sum, const std::string& bytes) {
    for (unsigned char c : bytes) sum = (sum ^ c) * 1099511628211ull;
    return sum;
}
constexpr uint64_t kFnvStart = 14695981039346656037ull;

std::string JournalOf(const std::string& path, const std::string& old, const std::string& text) {
    char counts[96];
    std::snprintf(counts, sizeof counts, "%020zu %020zu %020zu %016" PRIx64 "\n", path.size(), old.size(),
                  text.size(), Fnv1a(Fnv1a(Fnv1a(kFnvStart, path), old), text));
    return "VARNEK-JOURNAL 2\n" + std::string(counts) + path + "\n" + old + text;
}

// A journal of the layout that kept no new text: the magic line
// "VARNEK-JOURNAL 1", path length, old length and sum, path, old bytes.
// The start of now never plays one back.
std::string FirstLayoutJournalOf(const std::string& path, const std::string& old) {
    char counts[80];
    std::snprintf(counts, sizeof counts, "%020zu %020zu %016" PRIx64 "\n", path.size(), old.size(),
                  Fnv1a(Fnv1a(kFnvStart, path), old));
    return "VARNEK-JOURNAL 1\n" + std::string(counts) + path + "\n" + old;
}

std::string Section(const std::string& name) {
    return "[" + name + "]\r\nBackground: 1 2 3\r\nBorderWidth: 4\r\n\r\n";
}

// The save the crash cut short: Before and Kept were on disk, the list
// being written was Saved, Kept and Added (longer), or Short (shorter).
const std::string kOld = Section("Before") + Section("Kept");
const std::string kNew = Section("Saved") + Section("Kept") + Section("Added");
const std::string kShort = Section("Short");
const std::string kHandmade = "[Handmade]\r\nBeep: 0\r\n";

// Deletes the first preference and saves the list on the way out.
const char* const kDeleteAndSave = "key ctrl+d\nkey space\nkey enter\nkey f3\nkey y\n";

// Uids of the user the programs run as, and of another user.
constexpr uid_t kUser = 65534, kOther = 65533;

struct Planted {
    const Scene& s;
    std::string file;     // the preference file, links resolved
    std::string other;    // another file beside it
    std::string folder;   // state/varnek
    std::string journal;  // its journal's path
    std::string Name() const { return journal.substr(journal.rfind('/') + 1); }
    void Own(const std::string& path, uid_t uid, mode_t mode) const {
        EXPECT_EQ(lchown(path.c_str(), uid, uid), 0) << path;
        if (!std::filesystem::is_symlink(path)) {
            EXPECT_EQ(chmod(path.c_str(), mode), 0) << path;
        }
    }
    void Journal(const std::string& bytes, uid_t uid = kUser, mode_t mode = 0600) const {
        support::WriteFile(journal, bytes);
        Own(journal, uid, mode);
    }
};

enum class Outcome {
    Settled,    // the file as `expected`, the journal gone, not a word
    KeptAside,  // the file untouched, the journal under its aside name, one line on stderr
    LeftAlone,  // the file and the journal untouched, `warning` on stderr
};

struct StartCase {
    const char* name;
    std::string onDisk;  // the file as the crash left it
    std::function<void(const Planted&)> plant;
    Outcome outcome;
    std::string expected;  // Settled: the file after the start
    const char* warning;   // LeftAlone: after the journal's (or folder's) path
};

const StartCase kCases[] = {
    {"FinishedSaveIsKept", kNew, [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kNew)); },
     Outcome::Settled, kNew, ""},
    {"SaveThatNeverBeganIsKept", kOld, [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kNew)); },
     Outcome::Settled, kOld, ""},
    {"TornWriteIsRolledBack", kNew.substr(0, 50) + kOld.substr(50),
     [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kNew)); }, Outcome::Settled, kOld, ""},
    {"TornWriteIntoTheReservedRoom",
     kNew.substr(0, 60) + kOld.substr(60) + std::string(kNew.size() - kOld.size(), '\0'),
     [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kNew)); }, Outcome::Settled, kOld, ""},
    {"TornShorterSaveIsRolledBack", kShort + kOld.substr(kShort.size()),
     [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kShort)); }, Outcome::Settled, kOld, ""},
    // F2: the save finished, then the user added a section by hand.
    {"FinishedSaveWithAHandmadeSection", kNew + kHandmade,
     [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kNew)); }, Outcome::KeptAside, "", ""},
    {"FileWrittenAnewAfterTheCrash", Section("Other"),
     [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kNew)); }, Outcome::KeptAside, "", ""},
    {"BadChecksum", kOld.substr(0, 40),
     [](const Planted& p) {
         std::string j = JournalOf(p.file, kOld, kNew);
         j.back() ^= 0x20;
         p.Journal(j);
     },
     Outcome::LeftAlone, "", " is damaged; it is left alone"},
    {"CutShort", kOld.substr(0, 40),
     [](const Planted& p) {
         const std::string j = JournalOf(p.file, kOld, kNew);
         p.Journal(j.substr(0, j.size() - 10));
     },
     Outcome::LeftAlone, "", " is damaged; it is left alone"},
    {"NamesAnotherFile", kOld.substr(0, 40),
     [](const Planted& p) { p.Journal(JournalOf(p.other, kOld, kNew)); }, Outcome::LeftAlone, "",
     " belongs to another file; it is left alone"},
    {"AnotherUsersJournal", kOld.substr(0, 40),
     [](const Planted& p) { p.Journal(JournalOf(p.file, Section("Evil"), Section("Evil")), kOther, 0666); },
     Outcome::LeftAlone, "", " belongs to user 65533; it is left alone"},
    {"JournalOthersMayRead", kOld.substr(0, 40),
     [](const Planted& p) { p.Journal(JournalOf(p.file, kOld, kNew), kUser, 0644); }, Outcome::LeftAlone, "",
     " has mode 0644, not 0600; it is left alone"},
    {"FifoAtTheJournalsName", kOld.substr(0, 40),
     [](const Planted& p) {
         ASSERT_EQ(mkfifo(p.journal.c_str(), 0600), 0);
         p.Own(p.journal, kUser, 0600);
     },
     Outcome::LeftAlone, "", " is not a regular file; it is left alone"},
    {"LinkAtTheJournalsName", kOld.substr(0, 40),
     [](const Planted& p) {
         const std::string real = p.folder + "/real";
         p.Journal(JournalOf(p.file, kOld, kNew));
         std::filesystem::rename(p.journal, real);
         ASSERT_EQ(symlink(real.c_str(), p.journal.c_str()), 0);
         p.Own(p.journal, kUser, 0600);
     },
     Outcome::LeftAlone, "", " is a symbolic link; it is left alone"},
    // F1: in a shared state home another user made varnek/ and planted a
    // whole journal of my file.
    {"FolderPlantedByAnotherUser", kOld.substr(0, 40),
     [](const Planted& p) {
         p.Own(p.s.Path("state"), 0, 01777);
         p.Own(p.folder, kOther, 0777);
         p.Journal(JournalOf(p.file, Section("Evil"), Section("Evil")), kOther, 0600);
     },
     Outcome::LeftAlone, "", " belongs to user 65533; not used"},
    {"FolderPlantedByAnotherUserWithAFirstLayoutJournal", kOld,
     [](const Planted& p) {
         p.Own(p.s.Path("state"), 0, 01777);
         p.Own(p.folder, kOther, 0777);
         p.Journal(FirstLayoutJournalOf(p.file, Section("Evil")), kOther, 0666);
     },
     Outcome::LeftAlone, "", " belongs to user 65533; not used"},
    {"FirstLayoutJournalOfTheUsersOwn", kNew,
     [](const Planted& p) { p.Journal(FirstLayoutJournalOf(p.file, kOld)); }, Outcome::LeftAlone, "",
     " is damaged; it is left alone"},
    {"OwnFolderWritableByOthers", kOld.substr(0, 40),
     [](const Planted& p) {
         p.Own(p.folder, kUser, 0777);
         p.Journal(JournalOf(p.file, kOld, kNew));
     },
     Outcome::LeftAlone, "", " is writable by others; not used"},
};

void PrintTo(const StartCase& c, std::ostream* os) { *os << c.name; }

// A scene whose preference file, state folder and session are user 65534's.
Planted Plant(Scene& s) {
    s.Write("work/varnek.ini", "");
    s.Write("work/other.ini", "");
    std::filesystem::create_directories(s.Path("state/varnek"));
    s.SessionForNobody();
    s.asNobody = true;
    Planted p{s, std::filesystem::canonical(s.Path("work/varnek.ini")),
              std::filesystem::canonical(s.Path("work/other.ini")), s.Path("state/varnek"), ""};
    char name[64];
    std::snprintf(name, sizeof name, "preferences-%016" PRIx64 ".journal", Fnv1a(kFnvStart, p.file));
    p.journal = p.folder + "/" + name;
    p.Own(p.folder, kUser, 0700);
    p.Own(p.file, kUser, 0644);
    return p;
}

class JournalAtStart : public testing::TestWithParam<StartCase> {};

TEST_P(JournalAtStart, IsSettledOnlyWhenTheUsersOwn) {
    const StartCase& c = GetParam();
    Scene s;
    const Planted p = Plant(s);
    s.Write("work/varnek.ini", c.onDisk);
    s.Write("work/other.ini", kOld);
    c.plant(p);
    const std::string journalBefore =
        std::filesystem::is_fifo(p.journal) ? "" : s.Read("state/varnek/" + p.Name());

    const Scene::Watched run = s.RunWatched({VARNEK_BIN_DIR "/varnek", "--list"});
    ASSERT_FALSE(run.hung) << "still running after 20 s";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(s.Read("work/other.ini"), kOld) << "no other file is touched";
    switch (c.outcome) {
        case Outcome::Settled:
            EXPECT_EQ(run.err, "");
            EXPECT_EQ(s.Read("work/varnek.ini"), c.expected);
            EXPECT_EQ(s.Names("state/varnek"), std::vector<std::string>{}) << "a settled journal goes";
            break;
        case Outcome::KeptAside: {
            EXPECT_EQ(s.Read("work/varnek.ini"), c.onDisk) << "a file changed since is never overwritten";
            const std::string aside = p.Name() + ".changed-after-crash";
            EXPECT_EQ(s.Names("state/varnek"), std::vector<std::string>{aside});
            EXPECT_EQ(s.Read("state/varnek/" + aside), journalBefore);
            EXPECT_EQ(
                run.err,
                "varnek: " + p.file +
                    " changed after a save to it was cut short, so it is left "
                    "as it is; that save's journal is kept as " +
                    p.folder + "/" + aside +
                    ": after its first three lines it holds the text from before the save, then the text "
                    "being saved (their lengths are on its second line); delete it once you have what you "
                    "need from it\n");
            // The next start has nothing more to say, and the file stays.
            const support::Ran again = s.Varnek({"--list"});
            EXPECT_EQ(again.err, "");
            EXPECT_EQ(s.Read("work/varnek.ini"), c.onDisk);
            break;
        }
        case Outcome::LeftAlone: {
            const bool folderRefused = std::string(c.warning).find("not used") != std::string::npos;
            EXPECT_EQ(run.err, "varnek: " + (folderRefused ? p.folder : "the journal " + p.journal) +
                                   c.warning + "\n");
            EXPECT_EQ(s.Read("work/varnek.ini"), c.onDisk) << "never played back";
            if (!journalBefore.empty()) {
                EXPECT_EQ(s.Read("state/varnek/" + p.Name()), journalBefore);
            }
            EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(p.journal))) << "left alone";
            break;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Journals, JournalAtStart, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<StartCase>& info) {
                             return std::string(info.param.name);
                         });

// F2 as a user meets it: a save in place killed after its last write,
// before its journal went; the user then adds a section by hand.  The next
// start keeps both the finished save and the section, whichever unlink or
// unlinkat call removes the journal.
TEST(JournalAtStart, AFinishedSaveAndWhatCameAfterAreKept) {
    for (const char* call : {"unlinkat", "unlink"}) {
        for (int n = 1; n <= 6; ++n) {
            Scene s;
            const Planted p = Plant(s);
            s.Write("work/varnek.ini", SampleFile());
            p.Own(p.file, kUser, 0644);
            chmod(s.Path("work").c_str(), 0555);
            if (s.Varnek({}, kDeleteAndSave, KillAt(call, n)).exitCode != kKilled) break;
            const std::string saved = s.Read("work/varnek.ini");
            if (saved == SampleFile() || !std::filesystem::exists(p.journal)) continue;  // not this call
            support::WriteFile(p.file, saved + kHandmade);
            const support::Ran run = s.Varnek({"--list"});
            EXPECT_EQ(s.Read("work/varnek.ini"), saved + kHandmade) << "killed at " << call << " #" << n;
            EXPECT_NE(run.out.find("Handmade\n"), std::string::npos) << run.out;
            EXPECT_NE(run.err.find("changed after a save to it was cut short"), std::string::npos) << run.err;
            return;
        }
    }
    ADD_FAILURE() << "no unlink came between the finished write and the journal's removal";
}

// Temporary journals: one whose process is gone goes at the next start; a
// live process's, and files that are not temporary journals, stay.
TEST(JournalAtStart, TemporariesOfGoneProcessesGo) {
    Scene s;
    const Planted p = Plant(s);
    s.Write("work/varnek.ini", kOld);
    const std::string gone = p.Name() + "." + std::to_string(support::EndedProcessId()) + ".tmp";
    const std::string live = p.Name() + "." + std::to_string(getpid()) + ".tmp";
    for (const std::string& name : {gone, live, std::string("notes.txt")}) {
        support::WriteFile(p.folder + "/" + name, "half a journal");
        p.Own(p.folder + "/" + name, kUser, 0600);
    }
    const support::Ran run = s.Varnek({"--list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    std::vector<std::string> expected = {live, "notes.txt"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(s.Names("state/varnek"), expected);
}

// What the save in place finds at its journal's name is never opened for
// writing, truncated or written through: its new journal is made under a
// name of its own and renamed over it, and the save goes through (F3, F4).
struct SaveCase {
    const char* name;
    std::function<void(const Planted&)> plant;
    // What the planted file (or the link's target) must still hold; a FIFO
    // (none) is left without a reader, where opening it to write would block.
    std::optional<std::string> planted;
    const char* warning;  // of the start, which leaves it alone
};

const std::string kSecret = "another user's 0666 file\n";

const SaveCase kSaves[] = {
    {"AnotherUsersFile",
     [](const Planted& p) {
         support::WriteFile(p.journal, kSecret);
         p.Own(p.journal, kOther, 0666);
     },
     kSecret, " belongs to user 65533; it is left alone"},
    {"Fifo",
     [](const Planted& p) {
         ASSERT_EQ(mkfifo(p.journal.c_str(), 0666), 0);
         p.Own(p.journal, kOther, 0666);
     },
     std::nullopt, " is not a regular file; it is left alone"},
    {"LinkToAFileOfTheUser",
     [](const Planted& p) {
         support::WriteFile(p.s.Path("home/mine"), kSecret);
         p.Own(p.s.Path("home/mine"), kUser, 0600);
         ASSERT_EQ(symlink(p.s.Path("home/mine").c_str(), p.journal.c_str()), 0);
         p.Own(p.journal, kUser, 0600);
     },
     kSecret, " is a symbolic link; it is left alone"},
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

class JournalOfASave : public testing::TestWithParam<SaveCase> {};

TEST_P(JournalOfASave, NeverWritesThroughWhatIsAtItsName) {
    const SaveCase& c = GetParam();
    Scene s;
    const Planted p = Plant(s);
    s.Write("work/varnek.ini", SampleFile());
    p.Own(p.file, kUser, 0644);
    chmod(s.Path("work").c_str(), 0555);  // no new file beside it: in place
    c.plant(p);
    // Held open, so that the planted file is read after the save whatever its name then holds.
    const int planted = c.planted ? open(p.journal.c_str(), O_RDONLY | O_NONBLOCK) : -1;
    ASSERT_TRUE(!c.planted || planted >= 0);

    const Scene::Watched run = s.RunWatched({VARNEK_BIN_DIR "/varnek"}, kDeleteAndSave);
    ASSERT_FALSE(run.hung) << "still running after 20 s";
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "varnek: the journal " + p.journal + c.warning + "\n");
    EXPECT_EQ(s.Read("work/varnek.ini").find("[Default]"), std::string::npos) << "the save went through";
    if (c.planted) {
        char bytes[256];
        const ssize_t got = read(planted, bytes, sizeof bytes);
        close(planted);
        EXPECT_EQ(std::string(bytes, got > 0 ? static_cast<size_t>(got) : 0), *c.planted);
    }
    EXPECT_EQ(s.StateLeft(), std::vector<std::string>{}) << "the journal went with the save";
}

INSTANTIATE_TEST_SUITE_P(Journals, JournalOfASave, testing::ValuesIn(kSaves),
                         [](const testing::TestParamInfo<SaveCase>& info) {
                             return std::string(info.param.name);
                         });

// The boxes saying the preference file cannot be written.
int FailureBoxes(const Scene& s) {
    int failures = 0;
    for (const std::string& box : s.Boxes())
        failures += box.find("\"The preference file " + s.Path("work/varnek.ini") +
                             " cannot be written.\"") != std::string::npos;
    return failures;
}

// A state folder that is not the user's alone refuses the save in place,
// as a journal that cannot be written does: nothing is overwritten.
TEST(JournalOfASave, FolderNotTheUsersAloneRefusesTheSave) {
    Scene s;
    const Planted p = Plant(s);
    s.Write("work/varnek.ini", SampleFile());
    p.Own(p.file, kUser, 0644);
    p.Own(p.folder, kUser, 0777);
    chmod(s.Path("work").c_str(), 0555);
    s.TraceTo();
    // The save on the way out fails; its box is taken, and the question
    // that comes again is answered No.
    const support::Ran run = s.Varnek({}, std::string(kDeleteAndSave) + "key enter\nkey n\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(s.Read("work/varnek.ini"), SampleFile());
    EXPECT_NE(run.err.find("varnek: " + p.folder + " is writable by others; not used\n"), std::string::npos)
        << run.err;
    EXPECT_EQ(FailureBoxes(s), 1);
    EXPECT_EQ(s.Names("state/varnek"), std::vector<std::string>{});
}

// A write in place that fails part way (the disk fills after the journal
// is on it and the first 4096 bytes are over the file) plays the old text
// back at once: the box says the file cannot be written, the file is as it
// was, the journal is gone.  The writes: the new session store, the
// journal's path, line end, old bytes in two and new text, its header, then
// the file's.
TEST(JournalOfASave, FailurePartWayIsRolledBackAtOnce) {
    Scene s;
    const Planted p = Plant(s);
    s.Write("work/varnek.ini", SampleFile());
    p.Own(p.file, kUser, 0644);
    chmod(s.Path("work").c_str(), 0555);
    s.TraceTo();
    const support::Ran run = s.Varnek({}, std::string(kDeleteAndSave) + "key enter\nkey n\n",
                                      InjectAt("pwrite64", "error=ENOSPC", 9));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(s.Read("work/varnek.ini"), SampleFile());
    EXPECT_EQ(FailureBoxes(s), 1);
    EXPECT_EQ(s.StateLeft(), std::vector<std::string>{});
}

}  // namespace
}  // namespace reliability
