// Dialogs driven through the real input path by a script: double clicks
// against SV_DBLCLKTIME, typed code page 850 bytes, and screenshots.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include "dialog/dlgunits.h"
#include "harness.h"

namespace dialog_test {
namespace {

constexpr USHORT kScriptDialog = 400;
constexpr USHORT kField = 20, kNames = 21, kTick = 22;
constexpr SHORT kPlaceX = 100, kPlaceY = 100;  // where the dialog puts itself, in pixels

Win ScriptDialog() {
    return {"#1",
            "",
            kDialogStyle,
            kScriptDialog,
            0,
            0,
            209,
            117,
            0,
            {{"#5", "Restore Preference", 0x80010001, -1, 8, 106, 194, 8, 0, {}},
             {"#7", "", 0x80020000, kNames, 8, 38, 194, 64, 0, {}},
             {"#3", "Make this preference permanent", 0x80030002, kTick, 8, 22, 104, 10, 0, {}},
             {"#6", "", 0x8002000C, kField, 122, 23, 78, 8, 0, {}},
             {"#3", "OK", 0x80030400, DID_OK, 8, 4, 38, 12, 0, {}},
             {"#3", "Cancel", 0x80030000, DID_CANCEL, 56, 4, 38, 12, 0, {}},
             {"#3", "Original Preference", 0x80030000, 259, 104, 4, 98, 12, 0, {}}}};
}

int enters = 0;

MRESULT EXPENTRY ScriptDlgProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    switch (msg) {
        case WM_INITDLG:
            for (const char* n : {"Default", "Night Work", "High Contrast",
                                  "\x8E"
                                  "rger \x81"
                                  "ber",
                                  "Sea"})
                WinSendDlgItemMsg(hwnd, kNames, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP(n));
            WinSendDlgItemMsg(hwnd, kNames, LM_SELECTITEM, MPFROMSHORT(0), MPFROMSHORT(TRUE));
            WinSendDlgItemMsg(hwnd, kField, EM_SETTEXTLIMIT, MPFROMSHORT(100), 0);
            WinSetWindowPos(hwnd, HWND_TOP, kPlaceX, kPlaceY, 0, 0, SWP_MOVE);
            return 0;
        case WM_CONTROL:
            if (SHORT1FROMMP(mp1) == kNames && SHORT2FROMMP(mp1) == LN_ENTER) ++enters;
            return 0;
        default: return WinDefDlgProc(hwnd, msg, mp1, mp2);
    }
}

CHILD_MAIN(dialog) {
    support::TheDesk().Hab();
    RegisterDialog(kScriptDialog, ScriptDialog());
    HWND owner = MakeOwner();
    HWND dlg = WinLoadDlg(HWND_DESKTOP, owner, ScriptDlgProc, 0, kScriptDialog, nullptr);
    USHORT result = WinProcessDlg(dlg);
    char field[128];
    WinQueryDlgItemText(dlg, kField, sizeof field, field);
    SHORT sel = SHORT1FROMMR(WinSendDlgItemMsg(dlg, kNames, LM_QUERYSELECTION, MPFROMSHORT(LIT_FIRST), 0));
    std::printf("result=%u enters=%d selected=%d checked=%d field=", result, enters, sel,
                SHORT1FROMMR(WinSendDlgItemMsg(dlg, kTick, BM_QUERYCHECK, 0, 0)));
    for (const char* p = field; *p; ++p) std::printf("%02X", static_cast<unsigned char>(*p));
    std::printf("\n");
    return 0;
}

// Screen coordinates of a point in dialog units of the scenario's dialog.
std::string At(int ux, int uy, int dx = 0, int dy = 0) {
    return std::to_string(kPlaceX + pm::dialog::UnitsToPixelsX(ux) + dx) + " " +
           std::to_string(kPlaceY + pm::dialog::UnitsToPixelsY(uy) + dy);
}

// The second name of the list (rows are 15 pixels from its top edge).
std::string SecondName() { return At(40, 38 + 64, 0, -1 - 15 - 7); }

TEST(ScriptedDialog, DoubleClickWithinTheIntervalIsEnterAndSlowerIsNot) {
    support::TheDesk().Hab();
    struct Case {
        std::string script;
        int enters;
    } cases[] = {
        {"dblclick " + SecondName() + "\nkey esc", 1},
        {"click " + SecondName() + "\nwait 100\nclick " + SecondName() + "\nkey esc", 1},
        {"click " + SecondName() + "\nwait 1500\nclick " + SecondName() + "\nkey esc", 0},
        {"key down\nkey enter\nkey esc", 1},
    };
    for (const auto& c : cases) {
        ScenarioRun run = RunScenario("dialog", c.script);
        ASSERT_EQ(run.exitCode, 0) << c.script << run.err;
        EXPECT_NE(run.out.find("enters=" + std::to_string(c.enters) + " selected=1"), std::string::npos)
            << c.script << "\n"
            << run.out;
    }
}

TEST(ScriptedDialog, TypedBytesTabsAndTheDefaultButton) {
    support::TheDesk().Hab();
    // Tab from the list to the check box, Space ticks it, Tab to the field,
    // type bytes of both halves, Enter ends with the default button.
    ScenarioRun run =
        RunScenario("dialog", "key tab\nkey space\nkey tab\ntype A\\x80\\xE1 z\\xFF\nkey enter");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("result=1 enters=0 selected=0 checked=1 field=4180E1207AFF"), std::string::npos)
        << run.out;
}

