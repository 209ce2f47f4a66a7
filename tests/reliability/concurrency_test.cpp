// Many processes on one desktop session at once: sixteen command-line
// restores of sixteen different preferences and two saves, round after
// round.  Each restore is one update of the session, so the desktop always
// ends on exactly one preference's 38 settings, and a save captures a
// whole preference too, never a mixture.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <vector>

#include "scene.h"
#include "support/colour_keys.h"
#include "support/section_names.h"

namespace reliability {
namespace {

constexpr int kPreferences = 16;

// The 38 settings as `pmdesk show` and a preference section both give
// them: "SYSCLR -41" -> "r g b", "SV 4" -> "n".
using Settings = std::map<std::string, std::string>;

// Preference i: every colour and every value its own, so that a mixture
// of two preferences matches neither.
Settings PreferenceSettings(int i) {
    Settings s;
    for (int c = 0; c < 32; ++c)
        s["SYSCLR " + std::to_string(-41 + c)] =
            std::to_string(10 + i) + " " + std::to_string(c) + " " + std::to_string(200 - i);
    s["SV 4"] = s["SV 5"] = std::to_string(2 + i);
    s["SV 6"] = std::to_string(i % 2);
    s["SV 9"] = std::to_string(300 + i);
    s["SV 1"] = std::to_string(400 + i);
    s["SV 0"] = std::to_string(i % 2);
    s["SV 67"] = std::to_string(100 + i);
    return s;
}

std::string PreferenceFile() {
    std::string text;
    for (int i = 0; i < kPreferences; ++i) {
        const Settings s = PreferenceSettings(i);
        text += "[P" + std::to_string(i) + "]\r\n";
        for (int c = 0; c < 32; ++c)
            text += std::string(support::kColourKeys[c]) + ": " + s.at("SYSCLR " + std::to_string(-41 + c)) +
                    "\r\n";
        text += "BorderWidth: " + s.at("SV 4") + "\r\nBeep: " + s.at("SV 6") +
                "\r\nCursorBlinkRate: " + s.at("SV 9") + "\r\nDoubleClickSpeed: " + s.at("SV 1") +
                "\r\nSwapMouseButtons: " + s.at("SV 0") + "\r\nTaskListMouseAccess: " + s.at("SV 67") +
                "\r\n\r\n";
    }
    return text;
}

Settings Shown(const std::string& show) {
    Settings s;
    std::istringstream in(show);
    for (std::string kind, index, rest, line; std::getline(in, line);) {
        std::istringstream words(line);
        words >> kind >> index;
        std::getline(words >> std::ws, rest);
        s[kind + " " + index] = rest;
    }
    return s;
}

// The settings of a section `name` of a written file, in pmdesk's terms.
Settings Section(const std::string& file, const std::string& name) {
    Settings s;
    const std::size_t at = file.find("[" + name + "]\r\n");
    if (at == std::string::npos) return s;
    std::istringstream in(file.substr(at));
    std::string line;
    std::getline(in, line);
    std::map<std::string, std::string> keys;
    while (std::getline(in, line) && line != "\r") {
        const std::size_t colon = line.find(": ");
        keys[line.substr(0, colon)] = line.substr(colon + 2, line.size() - colon - 3);
    }
    for (int c = 0; c < 32; ++c) s["SYSCLR " + std::to_string(-41 + c)] = keys[support::kColourKeys[c]];
    s["SV 4"] = s["SV 5"] = keys["BorderWidth"];
    s["SV 6"] = keys["Beep"];
    s["SV 9"] = keys["CursorBlinkRate"];
    s["SV 1"] = keys["DoubleClickSpeed"];
    s["SV 0"] = keys["SwapMouseButtons"];
    s["SV 67"] = keys["TaskListMouseAccess"];
    return s;
}

// Which preference `settings` are, wholly; -1 for none.
int Which(const Settings& settings, const Settings& start) {
    for (int i = 0; i < kPreferences; ++i)
        if (settings == PreferenceSettings(i)) return i;
    return settings == start ? kPreferences : -1;
}

TEST(Concurrency, RestoresAndSavesOnOneSessionEndOnOnePreference) {
    Scene s;
    s.Write("work/varnek.ini", PreferenceFile());
    const Settings start = Shown(s.Pmdesk("show").out);
    for (int round = 0; round < 4; ++round) {
        // Each save has a folder of its own for its file, on the same session.
        std::vector<Scene> savers(2);
        for (Scene& saver : savers) {
            saver.env = s.env;
            saver.env["DPATH"] = saver.Path("work");
            saver.Write("work/varnek.ini", PreferenceFile());
        }
        std::vector<std::unique_ptr<support::Started>> runs;
        for (int i = 0; i < kPreferences; ++i)
            runs.push_back(s.Start({"P" + std::to_string(i)}, "", "run" + std::to_string(i)));
        for (const Scene& saver : savers)
            runs.push_back(saver.Start({}, "key ctrl+a\ntype Saved\nkey enter\nkey f3\n", "saver"));
        for (std::size_t r = 0; r < runs.size(); ++r)
            EXPECT_EQ(runs[r]->Wait(120000), 0)
                << "run " << r << " of round " << round << ": " << runs[r]->Err();
        for (const Scene& saver : savers)
            EXPECT_NE(Which(Section(saver.Read("work/varnek.ini"), "Saved"), start), -1)
                << "a save captured a mixture in round " << round;
        const Settings live = Shown(s.Pmdesk("show").out);
        const int which = Which(live, start);
        EXPECT_GE(which, 0) << "round " << round << " ended on a mixture of preferences";
        EXPECT_LT(which, kPreferences) << "round " << round << " restored nothing";
    }
}

// Eight saves of eight new names at once, twenty rounds, on one file: each
// save merges under the lock with what the others saved, so every name
// saved is in the file at the end, after the file's own, each section
// whole; and a merged save says nothing.
TEST(Concurrency, SavesAtOnceAllLand) {
    Scene s;
    s.Write("work/varnek.ini", SampleFile());
    const std::vector<std::string> samples = support::SectionNames(SampleFile());
    std::vector<std::string> saved;
    for (int round = 0; round < 20; ++round) {
        std::vector<std::unique_ptr<support::Started>> runs;
        for (int i = 0; i < 8; ++i) {
            saved.push_back("Round " + std::to_string(round) + " saver " + std::to_string(i));
            runs.push_back(s.Start({}, "key ctrl+a\ntype " + saved.back() + "\nkey enter\nkey f3\n",
                                   "saver" + std::to_string(i)));
        }
        for (std::size_t r = 0; r < runs.size(); ++r) {
            EXPECT_EQ(runs[r]->Wait(120000), 0)
                << "saver " << r << " of round " << round << ": " << runs[r]->Err();
            EXPECT_EQ(runs[r]->Out() + runs[r]->Err(), "") << "saver " << r << " of round " << round;
        }
    }
    const std::string file = s.Read("work/varnek.ini");
    const std::vector<std::string> names = support::SectionNames(file);
    ASSERT_EQ(names.size(), samples.size() + saved.size());
    EXPECT_TRUE(std::equal(samples.begin(), samples.end(), names.begin())) << "the file's own come first";
    std::vector<std::string> added(names.begin() + static_cast<std::ptrdiff_t>(samples.size()), names.end());
    std::sort(added.begin(), added.end());
    std::sort(saved.begin(), saved.end());
    EXPECT_EQ(added, saved);
    EXPECT_EQ(static_cast<std::size_t>(std::count(file.begin(), file.end(), '\n')), 40 * names.size())
        << "every section whole";
}

}  // namespace
}  // namespace reliability
