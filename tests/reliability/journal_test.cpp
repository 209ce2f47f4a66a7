// The rollback journal of a preference file written in place, as the next
// start finds it: a whole journal of this file is played back before the
// file is read; a damaged one, or one that names another file, is left
// alone with a warning and the file is read as it stands.  The journals
// are written here by hand in their documented layout: the magic line, the
// counts line (path length, old length, FNV-1a sum over path and old
// bytes), the path, a newline, the old bytes.
#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "scene.h"

namespace reliability {
namespace {

uint64_t Fnv1a(uint64_t sum, const std::string& bytes) {
    for (unsigned char c : bytes) sum = (sum ^ c) * 1099511628211ull;
    return sum;
}
constexpr uint64_t kFnvStart = 14695981039346656037ull;

std::string JournalOf(const std::string& path, const std::string& old) {
    char counts[80];
    std::snprintf(counts, sizeof counts, "%020zu %020zu %016" PRIx64 "\n", path.size(), old.size(),
                  Fnv1a(Fnv1a(kFnvStart, path), old));
    return "VARNEK-JOURNAL 1\n" + std::string(counts) + path + "\n" + old;
}

std::string Section(const std::string& name) {
    return "[" + name + "]\r\nBackground: 1 2 3\r\nBorderWidth: 4\r\n";
}

// What a crash cut short: the old file had Before, the new text was Torn.
const std::string kOld = Section("Before") + Section("Kept");
const std::string kTorn = Section("Torn");

struct JournalCase {
    const char* name;
    // The journal's bytes, given the preference file's and another file's path.
    std::function<std::string(const std::string& file, const std::string& other)> journal;
    const char* warning;  // empty: played back without a word
};

const JournalCase kCases[] = {
    {"HotJournalIsPlayedBack", [](const std::string& file, const std::string&) { return JournalOf(file, kOld); },
     ""},
    {"BadChecksum",
     [](const std::string& file, const std::string&) {
         std::string j = JournalOf(file, kOld);
         j.back() ^= 0x20;
         return j;
     },
     "is damaged; it is left alone"},
    {"Truncated",
     [](const std::string& file, const std::string&) {
         const std::string j = JournalOf(file, kOld);
         return j.substr(0, j.size() - 10);
     },
     "is damaged; it is left alone"},
    {"NamesAnotherFile", [](const std::string&, const std::string& other) { return JournalOf(other, kOld); },
     "belongs to another file; it is left alone"},
};

void PrintTo(const JournalCase& c, std::ostream* os) { *os << c.name; }

class JournalAtStart : public testing::TestWithParam<JournalCase> {};

TEST_P(JournalAtStart, IsPlayedBackOnlyWhenWholeAndOwn) {
    const JournalCase& c = GetParam();
    Scene s;
    s.Write("work/varnek.ini", kTorn);
    s.Write("work/other.ini", kTorn);
    const std::string file = std::filesystem::canonical(s.Path("work/varnek.ini"));
    const std::string other = std::filesystem::canonical(s.Path("work/other.ini"));
    char name[64];
    std::snprintf(name, sizeof name, "preferences-%016" PRIx64 ".journal", Fnv1a(kFnvStart, file));
    const std::string journal = "state/varnek/" + std::string(name);
    std::filesystem::create_directories(s.Path("state/varnek"));
    const std::string bytes = c.journal(file, other);
    s.Write(journal, bytes);

    const support::Ran run = s.Varnek({"--list"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(s.Read("work/other.ini"), kTorn) << "no other file is touched";
    if (*c.warning == '\0') {
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.out, "Before\nKept\n");
        EXPECT_EQ(s.Read("work/varnek.ini"), kOld);
        EXPECT_FALSE(std::filesystem::exists(s.Path(journal))) << "a played-back journal goes";
    } else {
        EXPECT_EQ(run.err, "varnek: the journal " + s.Path(journal) + " " + c.warning + "\n");
        EXPECT_EQ(run.out, "Torn\n") << "the file is read as it stands";
        EXPECT_EQ(s.Read("work/varnek.ini"), kTorn);
        EXPECT_EQ(s.Read(journal), bytes) << "the journal is left alone";
    }
}

INSTANTIATE_TEST_SUITE_P(Journals, JournalAtStart, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<JournalCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace reliability
