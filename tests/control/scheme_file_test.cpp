// pmcontrol FILE [SCHEME]: the Control Panel opens with a scheme of a file
// in its fields and preview as edits not yet applied; Apply sets it,
// Revert takes it back, and a file it cannot use opens no window.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "support/program_desk.h"
#include "support/screenshot.h"
#include "support/trace.h"

namespace {

std::string Pmcontrol() { return std::string(VARNEK_BIN_DIR) + "/pmcontrol"; }
std::string Pmdesk() { return std::string(VARNEK_BIN_DIR) + "/pmdesk"; }
// Ends in a slash because the tests append bare file names to it.
const std::string kFixtures = std::string(VARNEK_SOURCE_DIR) + "/tests/platform/schemes/fixtures/";
const std::string kSamples = std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini";

// Both points are fixed screen positions. They hold only while the window opens in the same place
// with the same layout, so a change to either needs new numbers here.
constexpr int kPreviewDeskX = 330, kPreviewDeskY = 275;  // the preview's own desktop
constexpr int kScreenX = 636, kScreenY = 240;            // the real desktop, beside the window

std::uint32_t Pixel(const std::string& png, int x, int y) {
    auto image = support::ReadPng(png);
    // Colours fill only the low 24 bits, so this value equals none of them. An unreadable picture
    // then fails the comparison instead of crashing the test.
    return image ? image->AtDesk(x, y) : 0xDEADBEEF;
}

bool Gave(const support::ProgramRun& run, const std::string& text) {
    for (const std::string& line : run.trace)
        if (line.find(text) != std::string::npos) return true;
    return false;
}

int Count(const support::ProgramRun& run, const std::string& prefix) {
    return static_cast<int>(support::StartingIn(run.trace, prefix).size());
}

// The live settings once `args` of pmdesk, or varnek, made them, on a desk of their own.
std::map<std::string, std::string> LiveAfter(const std::vector<std::string>& argv) {
    // A desk of its own keeps this run from touching the settings under test. The samples are
    // there for the varnek case, which finds its preference by name.
    support::ProgramDesk desk;
    desk.UseSamples();
    const support::ProgramRun run = desk.Exec(argv);
    // An ASSERT cannot be used in a function that returns a value, so a failed run is recorded
    // here and the settings are returned all the same.
    EXPECT_EQ(run.exitCode, 0) << run.err;
    return desk.Show();
}

TEST(ControlPanelSchemeFile, OpensOnTheSchemeAsEditsThatApplySets) {
    // `same` gets the expected settings from another program, so the test needs no table of every
    // colour. Only the background is written out, for the picture taken before Apply. The names
    // differ in letter case between `args` and `same`, so the lookup must ignore case.
    const struct {
        const char* what;
        std::vector<std::string> args;
        std::vector<std::string> same;  // a run that makes the same settings live
        std::uint32_t background;
    } cases[] = {
        {"a win3 scheme by name",
         {kFixtures + "control.ini", "LATE TRAM"},
         {Pmdesk(), "import", kFixtures + "control.ini", "late tram"},
         0x102040},
        {"a KDE file's one scheme",
         {kFixtures + "harbour.colors"},
         {Pmdesk(), "import", kFixtures + "harbour.colors"},
         0xECF0F4},
        {"a preference, values too",
         {kSamples, "high contrast"},
         {std::string(VARNEK_BIN_DIR) + "/varnek", "High Contrast"},
         0x000000},
    };
    for (const auto& c : cases) {
        support::ProgramDesk desk;
        const auto before = desk.Show();
        const std::string shot = desk.Path("opened.png");
        std::vector<std::string> argv = {Pmcontrol()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        // The order matters: the screenshot must come before alt+a applies the edits. With nothing
        // left to apply, one Esc then closes the window.
        const support::ProgramRun run = desk.Exec(argv, "screenshot " + shot + "\nkey alt+a\nkey esc\n");
        ASSERT_EQ(run.exitCode, 0) << c.what << ": " << run.err;
        // Before Apply: the preview in the scheme, the desktop as it was, and
        // the element marked as edited.
        EXPECT_EQ(Pixel(shot, kPreviewDeskX, kPreviewDeskY), c.background) << c.what;
        // 0xCCCCCC is the untouched desktop colour, 204 204 204.
        EXPECT_EQ(Pixel(shot, kScreenX, kScreenY), 0xCCCCCCu) << c.what;
        EXPECT_TRUE(Gave(run, "\"Desktop background *\"")) << c.what;
        // Without this check the next one could pass with neither program having changed anything.
        EXPECT_NE(desk.Show(), before);
        EXPECT_EQ(desk.Show(), LiveAfter(c.same)) << c.what;
    }
}

TEST(ControlPanelSchemeFile, RevertOrNoAtCloseLeavesTheDesktopAsItWas) {
    // The first script reverts and then presses Apply, which must find nothing to set. The second
    // closes with edits pending and answers No to the question.
    for (const char* keys : {"key alt+v\nkey alt+a\nkey esc\n", "key esc\nkey n\n"}) {
        support::ProgramDesk desk;
        const auto before = desk.Show();
        const support::ProgramRun run = desk.Exec({Pmcontrol(), kFixtures + "autumn.theme"}, keys);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(desk.Show(), before) << keys;
        // Equal settings alone would also result from setting the colours and putting them back;
        // the trace shows that no such call was made.
        EXPECT_EQ(Count(run, "WinSetSysColors("), 0) << keys;
    }
    // After Revert the preview shows the live settings again.
    support::ProgramDesk desk;
    const std::string shot = desk.Path("reverted.png");
    ASSERT_EQ(
        desk.Exec({Pmcontrol(), kFixtures + "autumn.theme"}, "key alt+v\nscreenshot " + shot + "\nkey esc\n")
            .exitCode,
        0);
    // The picture follows alt+v, so the preview must have left the theme's colours for the live
    // 204 204 204.
    EXPECT_EQ(Pixel(shot, kPreviewDeskX, kPreviewDeskY), 0xCCCCCCu);
}

TEST(ControlPanelSchemeFile, UnderVersionTenTenOnlyItsSettingsAreEdited) {
    support::ProgramDesk desk;
    // Set before the first Show, so both readings and the run itself are under the same version.
    desk.Set("PM_VERSION", "10.10");
    const auto before = desk.Show();
    ASSERT_EQ(
        desk.Exec({Pmcontrol(), kFixtures + "control.ini", "Late Tram"}, "key alt+a\nkey esc\n").exitCode, 0);
    const auto after = desk.Show();
    EXPECT_EQ(after.at("SYSCLR -41"), before.at("SYSCLR -41"));  // ButtonLight: not in 10.10
    EXPECT_EQ(after.at("SYSCLR -34"), before.at("SYSCLR -34"));  // DialogBackground
    // This is the 0x102040 of the first test in decimal. It also proves that Apply worked;
    // otherwise the two unchanged colours above would prove nothing.
    EXPECT_EQ(after.at("SYSCLR -24"), "16 32 64");               // Background
}

TEST(ControlPanelSchemeFile, AFileItCannotUseOpensNoWindow) {
    support::ProgramDesk desk;
    desk.Write("work/bad.ini", "[color schemes]\r\nA=0,0,0\r\n");
    desk.Write("work/wide.ini", "[Wide]\r\nBorderWidth: 40\r\n");
    const std::string bad = desk.Path("work/bad.ini"), wide = desk.Path("work/wide.ini");
    // Each message is searched for as a part of the error output. The lists of schemes are cut
    // after the first name, but the count of 12 is tied to control.ini and changes when a scheme
    // is added there.
    const struct {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{bad}, "pmcontrol: " + bad + ":2: 3 values: a scheme has 13, 21 or 23\n"},
        {{desk.Path("work/none.ini")},
         "pmcontrol: " + desk.Path("work/none.ini") + ": No such file or directory\n"},
        {{"/dev/zero"}, "pmcontrol: /dev/zero: a device, not a regular file\n"},
        {{kFixtures + "control.ini"}, "holds 12 schemes; name one of them: Harbour Fog, "},
        {{kFixtures + "control.ini", "Mauve"}, "holds no scheme \"Mauve\"; it holds Harbour Fog, "},
        {{wide}, "pmcontrol: " + wide + ":1: Wide: BorderWidth 40 is outside 1 to 16\n"},
    };
    // Read once for all cases, since none of them may change a setting.
    const auto before = desk.Show();
    for (const auto& c : cases) {
        std::vector<std::string> argv = {Pmcontrol()};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const support::ProgramRun run = desk.Exec(argv, "key esc\n");
        EXPECT_EQ(run.exitCode, 2) << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // An empty trace asks for more than a missing window: the file must be refused before the
        // first traced call.
        EXPECT_TRUE(run.trace.empty()) << c.message << ": " << run.trace.size() << " calls";
    }
    EXPECT_EQ(desk.Show(), before);
}

}  // namespace
