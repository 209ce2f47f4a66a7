// A control message that no control answers is traced once for each class
// and message, and still answers 0.
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include "harness.h"

namespace dialog_test {
namespace {}  // namespace

// The program that RunScenario("unanswered", ...) runs in the test below; its printed line comes
// back as run.out and its calls as run.trace. The order of the sends fixes the order of the trace
// lines expected there.
CHILD_MAIN(unanswered) {
    support::TheDesk().Hab();
    HWND owner = MakeOwner();
    HWND list = WinCreateWindow(owner, WC_LISTBOX, "", WS_VISIBLE, 0, 0, 100, 60, owner, HWND_TOP, 1, nullptr,
                                nullptr);
    HWND button = WinCreateWindow(owner, WC_BUTTON, "OK", WS_VISIBLE, 0, 70, 40, 20, owner, HWND_TOP, 2,
                                  nullptr, nullptr);
    // A second window of the button's class: its EM_CUT must add no trace line, which shows that
    // lines are counted by class and not by window.
    HWND other = WinCreateWindow(owner, WC_BUTTON, "No", WS_VISIBLE, 50, 70, 40, 20, owner, HWND_TOP, 3,
                                 nullptr, nullptr);
    // Each answer is shifted four bits further than the one before, so a nonzero hex digit points
    // to the send it came from: answers=100 would mean the second EM_CUT to the list answered 1.
    ULONG answers = 0;
    answers |= LONGFROMMR(WinSendMsg(list, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("one")));
    answers |= LONGFROMMR(WinSendMsg(list, EM_CUT, MPVOID, MPVOID)) << 4;
    answers |= LONGFROMMR(WinSendMsg(list, EM_CUT, MPVOID, MPVOID)) << 8;
    answers |= LONGFROMMR(WinSendMsg(button, EM_CUT, MPVOID, MPVOID)) << 12;
    answers |= LONGFROMMR(WinSendMsg(other, EM_CUT, MPVOID, MPVOID)) << 16;
    answers |= LONGFROMMR(WinSendMsg(button, LM_INSERTITEM, MPFROMSHORT(LIT_END), MPFROMP("x"))) << 20;
    std::printf("answers=%X\n", answers);
    return 0;
}

namespace {

TEST(UnansweredMessages, TracedOnceForEachClassAndMessage) {
    ScenarioRun run = RunScenario("unanswered", "");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "answers=0\n");  // LM_INSERTITEM answers position 0, the rest 0
    std::vector<std::string> unanswered;
    // Keeps the text from the first comma on, so the first argument is not compared.
    for (const std::string& line : run.trace)
        if (line.rfind("Unanswered(", 0) == 0) unanswered.push_back(line.substr(line.find(',')));
    // Six sends leave three lines: the list answers its insert, and the second EM_CUT to each
    // class is a repeat.
    EXPECT_EQ(unanswered, (std::vector<std::string>{", \"#7\", EM_CUT)", ", \"#3\", EM_CUT)",
                                                    ", \"#3\", LM_INSERTITEM)"}));
    // Each line comes before the call the program made.
    auto first = std::find_if(run.trace.begin(), run.trace.end(),
                              [](const std::string& l) { return l.rfind("Unanswered(", 0) == 0; });
    ASSERT_NE(first + 1, run.trace.end());
    // The first unanswered send is EM_CUT to the list, so the call traced right after it must be
    // that very WinSendMsg.
    EXPECT_EQ((first + 1)->rfind("WinSendMsg(", 0), 0u);
    EXPECT_NE((first + 1)->find("EM_CUT"), std::string::npos);
}

}  // namespace
}  // namespace dialog_test
