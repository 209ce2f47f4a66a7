// The Control Panel follows the desktop: settings another program changes
// while it is open reach every field and the preview, except the ones the
// user edited and has not applied, which stay as edited and marked.  Apply,
// Save and closing deal only with those edits.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "support/program_desk.h"
#include "support/screenshot.h"
#include "support/trace.h"

namespace {

std::string Pmcontrol() { return std::string(VARNEK_BIN_DIR) + "/pmcontrol"; }
std::string Pmdesk() { return std::string(VARNEK_BIN_DIR) + "/pmdesk"; }

constexpr int kPreviewDeskX = 330, kPreviewDeskY = 275;  // the preview's own desktop

// Desktop background: red from the palette; border width: two steps right of 4.
const std::string kEditColour = "key alt+p\nkey right\n";
const std::string kEditBorder = "key alt+w\nkey right\nkey right\n";

std::uint32_t Pixel(const std::string& png, int x, int y) {
    auto image = support::ReadPng(png);
    return image ? image->AtDesk(x, y) : 0xDEADBEEF;
}

std::vector<std::string> Sets(const support::ProgramRun& run) {
    std::vector<std::string> sets;
    for (const std::string& line : run.trace)
        if (line.rfind("WinSetSysColors(", 0) == 0 || line.rfind("WinSetSysValue(", 0) == 0 ||
            line.rfind("WinWriteProfileString(", 0) == 0)
            sets.push_back(line);
    return sets;
}

// Which of `texts` the run gave a label or a list row, in the order it did.
std::vector<std::string> Labelled(const support::ProgramRun& run, const std::vector<std::string>& texts) {
    std::vector<std::string> given;
    for (const std::string& line : run.trace) {
        if (line.rfind("WinSetWindowText(", 0) != 0 && line.find(", LM_SETITEMTEXT, ") == std::string::npos)
            continue;
        for (const std::string& text : texts)
            if (line.find("\"" + text + "\")") != std::string::npos) given.push_back(text);
    }
    return given;
}

// Runs pmcontrol with `before`, which ends in a screenshot: strace holds
// the run in that screenshot's rename (the run's first, the session being
// made already) while `pmdesk set` changes the session from outside; the
// run then goes on with `after`.
support::ProgramRun WithOutsideChange(support::ProgramDesk& desk, const std::string& before,
                                      const std::vector<std::string>& set, const std::string& after) {
    desk.Show();
    const std::string held = desk.Path("held.png");
    std::filesystem::remove(held);
    support::Ran outside;
    std::thread other([&] {
        for (int i = 0; i < 1000 && !std::filesystem::exists(held); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::vector<std::string> argv = {Pmdesk(), "set"};
        argv.insert(argv.end(), set.begin(), set.end());
        support::RunOptions options;
        options.ownDesk = true;
        options.env = {{"PM_SESSION", desk.Path("session")},
                       {"USER_INI", desk.Path("os2.ini")},
                       {"PM_DISPLAY", "headless"}};
        outside = support::Run(argv, options);
    });
    const std::string renames = "rename,renameat,renameat2";
    desk.Set("ASAN_OPTIONS", "detect_leaks=0");  // no leak check under ptrace
    support::ProgramRun run =
        desk.Exec({"/usr/bin/strace", "-f", "-qq", "-o", "/dev/null", "-e", "trace=" + renames, "-e",
                   "inject=" + renames + ":delay_exit=3000000:when=1", Pmcontrol()},
                  before + "screenshot " + held + "\n" + after);
    other.join();
    EXPECT_EQ(outside.exitCode, 0) << outside.err;
    return run;
}

// What another program changes shows at once; what the user edited stays,
// and Apply sets only that, so the other program's change is kept.
TEST(ControlPanelFollows, OutsideChangesReachEveryFieldNotEdited) {
    const struct {
        const char* what;
        std::string edit;
        std::uint32_t preview;  // the preview's desktop after the outside change
        std::vector<std::string> applied;
        const char* background;  // live after Apply
        const char* border;
    } cases[] = {
        {"a value edited",
         kEditBorder,
         0x000080,
         {"WinSetSysValue(HWND_DESKTOP, 4, 6) = 1", "WinSetSysValue(HWND_DESKTOP, 5, 6) = 1"},
         "0 0 128",
         "6"},
        {"a colour edited",
         kEditColour,
         0xFF0000,
         {"WinSetSysColors(HWND_DESKTOP, 0, LCOLF_CONSECRGB, -24, 1, [0xFF0000]) = 1"},
         "255 0 0",
         "9"},
    };
    for (const auto& c : cases) {
        support::ProgramDesk desk;
        const std::string shot = desk.Path("followed.png");
        support::ProgramRun run = WithOutsideChange(
            desk, c.edit, {"Background", "0", "0", "128", "BorderWidth", "9", "DoubleClickSpeed", "300"},
            "screenshot " + shot + "\nkey alt+a\nkey esc\n");
        ASSERT_EQ(run.exitCode, 0) << c.what << run.err;
        EXPECT_EQ(Pixel(shot, kPreviewDeskX, kPreviewDeskY), c.preview) << c.what;
        EXPECT_EQ(Sets(run), c.applied) << c.what;
        auto live = desk.Show();
        EXPECT_EQ(live["SYSCLR -24"], c.background) << c.what;
        EXPECT_EQ(live["SV 4"], c.border) << c.what;
        EXPECT_EQ(live["SV 1"], "300") << c.what << ": the interval nobody edited here";
        EXPECT_EQ(support::StartingIn(run.trace, "WinMessageBox(").size(), 0u) << c.what;
    }
}

// The fields show the settings another program set, and the entry fields'
// numbers are those: the double-click interval's field reads 300.
TEST(ControlPanelFollows, TheNumbersShownAreTheNewLiveOnes) {
    support::ProgramDesk desk;
    support::ProgramRun run =
        WithOutsideChange(desk, "", {"DoubleClickSpeed", "300", "CursorBlinkRate", "250"}, "key esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto texts = support::StartingIn(run.trace, "WinSetWindowText(");
    auto shown = [&](const std::string& number) {
        return std::any_of(texts.begin(), texts.end(), [&](const std::string& line) {
            return line.find(", \"" + number + "\")") != std::string::npos;
        });
    };
    EXPECT_TRUE(shown("300"));
    EXPECT_TRUE(shown("250"));
}

// With nothing edited, Apply (also Enter) and Save set nothing: the
// settings another program changed meanwhile stay.
TEST(ControlPanelFollows, ApplyWithNothingEditedChangesNothing) {
    support::ProgramDesk desk;
    desk.Write("os2.ini", "[PM_Colors]\nBackground=0 128 0\n");
    support::ProgramRun run = WithOutsideChange(desk, "", {"Background", "0", "0", "128", "BorderWidth", "9"},
                                                "key alt+a\nkey enter\nkey alt+s\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Sets(run), std::vector<std::string>{});
    auto live = desk.Show();
    EXPECT_EQ(live["SYSCLR -24"], "0 0 128");
    EXPECT_EQ(live["SV 4"], "9");
    EXPECT_EQ(desk.Pmdesk("profile").out, "PM_Colors Background 0 128 0\n");
}

// An edited row is marked ("Desktop background *", "Border width: *") until
// Apply, Revert or Save deals with it; an edit after that marks it again.
TEST(ControlPanelFollows, EditedRowsAreMarkedUntilDealtWith) {
    const struct { const char* key; } cases[] = {{"alt+a"}, {"alt+v"}, {"alt+s"}};
    for (const auto& c : cases) {
        support::ProgramDesk desk;
        support::ProgramRun run = desk.Exec({Pmcontrol()}, kEditColour + kEditBorder + "key " + c.key + "\n" +
                                                               kEditBorder + "key esc\nkey n\n");
        ASSERT_EQ(run.exitCode, 0) << c.key << run.err;
        const auto marks = Labelled(
            run, {"Desktop background *", "Desktop background", "Border ~width: *", "Border ~width:"});
        EXPECT_EQ(marks,
                  (std::vector<std::string>{"Desktop background *", "Border ~width: *", "Desktop background",
                                            "Border ~width:", "Border ~width: *"}))
            << c.key;
    }
}

// An edit back to the live value leaves nothing edited: the mark goes,
// Esc asks nothing and nothing is set.
TEST(ControlPanelFollows, AnEditBackToTheLiveValueIsNoEdit) {
    support::ProgramDesk desk;
    support::ProgramRun run =
        desk.Exec({Pmcontrol()}, "key alt+w\nkey right\nkey left\nkey alt+a\nkey esc\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(Labelled(run, {"Border ~width: *", "Border ~width:"}),
              (std::vector<std::string>{"Border ~width: *", "Border ~width:"}));
    EXPECT_EQ(Sets(run), std::vector<std::string>{});
    EXPECT_EQ(support::StartingIn(run.trace, "WinMessageBox(").size(), 0u);
}

// Esc and Close with edits not applied ask "Apply the changes?": Yes
// applies them, No drops them, Cancel stays (the script then applies with
// Alt+A).  With nothing edited they close without a word.
TEST(ControlPanelFollows, ClosingWithEditsAsksWhetherToApplyThem) {
    const struct {
        const char* what;
        std::string keys;
        int questions;
        const char* background;  // live at the end
    } cases[] = {
        {"Esc, Yes", kEditColour + "key esc\nkey y\n", 1, "255 0 0"},
        {"Close, Yes", kEditColour + "key alt+c\nkey y\n", 1, "255 0 0"},
        {"Esc, No", kEditColour + "key esc\nkey n\n", 1, "204 204 204"},
        {"Close, No", kEditColour + "key alt+c\nkey n\n", 1, "204 204 204"},
        {"Esc, Cancel", kEditColour + "key esc\nkey esc\nkey alt+a\nkey esc\n", 1, "255 0 0"},
        {"nothing edited", "key esc\n", 0, "204 204 204"},
        {"applied", kEditColour + "key alt+a\nkey alt+c\n", 0, "255 0 0"},
    };
    for (const auto& c : cases) {
        support::ProgramDesk desk;
        support::ProgramRun run = desk.Exec({Pmcontrol()}, c.keys);
        ASSERT_EQ(run.exitCode, 0) << c.what << run.err;
        const auto boxes = support::StartingIn(run.trace, "WinMessageBox(");
        EXPECT_EQ(static_cast<int>(boxes.size()), c.questions) << c.what;
        for (const std::string& box : boxes)
            EXPECT_NE(box.find("\"Apply the changes?\", \"Control Panel\""), std::string::npos) << box;
        EXPECT_EQ(desk.Show()["SYSCLR -24"], c.background) << c.what;
    }
}

}  // namespace
