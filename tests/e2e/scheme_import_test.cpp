// Schemes of other desktops brought in with pmdesk import and restored by
// Varnek; the live colours taken out with pmdesk export and back.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/program_desk.h"

namespace e2e {
namespace {

// Drives the real pmdesk and varnek programs and compares the desktop settings they leave behind,
// read with desk.Show() as a map from keys such as "SYSCLR -24" to "r g b". A scheme reaches the
// desktop by two routes: a plain import makes it live at once, while import --ini prints
// preference text that a test writes to work/varnek.ini for Varnek to restore. Both routes must
// end in the same map. Since every step changes the one live desktop of its test, a snapshot has
// to be taken before the next command runs.
const std::string kFixtures = std::string(VARNEK_SOURCE_DIR) + "/tests/platform/schemes/fixtures/";
const std::string kPmdesk = std::string(VARNEK_BIN_DIR) + "/pmdesk";

using Shown = std::map<std::string, std::string>;

// Takes the arguments by value, so putting the program's path in front changes only this copy and
// a caller's list, such as the one the export test uses twice, stays as it was.
support::ProgramRun Pmdesk(support::ProgramDesk& desk, std::vector<std::string> args) {
    args.insert(args.begin(), kPmdesk);
    return desk.Exec(args);
}

// The entries of `pmdesk show` a list of "SYSCLR i" -> "r g b" expects.
void ExpectShown(const Shown& live, const Shown& expected, const std::string& what) {
    // Looks only at the expected keys; whatever else is live is ignored, so a table need list no
    // more than the entries that matter to it.
    for (const auto& [key, value] : expected) {
        // at() throws on a key that is not there, so its presence is asserted first. The assertion
        // leaves this helper only: the calling test carries on.
        ASSERT_TRUE(live.count(key)) << key;
        EXPECT_EQ(live.at(key), value) << what << ": " << key;
    }
}

// In code page 850, as arguments and listings are in the C locale.
const char* const kTwelve[] = {"Harbour Fog", "Brick Kiln", "Late Tram",   "Caf\x82 Cr\x8Ame",
                               "Moss",        "Night Desk", "Euro ? Blue", "Paper",
                               "Slate",       "Sunflower",  "Teal Lagoon", "Plum"};

// Runs each scheme through both routes and compares the whole maps, then checks two schemes
// against written-out values, which would catch a mistake the two routes share.
TEST(SchemeImport, ADozenWin3SchemesBecomeADozenPreferencesVarnekRestores) {
    support::ProgramDesk desk;
    // Set before the first command, because both the import and the later listing must use the
    // character set kTwelve is written in. The character it lacks stands there as "?" in "Euro ?
    // Blue".
    desk.Set("LC_ALL", "C");
    const support::ProgramRun ini = Pmdesk(desk, {"import", "--ini", kFixtures + "control.ini"});
    ASSERT_EQ(ini.exitCode, 0) << ini.err;
    // The one name code page 850 cannot hold is said, once.
    EXPECT_NE(ini.err.find("scheme \"Euro ? Blue\""), std::string::npos) << ini.err;
    // Varnek reads its preferences from this file, so it has to be in place before --list and the
    // restores below.
    desk.Write("work/varnek.ini", ini.out);

    const support::ProgramRun list = desk.Varnek({"--list"});
    ASSERT_EQ(list.exitCode, 0) << list.err;
    std::string names;
    // The listing is compared as one string, which fixes the order of the names and their number
    // as well as their spelling.
    for (const char* name : kTwelve) names += std::string(name) + "\n";
    EXPECT_EQ(list.out, names);

    // The map is kept after Varnek's restore because the import that follows writes over the same
    // live colours.
    for (const char* name : kTwelve) {
        const support::ProgramRun restore = desk.Varnek({name});
        ASSERT_EQ(restore.exitCode, 0) << name << ": " << restore.err;
        const Shown restored = desk.Show();
        // The same scheme made live straight from the file.
        ASSERT_EQ(Pmdesk(desk, {"import", "--format", "win3", kFixtures + "control.ini", name}).exitCode, 0);
        EXPECT_EQ(desk.Show(), restored) << name;
    }
    // Typed in lower case on purpose: Varnek finds "Late Tram" whatever the case. In the file's
    // 402010 the bytes are blue 40, green 20 and red 10 in hexadecimal, so the desktop shows them
    // turned round as "16 32 64".
    ASSERT_EQ(desk.Varnek({"late tram"}).exitCode, 0);
    ExpectShown(desk.Show(),
                {{"SYSCLR -24", "16 32 64"},      // Background 402010, blue first
                 {"SYSCLR -23", "32 96 160"},     // ActiveTitle
                 {"SYSCLR -30", "32 96 160"},     // its text's background, the bar
                 {"SYSCLR -28", "255 255 255"},   // ActiveTitleText
                 {"SYSCLR -16", "255 255 255"},   // TitleText
                 {"SYSCLR -34", "216 224 232"},   // DialogBackground from Dialog
                 {"SYSCLR -36", "8 16 32"},       // Shadow from ButtonDkShadow
                 {"SYSCLR -35", "255 255 255"}},  // icon text on the dark desktop
                "Late Tram");
    ASSERT_EQ(desk.Varnek({"Brick Kiln"}).exitCode, 0);
    ExpectShown(desk.Show(),
                {{"SYSCLR -24", "128 48 32"}, {"SYSCLR -40", "192 192 192"}, {"SYSCLR -32", "0 0 128"}},
                "Brick Kiln, a Windows 3.0 line");
}

// Here the direct import comes first and is checked against fixed values; its full map then
// becomes the measure for the restore through a preference.
TEST(SchemeImport, ThemeAndKdeFilesRestoreAsTheirColours) {
    support::ProgramDesk desk;
    struct File {
        const char* name;
        Shown expected;
    };
    // Each table holds a part of the settings only; the full comparison comes from the second
    // route.
    const File files[] = {
        {"autumn.theme",
         {{"SYSCLR -24", "64 32 16"},
          {"SYSCLR -23", "128 48 16"},
          {"SYSCLR -16", "255 240 200"},
          {"SYSCLR -20", "255 252 244"},
          {"SYSCLR -40", "224 208 176"},
          {"SYSCLR -32", "176 80 32"}}},
        {"harbour.colors",
         {{"SYSCLR -23", "44 62 80"},
          {"SYSCLR -28", "250 250 240"},
          {"SYSCLR -29", "80 88 96"},
          {"SYSCLR -20", "254 254 254"},
          {"SYSCLR -17", "24 28 32"},
          {"SYSCLR -34", "236 240 244"},
          {"SYSCLR -26", "30 36 42"},
          {"SYSCLR -32", "52 128 192"}}},
    };
    for (const File& f : files) {
        // No --format is given, so pmdesk itself has to tell a .theme file from a .colors file.
        const support::ProgramRun run = Pmdesk(desk, {"import", kFixtures + f.name});
        ASSERT_EQ(run.exitCode, 0) << f.name << ": " << run.err;
        ExpectShown(desk.Show(), f.expected, f.name);
        // And through a preference: the same.
        const Shown live = desk.Show();
        // Made while the scheme is still live. The reset comes after it, so that the colours found
        // at the end can only have come from Varnek's restore.
        const support::ProgramRun ini = Pmdesk(desk, {"import", "--ini", kFixtures + f.name});
        ASSERT_EQ(ini.exitCode, 0) << ini.err;
        desk.Write("work/varnek.ini", ini.out);
        ASSERT_EQ(desk.Pmdesk("reset").exitCode, 0);
        // The text opens with the section's header, so the name lies between the brackets: for
        // "[win]" the closing one is at 4, and substr(1, 3) gives "win".
        const std::string name = ini.out.substr(1, ini.out.find(']') - 1);
        ASSERT_EQ(desk.Varnek({name}).exitCode, 0) << name;
        EXPECT_EQ(desk.Show(), live) << f.name;
    }
}

TEST(SchemeImport, SectionsCarryTheLiveValuesAndEndLinesWithCrLf) {
    support::ProgramDesk desk;
    // Neither setting is a colour, so the scheme brings no value for them; finding 7 and 0 in the
    // section shows they were taken from the live desktop.
    ASSERT_EQ(Pmdesk(desk, {"set", "BorderWidth", "7", "Beep", "0"}).exitCode, 0);
    const support::ProgramRun ini = Pmdesk(desk, {"import", "--ini", kFixtures + "win.ini"});
    ASSERT_EQ(ini.exitCode, 0) << ini.err;
    // Seven characters are the five of "[win]" and its CR LF.
    EXPECT_EQ(ini.out.substr(0, 7), "[win]\r\n");
    // The leading CR LF ties the match to the start of a line, and the two settings must follow
    // each other directly.
    EXPECT_NE(ini.out.find("\r\nBorderWidth: 7\r\nBeep: 0\r\n"), std::string::npos) << ini.out;
    // The first CR LF ends the last setting, the second is the empty line that closes the section.
    EXPECT_EQ(ini.out.substr(ini.out.size() - 4), "\r\n\r\n");
    // Exactly as pmdesk show --ini writes the live settings, once they are these.
    ASSERT_EQ(Pmdesk(desk, {"import", kFixtures + "win.ini"}).exitCode, 0);
    // Compared byte for byte, which works only after the plain import above has made the scheme's
    // colours live.
    EXPECT_EQ(Pmdesk(desk, {"show", "--ini", "win"}).out, ini.out);
}

TEST(SchemeImport, SchemeChosenByNameOrElseTheFileMustHoldOne) {
    support::ProgramDesk desk;
    const Shown before = desk.Show();
    const support::ProgramRun several = Pmdesk(desk, {"import", kFixtures + "control.ini"});
    EXPECT_EQ(several.exitCode, 2);
    EXPECT_NE(several.err.find("holds 12 schemes; name one of them: Harbour Fog, Brick Kiln"),
              std::string::npos)
        << several.err;
    const support::ProgramRun unknown = Pmdesk(desk, {"import", kFixtures + "control.ini", "Mauve"});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_NE(unknown.err.find("holds no scheme \"Mauve\""), std::string::npos) << unknown.err;
    // Checked before the good import below, which does change the desktop.
    EXPECT_EQ(desk.Show(), before);
    // The case of the name does not matter here either: "PAPER" picks "Paper".
    ASSERT_EQ(Pmdesk(desk, {"import", kFixtures + "control.ini", "PAPER"}).exitCode, 0);
    EXPECT_EQ(desk.Show().at("SYSCLR -24"), "240 240 240");
}

TEST(SchemeImport, ListNamesEachSchemeInTheLocalesCharacterSet) {
    support::ProgramDesk desk;
    // The same program that writes code page 850 in the C locale must write UTF-8 here, where the
    // accented letter takes the two bytes C3 A0.
    desk.Set("LC_ALL", "C.UTF-8");
    const support::ProgramRun kde = Pmdesk(desk, {"import", "--list", kFixtures + "harbour.colors"});
    EXPECT_EQ(kde.exitCode, 0);
    EXPECT_EQ(kde.out, "Harbour Dusk \xC3\xA0 la mer\n");
    const support::ProgramRun win3 = Pmdesk(desk, {"import", "--list", kFixtures + "control.ini"});
    // The first 23 characters are "Harbour Fog" and "Brick Kiln" with their line ends, 12 and 11.
    EXPECT_EQ(win3.out.substr(0, 23), "Harbour Fog\nBrick Kiln\n");
}

// Each turn sets the colours, exports them, resets the desktop and imports the exported file, so a
// colour that matches has made the journey through the file.
TEST(SchemeExport, EachFormatReadsBackToTheSameColours) {
    support::ProgramDesk desk;
    // Colours unlike the defaults and unlike each other.
    const std::vector<std::string> live = {
        "set",         "Background",       "10 20 30",    "Window",
        "250 240 230", "WindowText",       "5 6 7",       "ActiveTitle",
        "100 0 50",    "ActiveTitleText",  "255 255 200", "TitleText",
        "255 255 200", "InactiveTitle",    "150 160 170", "InactiveTitleText",
        "20 30 40",    "HiliteBackground", "0 90 180",    "HiliteForeground",
        "250 250 250", "ButtonMiddle",     "190 180 170", "DialogBackground",
        "211 212 213", "WindowStaticText", "1 2 3"};
    ASSERT_EQ(Pmdesk(desk, live).exitCode, 0);
    const Shown exported = desk.Show();
    struct Format {
        const char* name;
        // The keys the format brings back. They differ: kde has no desktop background (-24),
        // wincolors no dialog background (-34), and only kde is held to the static text (-26).
        std::vector<std::string> carried;
    };
    const Format formats[] = {
        {"win3",
         {"SYSCLR -24", "SYSCLR -20", "SYSCLR -17", "SYSCLR -23", "SYSCLR -28", "SYSCLR -16", "SYSCLR -22",
          "SYSCLR -29", "SYSCLR -32", "SYSCLR -33", "SYSCLR -40", "SYSCLR -34"}},
        {"wincolors",
         {"SYSCLR -24", "SYSCLR -20", "SYSCLR -17", "SYSCLR -23", "SYSCLR -28", "SYSCLR -16", "SYSCLR -22",
          "SYSCLR -29", "SYSCLR -32", "SYSCLR -33", "SYSCLR -40"}},
        {"kde",
         {"SYSCLR -20", "SYSCLR -17", "SYSCLR -23", "SYSCLR -28", "SYSCLR -16", "SYSCLR -22", "SYSCLR -29",
          "SYSCLR -32", "SYSCLR -33", "SYSCLR -40", "SYSCLR -34", "SYSCLR -26"}},
    };
    for (const Format& f : formats) {
        const support::ProgramRun out = Pmdesk(desk, {"export", "--format", f.name, "--name", "Out"});
        ASSERT_EQ(out.exitCode, 0) << f.name << ": " << out.err;
        desk.Write("work/exported", out.out);
        ASSERT_EQ(desk.Pmdesk("reset").exitCode, 0);
        // Proves the reset took effect; otherwise colours left from before the export would pass
        // for imported ones.
        ASSERT_NE(desk.Show().at("SYSCLR -24"), exported.at("SYSCLR -24"));
        // The path has no extension and no format is named, so the contents alone must tell pmdesk
        // which reader to use.
        const support::ProgramRun in = Pmdesk(desk, {"import", desk.Path("work/exported")});
        ASSERT_EQ(in.exitCode, 0) << f.name << ": " << in.err;
        const Shown back = desk.Show();
        for (const std::string& key : f.carried)
            EXPECT_EQ(back.at(key), exported.at(key)) << f.name << " " << key;
        EXPECT_EQ(Pmdesk(desk, {"import", "--list", desk.Path("work/exported")}).out, "Out\n");
        // Back to what was exported, for the next format.
        ASSERT_EQ(Pmdesk(desk, live).exitCode, 0);
    }
}

}  // namespace
}  // namespace e2e