TEST(ScriptedDialog, ScreenshotsOfADialogAndAMessageBox) {
    support::TheDesk().Hab();
    std::string dir = support::TheDesk().NewFolder("shots");
    ScenarioRun run =
        RunScenario("dialog", "key tab\nkey tab\ntype Work\nscreenshot " + dir + "/dialog.png\nkey esc");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::optional<support::Image> dialogShot = support::ReadPng(dir + "/dialog.png");
    ASSERT_TRUE(dialogShot);
    support::Image shot = *dialogShot;
    const unsigned background = WinQuerySysColor(HWND_DESKTOP, SYSCLR_DIALOGBACKGROUND, 0) & 0xFFFFFF;
    const unsigned window = WinQuerySysColor(HWND_DESKTOP, SYSCLR_WINDOW, 0) & 0xFFFFFF;
    const unsigned hilite = WinQuerySysColor(HWND_DESKTOP, SYSCLR_HILITEBACKGROUND, 0) & 0xFFFFFF;
    const int x0 = kPlaceX, y0 = kPlaceY;
    // Between the caption and the list: dialog background.
    EXPECT_EQ(shot.AtDesk(x0 + pm::dialog::UnitsToPixelsX(100), y0 + pm::dialog::UnitsToPixelsY(104)),
              background);
    // The first name is selected: its row in the highlight colour at its right end.
    EXPECT_EQ(shot.AtDesk(x0 + pm::dialog::UnitsToPixelsX(180), y0 + pm::dialog::UnitsToPixelsY(102) - 8),
              hilite);
    // The list's last row area is the window colour.
    EXPECT_EQ(shot.AtDesk(x0 + pm::dialog::UnitsToPixelsX(180), y0 + pm::dialog::UnitsToPixelsY(40)), window);

    ScenarioRun box = RunScenario("messagebox", "wait 20\nscreenshot " + dir + "/box.png\nkey enter",
                                  {{"MB_STYLE", "21"}, {"MB_TEXT", "Save preference list changes?"}});
    ASSERT_EQ(box.exitCode, 0) << box.err;
    std::optional<support::Image> boxShot = support::ReadPng(dir + "/box.png");
    ASSERT_TRUE(boxShot);
    shot = *boxShot;
    // Centred on the screen: the middle pixel belongs to the box, in the
    // dialog background or its contents, never the desktop.
    const unsigned desktop = WinQuerySysColor(HWND_DESKTOP, SYSCLR_BACKGROUND, 0) & 0xFFFFFF;
    EXPECT_NE(shot.AtDesk(shot.width / 2, shot.height / 2 + 30), desktop);
    EXPECT_EQ(shot.AtDesk(shot.width / 2, shot.height / 2 + 30), background);
    std::string keep = std::getenv("DIALOG_SHOTS") ? std::getenv("DIALOG_SHOTS") : "";
    if (!keep.empty()) {
        std::filesystem::copy_file(dir + "/dialog.png", keep + "/dialog.png",
                                   std::filesystem::copy_options::overwrite_existing);
        std::filesystem::copy_file(dir + "/box.png", keep + "/box.png",
                                   std::filesystem::copy_options::overwrite_existing);
    }
}

}  // namespace
}  // namespace dialog_test
