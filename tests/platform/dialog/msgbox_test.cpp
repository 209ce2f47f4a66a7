// Message boxes, run under an input script in a child process: the keys of
// each style and what they return, the owner while the box is up, the trace.
#include <gtest/gtest.h>
#include <cstdio>
#include <cstdlib>
#include "harness.h"

namespace dialog_test {
namespace {

// Runs message boxes in a child process, because WinMessageBox returns only once the box is
// answered. The child creates a frame, starts a timer on its client and opens the box; the timer
// message arrives while the box is up, and the client's procedure notes the frame's state in these
// variables. The child then prints one line with the answer and the states. The parent passes
// style and text through the environment and the keys as a script, and reads the output, the exit
// code or the trace.
HWND frame = 0, client = 0;
// Starts as true, so if the timer message never came, the output would say enabledMeanwhile=1 and
// the owner test would fail.
bool frameEnabledMeanwhile = true;
HWND activeMeanwhile = 0;

MRESULT EXPENTRY ClientProc(HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) {
    if (msg == WM_TIMER) {
        // The box is up: see what it did to its owner.
        frameEnabledMeanwhile = WinIsWindowEnabled(frame);
        activeMeanwhile = WinQueryActiveWindow(HWND_DESKTOP, FALSE);
        // One look is enough. A later tick, after the box has closed, would overwrite what was
        // noted while it was up.
        WinStopTimer(support::TheDesk().Hab(), hwnd, 1);
        return 0;
    }
    return WinDefWindowProc(hwnd, msg, mp1, mp2);
}

// MB_STYLE (decimal) and MB_TEXT from the environment; prints the answer.
CHILD_MAIN(messagebox) {
    support::TheDesk().Hab();
    WinRegisterClass(support::TheDesk().Hab(), "MsgBoxTestClient", ClientProc, 0, 0);
    ULONG flags = FCF_TITLEBAR | FCF_SIZEBORDER;
    frame =
        WinCreateStdWindow(HWND_DESKTOP, WS_VISIBLE, &flags, "MsgBoxTestClient", "Main", 0, 0, 0, &client);
    // The frame is active before the box opens, so the printed states show that the box took the
    // activation and gave it back.
    WinSetActiveWindow(HWND_DESKTOP, frame);
    // Has to be started before the call below, which does not return until the box is gone.
    WinStartTimer(support::TheDesk().Hab(), client, 1, 10);
    const char* text = std::getenv("MB_TEXT");
    USHORT style = static_cast<USHORT>(std::atoi(std::getenv("MB_STYLE")));
    USHORT result = WinMessageBox(HWND_DESKTOP, client, text ? text : "", "Varnek", 0, style);
    std::printf("result=%u enabledMeanwhile=%d ownerActiveMeanwhile=%d enabledAfter=%d activeAfter=%d\n",
                result, frameEnabledMeanwhile, activeMeanwhile == frame, WinIsWindowEnabled(frame),
                WinQueryActiveWindow(HWND_DESKTOP, FALSE) == frame);
    return 0;
}

ScenarioRun Box(USHORT style, const std::string& keys, const std::string& text = "Question?") {
    // The wait lets the box come up before the first key. The style goes over in decimal because
    // the child reads it with atoi, which would stop at the x of a hexadecimal number and return
    // 0.
    return RunScenario("messagebox", "wait 20\n" + keys + "\n",
                       {{"MB_STYLE", std::to_string(style)}, {"MB_TEXT", text}});
}

int ResultOf(const ScenarioRun& run) {
    unsigned r = 0;
    auto at = run.out.find("result=");
    if (at == std::string::npos || std::sscanf(run.out.c_str() + at, "result=%u", &r) != 1) return -1;
    return static_cast<int>(r);
}

TEST(MessageBox, KeysOfEachStyle) {
    // Escape answers a box that has a Cancel button, or only OK; the other styles ignore it and
    // stay up. Tab wraps around: three tabs over three buttons return to Yes, and shift+tab from
    // the first button reaches the last. Keys that mean nothing to the box, such as f5 or x, leave
    // it waiting for the next.
    struct Case {
        USHORT style;
        const char* keys;
        int result;  // -1: the box stays up (the script runs out)
    } cases[] = {
        {MB_OK, "key enter", MBID_OK},
        {MB_OK, "key esc", MBID_OK},
        {MB_OK, "key space", MBID_OK},
        {MB_OKCANCEL, "key enter", MBID_OK},
        {MB_OKCANCEL, "key esc", MBID_CANCEL},
        {MB_OKCANCEL, "key c", MBID_CANCEL},
        {MB_OKCANCEL, "key tab\nkey enter", MBID_CANCEL},
        {MB_YESNO, "key y", MBID_YES},
        {MB_YESNO, "key N", MBID_NO},
        {MB_YESNO, "key enter", MBID_YES},
        {MB_YESNO, "key esc", -1},
        {MB_YESNO, "key c", -1},
        {MB_YESNO | MB_DEFBUTTON2, "key enter", MBID_NO},
        {MB_YESNOCANCEL, "key esc", MBID_CANCEL},
        {MB_YESNOCANCEL, "key n", MBID_NO},
        {MB_YESNOCANCEL, "key c", MBID_CANCEL},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, "key enter", MBID_CANCEL},
        {MB_YESNOCANCEL, "key tab\nkey tab\nkey tab\nkey enter", MBID_YES},
        {MB_YESNOCANCEL, "key shift+tab\nkey enter", MBID_CANCEL},
        {MB_RETRYCANCEL, "key r", MBID_RETRY},
        {MB_RETRYCANCEL, "key esc", MBID_CANCEL},
        {MB_ABORTRETRYIGNORE, "key a", MBID_ABORT},
        {MB_ABORTRETRYIGNORE, "key i", MBID_IGNORE},
        {MB_ABORTRETRYIGNORE, "key enter", MBID_ABORT},
        {MB_ABORTRETRYIGNORE, "key esc", -1},
        {MB_ENTER, "key enter", MBID_ENTER},
        {MB_ENTER, "key esc", -1},
        {MB_ENTERCANCEL, "key esc", MBID_CANCEL},
        {MB_ENTERCANCEL, "key enter", MBID_ENTER},
        {MB_YESNO, "key f5\nkey x\nkey up\nkey y", MBID_YES},
        {MB_OK | MB_ICONEXCLAMATION | MB_MOVEABLE, "key alt+f4", MBID_OK},
    };
    for (const auto& c : cases) {
        ScenarioRun run = Box(c.style, c.keys);
        SCOPED_TRACE(std::to_string(c.style) + " / " + c.keys);
        if (c.result < 0) {
            EXPECT_EQ(run.exitCode, 3) << run.out << run.err;  // still waiting when the script ended
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.err;
            EXPECT_EQ(ResultOf(run), c.result) << run.out;
        }
    }
}

TEST(MessageBox, OwnerIsTheClientsFrameDisabledMeanwhileAndActiveAfter) {
    // The added wait is longer than the timer's interval of 10, so the owner's state is noted
    // before Enter closes the box.
    ScenarioRun run = Box(0x4020, "wait 50\nkey enter");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("result=1 enabledMeanwhile=0 ownerActiveMeanwhile=0 enabledAfter=1 activeAfter=1"),
              std::string::npos)
        << run.out;
}

TEST(MessageBox, TraceLine) {
    ScenarioRun run = Box(0x4020, "key enter", "Not \"enough\" memory");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    int found = 0;
    for (const auto& line : run.trace)
        if (line.rfind("WinMessageBox(", 0) == 0) {
            ++found;
            // The owner's window handle follows these 30 characters and can differ from run to
            // run, so the rest of the line is searched for separately.
            EXPECT_EQ(line.substr(0, 30), "WinMessageBox(HWND_DESKTOP, hw");
            EXPECT_NE(line.find(", \"Not \\\"enough\\\" memory\", \"Varnek\", 0, 0x4020) = 1"),
                      std::string::npos)
                << line;
        }
    // Without this count the test would pass on a trace that has no such line.
    EXPECT_EQ(found, 1);
}

}  // namespace
}  // namespace dialog_test
