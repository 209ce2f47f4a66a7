// Reading one preference's settings (a restore from the command line)
// passes over the other sections without reading their lines, so it must
// find exactly the headers a whole read finds: the same list of names, and
// the same settings for the one asked for.  Made files put "[" everywhere a
// header could be mistaken: after blanks, inside long lines on both sides
// of their cuts into pieces, after a CR or a NUL, across the chunks the file
// is fetched in, and past the 0x1A that ends the data.
#include <gtest/gtest.h>
#include <string.h>
#include <strings.h>

#include <cctype>

#include <random>
#include <string>
#include <vector>

#include "linesource.h"
#include "preferences.h"
#include "preffile.h"
#include "readerfixture.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

const char* const kNames[] = {"Alpha", "beta", "Gamma Ray", "delta", "Last One"};

std::string MadeFile(unsigned seed, size_t size) {
    std::mt19937 random(seed);
    auto pick = [&](size_t n) { return static_cast<size_t>(random() % n); };
    auto nameOf = [&] {
        std::string name = kNames[pick(std::size(kNames))];
        for (char& c : name)
            if (pick(3) == 0)
                c = static_cast<char>(c ^ 0x20 * (std::isalpha(static_cast<unsigned char>(c)) != 0));
        return name;
    };
    const std::string blanks[] = {"", " ", "\t", " \r ", "\v\f"};
    std::string text;
    while (text.size() < size) {
        switch (pick(10)) {
            case 0:  // a header, maybe after blanks
                text += blanks[pick(std::size(blanks))] + "[" + nameOf() + "]\r\n";
                break;
            case 1: {  // a long line with a "[" near each cut into pieces
                std::string line(PIECE_LIMIT * (1 + pick(3)) + pick(40), 'x');
                for (size_t cut = PIECE_LIMIT; cut < line.size(); cut += PIECE_LIMIT) {
                    const size_t at = cut - 2 + pick(5);
                    if (at < line.size()) line[at] = '[';
                    if (pick(2) && at > cut) std::fill(line.begin() + cut, line.begin() + at, ' ');
                }
                text += line + (pick(2) ? "\r\n" : "\n");
                break;
            }
            case 2:  // a "[" that is not a header's
                text += std::string(pick(2) ? "x[" : "\0[", 2) + nameOf() + "]\r\n";
                break;
            case 3: text += "Window: " + std::to_string(pick(256)) + " 1 2\r\n"; break;
            case 4: text += "BorderWidth: " + std::to_string(pick(9)) + "\r\n"; break;
            default:
                text +=
                    "Background: " + std::to_string(pick(256)) + " " + std::to_string(pick(256)) + " 7\r\n";
                break;
        }
    }
    if (seed % 3 == 0) text.insert(text.size() * 3 / 4, "\x1A");
    return text;
}

std::vector<PreferenceRecord> ReadBack() {
    return {preferenceList.records + 1, preferenceList.records + preferenceList.count};
}

using ReadOneTest = ReaderTest;

TEST_F(ReadOneTest, FindsTheSameHeadersAndSettingsAsAWholeRead) {
    for (unsigned seed = 1; seed <= 24; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        const std::string bytes = MadeFile(seed, 2000 + seed * 9000);
        ReadText(bytes);
        const std::vector<PreferenceRecord> whole = ReadBack();
        ASSERT_FALSE(whole.empty());
        for (const char* name : kNames) {
            SCOPED_TRACE(name);
            ReadOnePreference(name);
            const std::vector<PreferenceRecord> one = ReadBack();
            ASSERT_EQ(one.size(), whole.size());
            for (size_t i = 0; i < whole.size(); ++i) {
                const PreferenceRecord& full = whole[i];
                ASSERT_STREQ(one[i].name, full.name) << "slot " << i + 1;
                const PreferenceRecord& expected =
                    strcasecmp(full.name, name) == 0 ? full : DefaultPreference;
                EXPECT_EQ(memcmp(one[i].colours, expected.colours, sizeof expected.colours), 0) << full.name;
                EXPECT_EQ(memcmp(one[i].values, expected.values, sizeof expected.values), 0) << full.name;
            }
        }
    }
}

}  // namespace
