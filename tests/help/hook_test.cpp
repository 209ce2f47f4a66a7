// Which help requests show which topic, and that every request counts as handled.
#include "help_desk.h"

namespace helptest {
namespace {

// One request and its expected result. The ids are unsigned so that 0xFFFF can be written as such;
// the test casts them to SHORT, the type the hook takes, where 0xFFFF becomes -1.
struct HookCase {
    const char* name;
    SHORT mode;
    USHORT topic;
    USHORT subtopic;
    int shown;  // the topic loaded, 0 for none
};

class HelpHookCases : public HelpTest, public testing::WithParamInterface<HookCase> {};

TEST_P(HelpHookCases, ShowsItsTopic) {
    const HookCase& c = GetParam();
    RECTL position{1, 2, 3, 4};
    EXPECT_EQ(
        HELPHOOK(Anchor(), c.mode, static_cast<SHORT>(c.topic), static_cast<SHORT>(c.subtopic), &position),
        TRUE);
    auto loads = Calls("DosGetResource(0, 1024, ");
    if (c.shown == 0) {
        // The streamed text is evaluated only when the check fails, so loads[0] is not touched
        // while the vector is empty.
        EXPECT_TRUE(loads.empty()) << loads[0];
        EXPECT_FALSE(appState.helpWindowOpen);
        EXPECT_TRUE(Calls("WinCreateStdWindow(").empty());
    } else {
        // One load per request: a hook that fetched the text twice would fail here even with the
        // right topic on display.
        ASSERT_EQ(loads.size(), 1u);
        EXPECT_EQ(loads[0], "DosGetResource(0, 1024, " + std::to_string(c.shown) + ") = 0");
        EXPECT_TRUE(appState.helpWindowOpen);
    }
}

// In window mode the subtopic decides: FID_CLIENT gives 513 even with topic 77, but FID_CLIENT as
// the topic gives nothing. In menu mode the item decides, whatever the menu, as 259 under menu 9
// shows. Only with item 0xFFFF does the menu id count, so 256 shows topic 256 there but nothing
// when passed as the item. Topic 262 is reached through SC_CLOSE, not through its own number.
INSTANTIATE_TEST_SUITE_P(Requests, HelpHookCases,
                         testing::Values(HookCase{"ClientWindow", HLPM_WINDOW, 0, FID_CLIENT, 513},
                                         HookCase{"ClientWindowAnyTopic", HLPM_WINDOW, 77, FID_CLIENT, 513},
                                         HookCase{"OtherWindow", HLPM_WINDOW, FID_CLIENT, 257, 0},
                                         HookCase{"MenuRestore", HLPM_MENU, 256, 257, 257},
                                         HookCase{"MenuUndo", HLPM_MENU, 256, 258, 258},
                                         HookCase{"MenuSave", HLPM_MENU, 256, 259, 259},
                                         HookCase{"MenuSaveAs", HLPM_MENU, 256, 260, 260},
                                         HookCase{"MenuDelete", HLPM_MENU, 256, 261, 261},
                                         HookCase{"MenuProgramHelp", HLPM_MENU, 512, 513, 513},
                                         HookCase{"MenuAbout", HLPM_MENU, 512, 514, 514},
                                         HookCase{"ItemUnderAnotherMenu", HLPM_MENU, 9, 259, 259},
                                         HookCase{"MenuExit", HLPM_MENU, 256, SC_CLOSE, 262},
                                         HookCase{"PreferenceMenu", HLPM_MENU, 256, 0xFFFF, 256},
                                         HookCase{"HelpMenu", HLPM_MENU, 512, 0xFFFF, 512},
                                         HookCase{"SystemMenuNoItem", HLPM_MENU, FID_SYSMENU, 0xFFFF, 0},
                                         HookCase{"UnlistedItem", HLPM_MENU, 256, 262, 0},
                                         HookCase{"MenuIdAsItem", HLPM_MENU, 256, 256, 0},
                                         HookCase{"SystemMenuMove", HLPM_MENU, FID_SYSMENU, SC_MOVE, 0},
                                         HookCase{"Frame", HLPM_FRAME, 256, 257, 0},
                                         HookCase{"UnknownMode", -4, 256, 257, 0}),
                         [](const testing::TestParamInfo<HookCase>& info) {
                             // These names become part of the test names, so they must be unique
                             // and hold only letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(HelpTest, InstalledHookAnswersThePlatformsRequests) {
    // The stand-in's own WM_HELP handling reaches the installed hook.
    WinRegisterClass(Anchor(), "HelpProbe", WinDefWindowProc, 0, 0);
    ULONG flags = FCF_TITLEBAR;
    HWND client = 0;
    HWND frame = WinCreateStdWindow(HWND_DESKTOP, 0, &flags, "HelpProbe", "x", 0, 0, 0, &client);
    ASSERT_NE(frame, 0u);
    // Drops the calls that created the probe window, leaving only what the help request causes.
    Mark();
    // The probe class uses WinDefWindowProc directly, so nothing but the default handling of
    // WM_HELP can have called the hook.
    WinSendMsg(client, WM_HELP, MPVOID, MPFROMSHORT(CMDSRC_ACCELERATOR));
    EXPECT_EQ(Calls("DosGetResource(0, 1024, "),
              std::vector<std::string>{"DosGetResource(0, 1024, 513) = 0"});
    // The help window is closed before the probe frame it was requested from is destroyed.
    Close();
    WinDestroyWindow(frame);
}

}  // namespace
}  // namespace helptest
