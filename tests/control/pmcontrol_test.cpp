// The Control Panel as a user drives it with the keyboard and the mouse:
// edits change only its preview, Apply sets the session, Revert and Save,
// the 10.10 subset, the double-click test, help and the options.  A script
// that leaves edits unapplied answers No to "Apply the changes?" at Esc.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "option_cases.h"
#include "support/program_desk.h"
#include "support/screenshot.h"
#include "support/trace.h"

namespace {

std::string Pmcontrol() { return std::string(VARNEK_BIN_DIR) + "/pmcontrol"; }

// Where the window shows what, in desktop coordinates of a 640 x 480 screen.
constexpr int kPreviewDeskX = 330, kPreviewDeskY = 275;  // the preview's own desktop
constexpr int kScreenX = 636, kScreenY = 240;            // the real desktop, beside the window
constexpr int kClickTestX = 510, kClickTestY = 180;      // the double-click test area
constexpr int kTealSwatchX = 195, kTealSwatchY = 79;     // in the palette
constexpr int kBeepX = 314, kBeepY = 125;                // the Beep check box's box
// The colour list's text, rows two to nine (left of its scroll bar).
constexpr int kListTextX0 = 30, kListTextX1 = 250, kListRowsY0 = 275, kListRowsY1 = 394;

// Desktop background: red from the palette (right of the pale grey it has);
// border width: two steps right of 4.
const std::string kEdit = "key alt+p\nkey right\nkey alt+w\nkey right\nkey right\n";

int Count(const support::ProgramRun& run, const std::string& prefix) {
    return static_cast<int>(support::StartingIn(run.trace, prefix).size());
}

std::uint32_t Pixel(const std::string& png, int x, int y) {
    auto image = support::ReadPng(png);
    return image ? image->AtDesk(x, y) : 0xDEADBEEF;
}

TEST(ControlPanel, EditingChangesOnlyThePreview) {
    support::ProgramDesk desk;
    const auto before = desk.Show();
    const std::string shot = desk.Path("edited.png");
    support::ProgramRun run = desk.Exec({Pmcontrol()}, kEdit + "screenshot " + shot + "\nkey esc\nkey n\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Pixel(shot, kPreviewDeskX, kPreviewDeskY), 0xFF0000u);
    EXPECT_EQ(Pixel(shot, kScreenX, kScreenY), 0xCCCCCCu);
    EXPECT_EQ(desk.Show(), before);
    EXPECT_EQ(Count(run, "WinSetSysColors("), 0);
    EXPECT_EQ(Count(run, "WinSetSysValue("), 0);
    EXPECT_EQ(Count(run, "Unanswered("), 0);
}

// The group boxes come before the controls they frame in the window's
// template, so they lie over them; clicks still reach the controls: a
// palette swatch, and the Beep check box, which Apply then sets.
TEST(ControlPanel, ClicksInsideTheGroupBoxesReachTheirControls) {
    support::ProgramDesk desk;
    const std::string shot = desk.Path("clicked.png");
    support::ProgramRun run = desk.Exec(
        {Pmcontrol()}, "click " + std::to_string(kTealSwatchX) + " " + std::to_string(kTealSwatchY) +
                           "\nclick " + std::to_string(kBeepX) + " " + std::to_string(kBeepY) +
                           "\nscreenshot " + shot + "\nkey alt+a\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Pixel(shot, kPreviewDeskX, kPreviewDeskY), 0x008080u);
    EXPECT_EQ(desk.Show()["SV 6"], "0") << "the warning beep turned off";
}

// Apply sets the edited settings as a restore does, and only those; a
// Varnek started on it then saves exactly the live settings under a new name.
TEST(ControlPanel, ApplySetsTheSessionAndVarnekSavesIt) {
    support::ProgramDesk desk;
    desk.UseSamples();
    const std::string shot = desk.Path("applied.png");
    support::ProgramRun run =
        desk.Exec({Pmcontrol()}, kEdit + "key alt+a\nscreenshot " + shot + "\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto shown = desk.Show();
    EXPECT_EQ(shown["SYSCLR -24"], "255 0 0");
    EXPECT_EQ(shown["SV 4"], "6");
    EXPECT_EQ(shown["SV 5"], "6");
    EXPECT_EQ(shown["SYSCLR -23"], "0 64 128");
    EXPECT_EQ(Pixel(shot, kScreenX, kScreenY), 0xFF0000u);  // its own desktop repainted
    EXPECT_EQ(support::StartingIn(run.trace, "WinSetSysColors("),
              (std::vector<std::string>{
                  "WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, -24, 1, [0xFF0000]) = 1"}));
    const auto values = support::StartingIn(run.trace, "WinSetSysValue(");
    EXPECT_EQ(values, (std::vector<std::string>{"WinSetSysValue(HWND_DESKTOP, 4, 6) = 1",
                                                "WinSetSysValue(HWND_DESKTOP, 5, 6) = 1"}));
    EXPECT_EQ(Count(run, "WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, "), 2);

    const std::string varnekShot = desk.Path("varnek.png");
    support::ProgramRun varnek =
        desk.Varnek({}, "screenshot " + varnekShot + "\nkey ctrl+a\ntype Made\nkey enter\nkey f3\n");
    ASSERT_EQ(varnek.exitCode, 0) << varnek.err;
    EXPECT_EQ(Pixel(varnekShot, 2, 2), 0xFF0000u);
    const std::string file = desk.Read("work/varnek.ini");
    const std::string section =
        desk.Exec({std::string(VARNEK_BIN_DIR) + "/pmdesk", "show", "--ini", "Made"}).out;
    ASSERT_FALSE(section.empty());
    EXPECT_NE(file.find(section), std::string::npos);
    EXPECT_NE(section.find("\r\nBackground: 255 0 0\r\n"), std::string::npos);
    EXPECT_NE(section.find("\r\nBorderWidth: 6\r\n"), std::string::npos);
}

// Revert takes every field back to the live settings and sets nothing:
// before an Apply the opening settings, after one the applied settings; an
// Apply after it has nothing left to set and Esc nothing to ask.
TEST(ControlPanel, RevertTakesTheFieldsBackToTheLiveSettings) {
    const struct {
        const char* what;
        std::string keys;
        std::uint32_t shown;  // the preview's desktop after Revert, and the live background
        int colourCalls;
    } cases[] = {
        {"edited only", kEdit + "key alt+v\n", 0xCCCCCC, 0},
        {"edited again after an Apply", kEdit + "key alt+a\nkey alt+p\nkey right\nkey alt+v\n", 0xFF0000, 1},
    };
    for (const auto& c : cases) {
        support::ProgramDesk desk;
        const std::string shot = desk.Path("reverted.png");
        support::ProgramRun run =
            desk.Exec({Pmcontrol()}, c.keys + "screenshot " + shot + "\nkey alt+a\nkey esc\n");
        ASSERT_EQ(run.exitCode, 0) << c.what << run.err;
        EXPECT_EQ(Pixel(shot, kPreviewDeskX, kPreviewDeskY), c.shown) << c.what;
        const std::uint32_t live = c.shown;
        EXPECT_EQ(desk.Show()["SYSCLR -24"], std::to_string(live >> 16) + " " +
                                                 std::to_string(live >> 8 & 0xFF) + " " +
                                                 std::to_string(live & 0xFF))
            << c.what;
        EXPECT_EQ(Count(run, "WinSetSysColors("), c.colourCalls) << c.what;
        EXPECT_EQ(Count(run, "WinMessageBox("), 0) << c.what;
    }
}

// An Apply the session does not take (its one update fails with EIO after
// the calls answered TRUE) shows the error box naming the session's file,
// the desktop keeps what it had, and the edits stay.
TEST(ControlPanel, ApplyTheSessionDoesNotTakeShowsTheError) {
    support::ProgramDesk desk;
    const auto before = desk.Show();  // the session exists: the update is the run's first rename
    const std::string calls = "rename,renameat,renameat2";
    desk.Set("ASAN_OPTIONS", "detect_leaks=0");  // no leak check under ptrace
    support::ProgramRun run =
        desk.Exec({"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + calls, "-e",
                   "inject=" + calls + ":error=EIO:when=1", Pmcontrol()},
                  kEdit + "key alt+a\nkey enter\nkey esc\nkey n\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto boxes = support::StartingIn(run.trace, "WinMessageBox(");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("\"The desktop session " + desk.Path("session/settings") +
                            " did not take the changes: cannot replace "),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(boxes[0].find("Input/output error.\\x0A\\x0AYour edits are kept: choose Apply again"),
              std::string::npos)
        << boxes[0];
    EXPECT_NE(boxes[1].find("\"Apply the changes?\""), std::string::npos)
        << "the edits are kept: " << boxes[1];
    EXPECT_EQ(desk.Show(), before);
}

// Save applies the edits and writes them into the profile as "make
// permanent" does, so a system start brings them back; an entry of a
// setting not edited keeps what the profile had, not the live value.
TEST(ControlPanel, SaveMakesTheEditsTheDesktopsStart) {
    support::ProgramDesk desk;
    desk.Write("os2.ini", "[PM_Colors]\nButtonDark=1 2 3\n");
    ASSERT_EQ(
        desk.Exec({std::string(VARNEK_BIN_DIR) + "/pmdesk", "set", "ButtonDark", "9", "9", "9"}).exitCode, 0);
    support::ProgramRun run = desk.Exec({Pmcontrol()}, kEdit + "key alt+s\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(support::StartingIn(run.trace, "WinWriteProfileString("),
              (std::vector<std::string>{
                  "WinWriteProfileString(hab, \"PM_Colors\", \"Background\", \"255 0 0\") = 1",
                  "WinWriteProfileString(hab, \"PM_ControlPanel\", \"BorderWidth\", \"6\") = 1"}));
    const std::string profile = desk.Pmdesk("profile").out;
    EXPECT_NE(profile.find("PM_Colors ButtonDark 1 2 3\n"), std::string::npos) << profile;
    auto live = desk.Show();
    EXPECT_EQ(live["SYSCLR -24"], "255 0 0");
    EXPECT_EQ(live["SYSCLR -39"], "9 9 9");
    ASSERT_EQ(desk.Pmdesk("reset").exitCode, 0);
    auto shown = desk.Show();
    EXPECT_EQ(shown["SYSCLR -24"], "255 0 0");
    EXPECT_EQ(shown["SYSCLR -39"], "1 2 3");
    EXPECT_EQ(shown["SV 4"], "6");
    EXPECT_EQ(shown["SV 5"], "6");
}

// Under 10.10 the colours before SYSCLR_WINDOWSTATICTEXT and the task-list
// value are shown but not offered, set or saved.
TEST(ControlPanel, VersionTenTenOffersItsSubset) {
    support::ProgramDesk desk;
    desk.Set("PM_VERSION", "10.10");
    const auto before = desk.Show();
    const std::string shot = desk.Path("subset.png");
    // "Button highlight", the first element, takes neither a palette colour
    // nor a typed one; "Help highlight", the last, does, and the border
    // width still changes.
    support::ProgramRun run = desk.Exec({Pmcontrol()},
                                        "key home\nkey alt+p\nkey right\nkey alt+r\nkey tab\ntype 9\n"
                                        "screenshot " +
                                            shot +
                                            "\nkey alt+e\nkey end\nkey alt+p\nkey right\n"
                                            "key alt+w\nkey right\nkey right\nkey alt+s\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto colours = support::StartingIn(run.trace, "WinSetSysColors(");
    ASSERT_EQ(colours.size(), 1u);
    EXPECT_EQ(colours[0].rfind("WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, -10, 1, ", 0), 0u)
        << colours[0];
    EXPECT_EQ(support::StartingIn(run.trace, "WinSetSysValue("),
              (std::vector<std::string>{"WinSetSysValue(HWND_DESKTOP, 4, 6) = 1",
                                        "WinSetSysValue(HWND_DESKTOP, 5, 6) = 1"}));
    EXPECT_EQ(Count(run, "WinWriteProfileString(hab, \"PM_Colors\", \"HelpHilite\""), 1);
    EXPECT_EQ(Count(run, "WinWriteProfileString(hab, \"PM_Colors\""), 1);
    EXPECT_EQ(Count(run, "WinWriteProfileString(hab, \"PM_ControlPanel\", \"BorderWidth\", \"6\")"), 1);
    EXPECT_EQ(Count(run, "WinWriteProfileString(hab, \"PM_ControlPanel\""), 1);
    auto shown = desk.Show();
    for (int index = -41; index <= -11; ++index) {
        const std::string key = "SYSCLR " + std::to_string(index);
        EXPECT_EQ(shown[key], before.at(key)) << key;
    }
    EXPECT_NE(shown["SYSCLR -10"], before.at("SYSCLR -10"));
    EXPECT_EQ(shown["SV 4"], "6");
}

// The list's rows below the first (the chosen "Button highlight"), whose
// elements 10.10 lacks, are drawn in the disabled colour (SYSCLR_BUTTONDARK,
// grey) instead of the window text's black; with every colour on offer,
// they are black as usual.
TEST(ControlPanel, TheListGreysTheColoursTheVersionLacks) {
    struct Case {
        const char* version;
        bool greyed;
    } cases[] = {{"10.10", true}, {"10.20", false}};
    for (const Case& c : cases) {
        support::ProgramDesk desk;
        desk.Set("PM_VERSION", c.version);
        const std::string shot = desk.Path("list.png");
        support::ProgramRun run = desk.Exec({Pmcontrol()}, "key home\nscreenshot " + shot + "\nkey esc\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        auto image = support::ReadPng(shot);
        ASSERT_TRUE(image) << c.version;
        int grey = 0, black = 0;
        for (int y = kListRowsY0; y < kListRowsY1; ++y)
            for (int x = kListTextX0; x < kListTextX1; ++x) {
                grey += image->AtDesk(x, y) == 0x808080u;
                black += image->AtDesk(x, y) == 0x000000u;
            }
        if (c.greyed) {
            EXPECT_GT(grey, 50) << c.version;
            EXPECT_EQ(black, 0) << c.version;
        } else {
            EXPECT_GT(black, 50) << c.version;
        }
    }
}

// Tab (or a label's letter and Tab) into a number's field selects the
// number: what is typed replaces it.
TEST(ControlPanel, TypingIntoAFieldReplacesItsNumber) {
    const struct {
        const char* reach;  // the row's label letter; Tab goes from its bar to its field
        const char* typed;
        const char* key;  // as `pmdesk show` names the setting
        const char* shown;
    } rows[] = {
        {"alt+r", "40", "SYSCLR -24", "40 204 204"},  // the desktop background's red
        {"alt+w", "9", "SV 4", "9"},
        {"alt+d", "900", "SV 1", "900"},
        {"alt+l", "0", "SV 9", "0"},
    };
    std::string script;
    for (const auto& row : rows)
        script += std::string("key ") + row.reach + "\nkey tab\ntype " + row.typed + "\n";
    support::ProgramDesk desk;
    support::ProgramRun run = desk.Exec({Pmcontrol()}, script + "key alt+a\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    auto shown = desk.Show();
    for (const auto& row : rows) EXPECT_EQ(shown[row.key], row.shown) << row.reach << " " << row.typed;
}

// A number's field takes four characters: the fifth of "01234" is not
// taken, so the interval is 123 (five would make it 1234).
TEST(ControlPanel, AFieldTakesFourDigits) {
    support::ProgramDesk desk;
    support::ProgramRun run =
        desk.Exec({Pmcontrol()}, "key alt+d\nkey tab\ntype 01234\nkey alt+a\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(desk.Show()["SV 1"], "123");
}

// The palette marks the swatch of the colour being edited, however it was
// set: picked red is marked, one step of the red bar off it is not, one
// step back is again.
TEST(ControlPanel, PaletteMarksTheEditedColourOnly) {
    support::ProgramDesk desk;
    const std::string picked = desk.Path("picked.png"), off = desk.Path("off.png"),
                      back = desk.Path("back.png");
    support::ProgramRun run = desk.Exec(
        {Pmcontrol()}, "key alt+p\nkey right\nkey alt+r\nscreenshot " + picked + "\nkey left\nscreenshot " +
                           off + "\nkey right\nscreenshot " + back + "\nkey esc\nkey n\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto a = support::ReadPng(picked), b = support::ReadPng(off), c = support::ReadPng(back);
    ASSERT_TRUE(a && b && c);
    // The palette's swatches, from the top left of the screen.
    auto differing = [](const support::Image& x, const support::Image& y) {
        int n = 0;
        for (int row = 340; row < 420; ++row)
            for (int column = 28; column < 272; ++column) n += x.At(column, row) != y.At(column, row);
        return n;
    };
    EXPECT_GT(differing(*a, *b), 0) << "254 0 0 is no palette colour: no swatch is marked";
    EXPECT_EQ(differing(*a, *c), 0) << "back at 255 0 0, red is marked again";
}

// Two clicks count as a double click by the interval being edited, not the
// live one; the verdict is the test area's text.
TEST(ControlPanel, DoubleClickTestUsesTheEditedInterval) {
    support::ProgramDesk desk;
    const std::string clicks =
        "click " + std::to_string(kClickTestX) + " " + std::to_string(kClickTestY) + "\n";
    support::ProgramRun run =
        desk.Exec({Pmcontrol()}, clicks + "wait 300\n" + clicks +
                                     "key alt+d\nkey tab\nkey end\nkey backspace\nkey backspace\n"
                                     "key backspace\ntype 200\n" +
                                     clicks + "wait 300\n" + clicks + "key esc\nkey n\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> verdicts;
    for (const std::string& line : support::StartingIn(run.trace, "WinSetWindowText("))
        for (const char* v : {"One click", "Double click (300 ms)", "Two clicks: too slow"})
            if (line.find(std::string("\"") + v + "\"") != std::string::npos) verdicts.push_back(v);
    EXPECT_EQ(verdicts, (std::vector<std::string>{"One click", "Double click (300 ms)", "One click",
                                                  "Two clicks: too slow"}));
    EXPECT_EQ(desk.Show()["SV 1"], "500");  // nothing applied
}

TEST(ControlPanel, F1AndTheHelpButtonOpenItsHelp) {
    support::ProgramDesk desk;
    const std::string shot = desk.Path("help.png"), before = desk.Path("before.png"),
                      after = desk.Path("after.png");
    support::ProgramRun run =
        desk.Exec({Pmcontrol()}, "screenshot " + before + "\nkey f1\nscreenshot " + shot +
                                     "\nkey enter\nscreenshot " + after + "\nkey alt+h\nkey esc\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto boxes = support::StartingIn(run.trace, "WinDlgBox(HWND_DESKTOP, ");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find(", 0, 2) = 1"), std::string::npos);  // closed with OK
    EXPECT_NE(boxes[1].find(", 0, 2) = 2"), std::string::npos);  // closed with Esc
    // The list has the focus: its help is the colours' text.
    bool coloursText = false;
    for (const std::string& line : support::StartingIn(run.trace, "WinSetWindowText("))
        coloursText = coloursText || line.find("\"Screen colours: choose an element") != std::string::npos;
    EXPECT_TRUE(coloursText);
    // The window turning inactive under help and active again keeps its
    // controls: the screen colours' half (left of the blinking sample
    // caret) looks as it did before F1.
    const auto opened = support::ReadPng(before), shown = support::ReadPng(shot),
               closed = support::ReadPng(after);
    ASSERT_TRUE(opened && shown && closed);
    int differing = 0;
    for (int y = 0; y < opened->height; ++y)
        for (int x = 0; x < opened->width / 2; ++x) differing += opened->At(x, y) != closed->At(x, y);
    EXPECT_EQ(differing, 0);
    // Below the help window, the push buttons still show while it is open.
    int buttonsChanged = 0;
    for (int x = 10; x < 300; ++x) buttonsChanged += shown->AtDesk(x, 15) != opened->AtDesk(x, 15);
    EXPECT_EQ(buttonsChanged, 0);
}

// Rows below the help window's title bar (the longest run of the active
// title's colour: the preview's bar is shorter) down to its OK
// button: how many rows of room the last line of text leaves above the
// button.  -1 when the window is not found.
int RoomBelowHelpText(const support::Image& image) {
    constexpr std::uint32_t kTitle = 0x004080, kText = 0x000080, kButtonFrame = 0x000000;
    int left = 0, right = -1, titleRow = -1;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0, run = 0; x < image.width; ++x) {
            run = image.At(x, y) == kTitle ? run + 1 : 0;
            if (run > right - left + 1) left = x - run + 1, right = x, titleRow = y;
        }
    if (titleRow < 0) return -1;
    int titleBottom = titleRow;
    while (titleBottom + 1 < image.height && image.At(left, titleBottom + 1) == kTitle) ++titleBottom;
    // The whole bar, across the title text in its middle, on its last row,
    // where the preview's bar (partly covered) has ended.
    left = image.width, right = -1;
    for (int x = 0; x < image.width; ++x)
        if (image.At(x, titleBottom) == kTitle) left = std::min(left, x), right = std::max(right, x);
    int lastText = -1, buttonTop = -1;
    for (int y = titleBottom + 1; y < image.height && buttonTop < 0; ++y)
        for (int x = left + 4; x < right - 4; ++x) {
            if (image.At(x, y) == kText) lastText = y;
            if (image.At(x, y) == kButtonFrame && lastText >= 0) buttonTop = y;
        }
    return lastText < 0 || buttonTop < 0 ? -1 : buttonTop - lastText - 1;
}

// Each help text, the whole window's the longest, fits its window: under
// its last line there is room for one more before the OK button, which a
// text cut short would have filled.
TEST(ControlPanel, HelpTextsFitTheirWindow) {
    const struct {
        const char* keys;  // from the list, which has the focus at the start
        const char* part;
    } cases[] = {
        {"key alt+h\n", "the whole window (Help)"},
        {"key f1\n", "the colours (the list)"},
        {"key alt+w\nkey f1\n", "the values (the border width)"},
        {"key shift+tab\nkey shift+tab\nkey f1\n", "the push buttons (Close)"},
    };
    constexpr int kLine = 15;  // the desktop font's line, in pixels
    for (const auto& c : cases) {
        support::ProgramDesk desk;
        const std::string shot = desk.Path("help.png");
        support::ProgramRun run =
            desk.Exec({Pmcontrol()}, std::string(c.keys) + "screenshot " + shot + "\nkey enter\nkey esc\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto image = support::ReadPng(shot);
        ASSERT_TRUE(image) << c.part;
        EXPECT_GT(RoomBelowHelpText(*image), kLine + 8) << c.part;
    }
}

TEST(ControlPanel, OptionsAnswerWithoutTouchingTheSession) {
    controltest::ExpectOptionsAnswer(
        "pmcontrol", {
                         {{"--help"}, 0, true, "usage: pmcontrol"},
                         {{"-h"}, 0, true, "PM_VERSION"},
                         {{"--version"}, 0, true, "pmcontrol 1.00\n"},
                         {{"-V"}, 0, true, "pmcontrol 1.00\n"},
                         {{"--bogus"}, 2, false, "unknown option \"--bogus\""},
                         {{"a.ini", "scheme", "more"}, 2, false, "unexpected argument \"more\""},
                     });
}

}  // namespace
