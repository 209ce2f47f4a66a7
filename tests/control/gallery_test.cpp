// pmdesk preview of a named scheme and pmdesk gallery: pictures drawn from
// preference files and other desktops' scheme files, the live settings
// and the session never touched.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "pmdesk_runs.h"
#include "support/program_desk.h"
#include "support/screenshot.h"

namespace {

namespace fs = std::filesystem;

// The path is absolute and fixed when the test is built, so the working folder does not matter.
// Messages, file names and colours expected below spell out this file's seven schemes in their
// order, so a change to the fixture has to be carried into those lists.
const std::string kWin3 = VARNEK_SOURCE_DIR "/tests/control/fixtures/win3-schemes.ini";
const std::string kSamples = VARNEK_SOURCE_DIR "/samples/varnek.ini";

using pmdesk_runs::Names;
using pmdesk_runs::Pmdesk;

// Counts exact matches, so a pixel blended towards another colour is not included. The result is
// an int so that callers can compare it with a negative mark.
int Count(const support::Image& image, std::uint32_t colour) {
    return static_cast<int>(std::count(image.pixels.begin(), image.pixels.end(), colour));
}

// The desktop's colour in the picture's corner, or a mark of no picture.
std::uint32_t Corner(const std::string& path) {
    const auto image = support::ReadPng(path);
    // The colours expected here are 0xRRGGBB with a zero top byte. The mark has that byte set, so
    // an unreadable picture fails the comparison instead of being dereferenced.
    return image ? image->AtDesk(0, 0) : 0xFFFFFFFFu;
}

// Each of the lines passed in must bring its own CRLF. The blank line added at the end lets
// sections be joined with + and still start on a line of their own.
std::string Section(const std::string& name, const std::string& lines) {
    return "[" + name + "]\r\n" + lines + "\r\n";
}

// A NAME is looked up in the varnek.ini Varnek would use, in any letter
// case; --file takes any scheme file, SCHEME picking one of several.
TEST(PmdeskPreviewOf, NamedSchemesOfFilesAndThePreferenceFile) {
    support::ProgramDesk desk;
    // The three numbers are decimal red, green and blue: 10 20 30 is expected below as 0x0A141E,
    // and 200 100 50 as 0xC86432.
    desk.Write("dpath/varnek.ini",
               Section("Dusk", "Background: 10 20 30\r\n") + Section("Dawn", "Background: 200 100 50\r\n"));
    desk.Set("DPATH", desk.Path("dpath"));
    const std::string out = desk.Path("shot.png");
    // The cases share one output file, and neighbouring rows expect different colours, so a run
    // that left the previous picture in place would be noticed. Keep that when adding or
    // reordering rows.
    const struct {
        std::vector<std::string> args;
        std::uint32_t desktop;
    } cases[] = {
        {{"dawn"}, 0xC86432},
        {{"DUSK"}, 0x0A141E},
        {{"--file", kSamples, "night work"}, 0x101420},
        {{"--file", kWin3, "harbour fog"}, 0x5F7A8A},
        {{"--file", kWin3, "Old Terminal"}, 0x000000},
        {{"Dusk", "--size", "400x300"}, 0x0A141E},
        {{"--", "Dawn"}, 0xC86432},
    };
    for (const auto& c : cases) {
        // The output option comes before the case's own words because one case holds "--", after
        // which words count as names and no longer as options.
        std::vector<std::string> args = {"preview", "-o", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        support::ProgramRun run = Pmdesk(desk, args);
        ASSERT_EQ(run.exitCode, 0) << c.args[0] << ": " << run.err;
        EXPECT_EQ(Corner(out), c.desktop) << c.args[0];
    }
    EXPECT_FALSE(desk.Exists("session/settings")) << "a picture of a file reads no session";

    // A file of one scheme needs no SCHEME.
    desk.Write("one.ini", Section("Only", "Background: 1 1 1\r\n"));
    // The last case above left 0xC86432 in this same file, so finding 0x010101 next also shows
    // that the picture was drawn anew.
    ASSERT_EQ(Pmdesk(desk, {"preview", "--file", desk.Path("one.ini"), "-o", out}).exitCode, 0);
    EXPECT_EQ(Corner(out), 0x010101u);
}

// Without DPATH the file is where Varnek looks then, its config folder:
// the same search, so both find the same preferences.
TEST(PmdeskPreviewOf, UnsetDpathFindsWhatVarnekFinds) {
    support::ProgramDesk desk;
    desk.Write(".config/varnek/varnek.ini", Section("Far", "Background: 3 4 5\r\n"));
    // Varnek itself is asked first: the preview below is compared with what Varnek really finds,
    // not just with a path this test assumes.
    EXPECT_EQ(desk.Varnek({"--list"}).out, "Far\n");
    support::ProgramRun run = Pmdesk(desk, {"preview", "far", "-o", desk.Path("far.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Corner(desk.Path("far.png")), 0x030405u);
}

// The border is the preference's own; a format without one draws the
// desktop's built-in width, never the live one.
TEST(PmdeskPreviewOf, BorderWidthComesFromTheFile) {
    support::ProgramDesk desk;
    // The live border is made red like those in the file, and wider than any of them. If the live
    // 16 leaked into "Built in", it would show more red than "Thick" with 12, and the comparison
    // below would fail.
    ASSERT_EQ(Pmdesk(desk, {"set", "BorderWidth", "16", "ActiveBorder", "#FF0000"}).exitCode, 0);
    desk.Write("borders.ini", Section("Thin", "ActiveBorder: 255 0 0\r\nBorderWidth: 1\r\n") +
                                  Section("Thick", "ActiveBorder: 255 0 0\r\nBorderWidth: 12\r\n") +
                                  Section("Built in", "ActiveBorder: 255 0 0\r\n"));
    const auto border = [&](const std::string& name) {
        // An EXPECT is needed here because gtest's ASSERT macros return without a value, which
        // does not compile in a lambda that returns an int.
        EXPECT_EQ(
            Pmdesk(desk, {"preview", "--file", desk.Path("borders.ini"), name, "-o", desk.Path("b.png")})
                .exitCode,
            0);
        const auto image = support::ReadPng(desk.Path("b.png"));
        // A picture without any red counts 0, so -1 stays distinct as the sign that no picture
        // could be read.
        return image ? Count(*image, 0xFF0000) : -1;
    };
    // The border colour is the same in all three, so more red means a wider border. Comparing the
    // counts places the built-in width between 1 and 12 without fixing how many pixels a frame
    // takes.
    const int thin = border("Thin"), thick = border("Thick"), builtIn = border("Built in");
    EXPECT_LT(thin, builtIn);
    EXPECT_LT(builtIn, thick);
    EXPECT_EQ(Pmdesk(desk, {"preview", "-o", desk.Path("b.png")}).exitCode, 0);
    const auto live = support::ReadPng(desk.Path("b.png"));
    // The next check dereferences the image, so the test has to stop here if there is none.
    ASSERT_TRUE(live);
    EXPECT_GT(Count(*live, 0xFF0000), thick) << "the live settings' 16";
}

// Names typed in a UTF-8 locale find code page 850 names.
TEST(PmdeskPreviewOf, NamesComeFromTheLocale) {
    support::ProgramDesk desk;
    // Byte 0x82 is e acute in code page 850, while the name typed below has the same letter as the
    // two UTF-8 bytes C3 A9. The match thus needs both a conversion and a comparison that ignores
    // case, as "Caf" is typed "CAF".
    desk.Write("work/varnek.ini", Section("Caf\x82", "Background: 9 9 9\r\n"));
    desk.Set("LC_ALL", "C.UTF-8");
    support::ProgramRun run = Pmdesk(desk, {"preview", "CAF\xc3\xa9", "-o", desk.Path("c.png")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Corner(desk.Path("c.png")), 0x090909u);
}

// What was asked for is not there: exit 2, a line naming it and the file.
TEST(PmdeskPreviewOf, MissingNamesAndBadFilesAreUsageErrors) {
    support::ProgramDesk desk;
    desk.Write("dpath/varnek.ini", Section("Dusk", "Beep: 0\r\n"));
    desk.Set("LC_ALL", "C.UTF-8");
    desk.Write("bad.ini", "[color schemes]\r\nBroken=1,2\r\n");
    const std::string out = desk.Path("shot.png");
    // Names have to match whole: "Dusk " with a trailing blank is not Dusk, and "Harbour" does not
    // find Harbour Fog. The escape byte in one name must come back as the four characters \x1B, so
    // that the message cannot drive the terminal.
    const struct {
        std::vector<std::string> args;
        // An empty value here means the dpath folder that holds Dusk, not an unset DPATH.
        std::optional<std::string> dpath;
        std::string said;
    } cases[] = {
        {{"Dawn"},
         desk.Path("dpath"),
         "pmdesk: preview: \"Dawn\" is not in " + desk.Path("dpath/varnek.ini") + "\n"},
        {{"Da\x1b[2Jwn"},
         desk.Path("dpath"),
         "pmdesk: preview: \"Da\\x1B[2Jwn\" is not in " + desk.Path("dpath/varnek.ini") + "\n"},
        {{"Dusk "},
         desk.Path("dpath"),
         "pmdesk: preview: \"Dusk \" is not in " + desk.Path("dpath/varnek.ini") + "\n"},
        {{"Dusk"},
         desk.Path("nowhere"),
         "pmdesk: preview: \"Dusk\" is not in any preference file: there is no varnek.ini in the current "
         "folder "
         "or along DPATH\n"},
        {{"--file", kWin3, "Harbour"},
         std::nullopt,
         "pmdesk: preview: " + kWin3 +
             " holds no scheme \"Harbour\"; it holds Harbour Fog, Brick & Ivy, Old Terminal, "
             "Caf\xc3\xa9 Cr\xc3\xa8me, Plum <Night>, Sea Breeze, sea-breeze\n"},
        {{"--file", kWin3},
         std::nullopt,
         "pmdesk: preview: " + kWin3 +
             " holds 7 schemes; name one of them: Harbour Fog, Brick & Ivy, Old Terminal, Caf\xc3\xa9 "
             "Cr\xc3\xa8me, "
             "Plum <Night>, Sea Breeze, sea-breeze\n"},
        {{"--file", desk.Path("bad.ini")}, std::nullopt, desk.Path("bad.ini") + ":2:"},
        {{"--file", desk.Path("missing.ini")}, std::nullopt, desk.Path("missing.ini")},
        {{"Dusk", "Dawn"}, desk.Path("dpath"), "pmdesk: preview: takes one NAME, not also \"Dawn\"\n"},
        {{"--file", kWin3, "A", "B"}, std::nullopt, "pmdesk: preview: takes one SCHEME, not also \"B\"\n"},
    };
    for (const auto& c : cases) {
        // Set anew for each case, or the "nowhere" folder of one case would carry over into those
        // after it.
        desk.Set("DPATH", c.dpath.value_or(desk.Path("dpath")));
        std::vector<std::string> args = {"preview", "-o", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        support::ProgramRun run = Pmdesk(desk, args);
        EXPECT_EQ(run.exitCode, 2) << c.args.back() << ": " << run.err;
        // A text that ends in a newline is the whole of stderr and must match exactly. Without one
        // it is a fragment that may stand anywhere, used where the rest of the message is not
        // pinned down.
        if (c.said.back() == '\n') EXPECT_EQ(run.err, c.said);
        else EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        // Nothing in this test draws to shot.png successfully, so its presence after any case
        // means that a refused run still wrote a picture.
        EXPECT_FALSE(desk.Exists("shot.png"));
    }
}

// Sections of defaults only, as Varnek lists and restores them: drawn
// from the preference file Varnek uses, whichever road names it; the same
// text in any other file is not taken for a preference file.
TEST(PmdeskPreviewOf, SectionsOfDefaultsOnlyInThePreferenceFile) {
    support::ProgramDesk desk;
    const std::string defaults = "[Plain]\r\n\r\n[Other]\r\n";
    desk.Write("dpath/varnek.ini", defaults);
    desk.Write("copy.ini", defaults);
    desk.Set("DPATH", desk.Path("dpath"));
    const std::string out = desk.Path("shot.png");
    // This is 204 204 204, the desktop colour of a section that sets none.
    const std::uint32_t kDefaultDesktop = 0xCCCCCC;
    const struct {
        std::vector<std::string> args;
    } known[] = {
        {{"plain"}},
        {{"Other"}},
        {{"--file", desk.Path("dpath/varnek.ini"), "Plain"}},
    };
    for (const auto& c : known) {
        std::vector<std::string> args = {"preview", "-o", out};
        args.insert(args.end(), c.args.begin(), c.args.end());
        support::ProgramRun run = Pmdesk(desk, args);
        ASSERT_EQ(run.exitCode, 0) << c.args.back() << ": " << run.err;
        EXPECT_EQ(Corner(out), kDefaultDesktop) << c.args.back();
    }
    support::ProgramRun gallery =
        Pmdesk(desk, {"gallery", desk.Path("dpath/varnek.ini"), "-o", desk.Path("out")});
    ASSERT_EQ(gallery.exitCode, 0) << gallery.err;
    // The names are expected in alphabetical order, not in the order of the file, where Plain
    // comes before Other.
    EXPECT_EQ(Names(desk.Path("out")), (std::vector<std::string>{"index.html", "other.png", "plain.png"}));
    EXPECT_EQ(Corner(desk.Path("out/plain.png")), kDefaultDesktop);

    const std::vector<std::string> guessed[] = {
        {"preview", "--file", desk.Path("copy.ini"), "Plain", "-o", desk.Path("copy.png")},
        {"gallery", desk.Path("copy.ini"), "-o", desk.Path("copy")},
    };
    for (const auto& args : guessed) {
        support::ProgramRun run = Pmdesk(desk, args);
        EXPECT_EQ(run.exitCode, 2) << args[0] << ": " << run.err;
        EXPECT_NE(run.err.find(desk.Path("copy.ini") + ":1: not a scheme file"), std::string::npos)
            << run.err;
    }
    EXPECT_FALSE(desk.Exists("copy.png"));
    // The gallery's folder must not be there either, so the input has to be judged before the
    // folder is made.
    EXPECT_FALSE(desk.Exists("copy"));
    EXPECT_FALSE(desk.Exists("session/settings")) << "a picture of a file reads no session";
}

// The shipped samples: a picture each, named after it, and a page that
// shows them in file order with their key colours.
TEST(PmdeskGallery, SamplesMakeAPictureEachAndAPage) {
    support::ProgramDesk desk;
    // Asking for the live settings starts the session, so this test cannot check that
    // session/settings is missing. It compares the settings before and after instead.
    const auto before = desk.Show();
    support::ProgramRun run = Pmdesk(desk, {"gallery", kSamples, "-o", desk.Path("out")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, desk.Path("out") + "/index.html\n");
    EXPECT_EQ(run.err, "");
    // File names are the scheme names in small letters with hyphens for blanks, so "High Contrast"
    // gives high-contrast.png. The list is complete, so a leftover temporary file would fail the
    // test too.
    const std::vector<std::string> expected = {"default.png",       "desert-sand.png", "forest-green.png",
                                               "high-contrast.png", "index.html",      "night-work.png",
                                               "ocean-blue.png"};
    EXPECT_EQ(Names(desk.Path("out")), expected);
    const struct {
        const char* picture;
        std::uint32_t desktop;
    } pictures[] = {{"default.png", 0xCCCCCC},       {"night-work.png", 0x101420},
                    {"high-contrast.png", 0x000000}, {"desert-sand.png", 0xD2B48C},
                    {"ocean-blue.png", 0x1E5A8C},    {"forest-green.png", 0x2F4F2F}};
    for (const auto& p : pictures) {
        const auto image = support::ReadPng(desk.Path("out/") + p.picture);
        ASSERT_TRUE(image) << p.picture;
        // No --size was given, so this is the default picture size.
        EXPECT_EQ(image->width, 640);
        EXPECT_EQ(image->height, 480);
        EXPECT_EQ(image->AtDesk(0, 0), p.desktop) << p.picture;
    }
    const std::string page = desk.Read("out/index.html");
    std::size_t at = 0;
    for (const char* name :
         {"Default", "Night Work", "High Contrast", "Desert Sand", "Ocean Blue", "Forest Green"}) {
        // The brackets make this match an element's text and not the alt attribute, where the name
        // stands in quotes. Each search starts at the previous hit, which is what checks the
        // order.
        const std::size_t found = page.find(std::string(">") + name + "<", at);
        EXPECT_NE(found, std::string::npos) << name << " in file order";
        // After a miss the search position stays put. Moving it to npos would make the names that
        // follow fail as well and hide which one is missing.
        at = found == std::string::npos ? at : found;
    }
    // Night Work's desktop, active title, window, window text, highlight,
    // button face and help background.
    EXPECT_NE(page.find("#101420 <span"), std::string::npos);
    EXPECT_NE(page.find(">#101420 "), std::string::npos);
    // With ">" in front, the hit is text that follows a tag, so a colour present only inside a
    // style attribute does not pass.
    for (const char* hex : {"#1f4e5f", "#23262b", "#d4d8de", "#3d5a80", "#3a3f48"})
        EXPECT_NE(page.find(std::string(">") + hex), std::string::npos) << hex;
    EXPECT_NE(page.find("<img src=\"night-work.png\" width=\"640\" height=\"480\" alt=\"Night Work\">"),
              std::string::npos);
    // The page must load nothing from elsewhere. The bare "//" also covers addresses without a
    // protocol, but it trips on any double slash in the page, even in plain text.
    for (const char* outside : {"<script", "http:", "https:", "//", "url("})
        EXPECT_EQ(page.find(outside), std::string::npos) << outside;
    EXPECT_EQ(desk.Show(), before);
}

// An imported Windows 3 file: names in UTF-8 and HTML-escaped, two names
// that make the same file name kept apart, a folder that exists filled
// without removing what else it holds.
TEST(PmdeskGallery, Win3FileIntoAFolderThatHoldsOtherFiles) {
    support::ProgramDesk desk;
    desk.Write("out/keep.txt", "mine");
    // This file has a name the gallery writes itself, so it is to be replaced, while keep.txt has
    // to survive.
    desk.Write("out/index.html", "an older page");
    support::ProgramRun run = Pmdesk(desk, {"gallery", kWin3, "--size", "320x240", "-o", desk.Path("out")});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Characters other than ASCII letters and digits become hyphens, a run of them just one and
    // none at the end: "Plum <Night>" gives plum-night. "Sea Breeze" and "sea-breeze" both give
    // sea-breeze, so the later one gets -2. It is listed first because "-" sorts before ".".
    const std::vector<std::string> expected = {"brick-ivy.png",  "caf-cr-me.png",    "harbour-fog.png",
                                               "index.html",     "keep.txt",         "old-terminal.png",
                                               "plum-night.png", "sea-breeze-2.png", "sea-breeze.png"};
    EXPECT_EQ(Names(desk.Path("out")), expected);
    EXPECT_EQ(desk.Read("out/keep.txt"), "mine");
    EXPECT_EQ(Corner(desk.Path("out/sea-breeze.png")), 0x70A0C8u) << "the first Sea Breeze";
    EXPECT_EQ(Corner(desk.Path("out/sea-breeze-2.png")), 0x6090B0u) << "the second";
    const auto small = support::ReadPng(desk.Path("out/old-terminal.png"));
    ASSERT_TRUE(small);
    EXPECT_EQ(small->width, 320);
    EXPECT_EQ(small->height, 240);
    const std::string page = desk.Read("out/index.html");
    // Escaping is checked in element text and in the alt attribute, since a name is written to
    // both places.
    for (const char* shown : {">Brick &amp; Ivy<", ">Plum &lt;Night&gt;<", ">Caf\xc3\xa9 Cr\xc3\xa8me<",
                              "alt=\"Plum &lt;Night&gt;\"", "width=\"320\" height=\"240\"",
                              "<meta charset=\"utf-8\">", "<title>Schemes of win3-schemes.ini</title>"})
        EXPECT_NE(page.find(shown), std::string::npos) << shown;
    EXPECT_EQ(page.find("Plum <Night>"), std::string::npos);
    // Neither file name is contained in the other, so the two searches cannot hit the same spot,
    // and the first scheme of the file must come first on the page.
    EXPECT_LT(page.find("sea-breeze.png"), page.find("sea-breeze-2.png"));
    EXPECT_FALSE(desk.Exists("session/settings"));
}

// Bad input: a file that does not parse (exit 2, nothing made), a folder
// that cannot be written (exit 1, nothing in it, a folder it made removed).
TEST(PmdeskGallery, BadFilesAndUnwritableFoldersLeaveNothing) {
    support::ProgramDesk desk;
    desk.Write("bad.ini", "[color schemes]\r\nGood=0,0,0,0,0,0,0,0,0,0,0,0,0\r\nBroken=1,2\r\n");
    const struct {
        std::vector<std::string> args;
        std::string said;
    } usage[] = {
        {{desk.Path("bad.ini"), "-o", desk.Path("out")}, desk.Path("bad.ini") + ":3:"},
        {{desk.Path("none.ini"), "-o", desk.Path("out")}, desk.Path("none.ini")},
        {{kWin3}, "pmdesk: gallery: needs -o FOLDER"},
        {{"-o", desk.Path("out")}, "pmdesk: gallery: takes one FILE of schemes"},
        {{kWin3, kSamples, "-o", desk.Path("out")}, "pmdesk: gallery: takes one FILE of schemes"},
        {{kWin3, "-o", desk.Path("out"), "--size", "100x100"},
         "pmdesk: gallery: size 100x100 is out of range"},
        {{kWin3, "-o", desk.Path("out"), "--size", "99999x99999"}, "out of range"},
        {{kWin3, "-x"}, "pmdesk: gallery: unknown option \"-x\""},
    };
    for (const auto& c : usage) {
        std::vector<std::string> args = {"gallery"};
        args.insert(args.end(), c.args.begin(), c.args.end());
        support::ProgramRun run = Pmdesk(desk, args);
        EXPECT_EQ(run.exitCode, 2) << c.said << ": " << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
        EXPECT_FALSE(desk.Exists("out"));
    }

    // As user 65534: a folder of root's, one to be made in root's folder,
    // and a file where the folder should be.
    fs::create_directories(desk.Path("shut/out"));
    desk.Write("shut/out/keep.txt", "kept");
    desk.Write("plain", "a file");
    // The other user gets a folder of its own for its home, session and working directory, so the
    // folder passed to -o is the one obstacle in these runs. Giving the folder away takes root
    // rights.
    const std::string own = desk.Path("own");
    fs::create_directories(own);
    chown(own.c_str(), 65534, 65534);
    const struct {
        std::string folder;
        // Compared as the start of stderr. The first text stops before the reason, while the other
        // two are whole lines.
        std::string said;
    } unwritable[] = {
        {desk.Path("shut/out"), "pmdesk: gallery: cannot create " + desk.Path("shut/out/index.html")},
        {desk.Path("shut/new"),
         "pmdesk: gallery: cannot make the folder \"" + desk.Path("shut/new") + "\": Permission denied\n"},
        {desk.Path("plain"), "pmdesk: gallery: \"" + desk.Path("plain") + "\" is not a folder\n"},
    };
    for (const auto& c : unwritable) {
        support::RunOptions options;
        options.asNobody = true;
        options.ownDesk = true;
        options.dir = own;
        options.env = {{"HOME", own}, {"PM_SESSION", own + "/session"}, {"PM_DISPLAY", "headless"}};
        support::Ran run = support::Run(
            {std::string(VARNEK_BIN_DIR) + "/pmdesk", "gallery", kWin3, "-o", c.folder}, options);
        // Exit 1 is for output that cannot be written, as against 2 for wrong arguments or an
        // unusable scheme file.
        EXPECT_EQ(run.exitCode, 1) << c.folder << ": " << run.err;
        EXPECT_EQ(run.err.rfind(c.said, 0), 0u) << run.err;
        // A successful run prints the path of its page, so a failed one must print nothing that a
        // caller could take for it.
        EXPECT_EQ(run.out, "");
    }
    // The refused run must leave neither a partial page nor a picture next to the file that was
    // there before.
    EXPECT_EQ(Names(desk.Path("shut/out")), std::vector<std::string>{"keep.txt"});
    EXPECT_FALSE(desk.Exists("shut/new"));
    EXPECT_EQ(desk.Read("plain"), "a file");
}

}  // namespace
