// The desktop ending the program: a caught signal or a raised end request
// ends the message loop and every modal loop where the program waits for
// input, and PmQueryEndRequest says why.  Each case runs in a child
// process, since an end request cannot be taken back.
#include <signal.h>

#include <cstdio>
#include <cstdlib>

#include "desk.h"
#include "ending/ending.h"
#include "pm.h"

namespace {

class Ending : public desk::DeskTest {};

// Prints what the loop and the request gave, then exits with the code asked for.
[[noreturn]] void ReportAndExit(HAB hab, bool loopEnded) {
    ENDREQUEST end{};
    const BOOL asked = PmQueryEndRequest(hab, &end);
    std::fprintf(stderr, "loop ended %d, request %d: %s\n", loopEnded, asked, end.szReason);
    std::exit(asked ? static_cast<int>(end.lExitCode) : 0);
}

TEST_F(Ending, SignalsEndTheMessageLoopWithTheirExitCode) {
    const struct {
        int number;
        const char* reason;
    } cases[] = {{SIGINT, "ended by SIGINT"}, {SIGTERM, "ended by SIGTERM"}, {SIGHUP, "ended by SIGHUP"}};
    for (const auto& c : cases) {
        EXPECT_EXIT(
            {
                HWND w = TopLevel(0, 0, 50, 50);
                WinPostMsg(w, WM_USER, MPVOID, MPVOID);
                raise(c.number);
                QMSG q;
                // The posted message is still handed over; the end comes
                // where the program would wait.
                const bool first = WinGetMsg(hab_, &q, 0, 0, 0) && q.msg == WM_USER;
                while (WinGetMsg(hab_, &q, 0, 0, 0)) WinDispatchMsg(hab_, &q);
                ReportAndExit(hab_, first && q.msg == WM_QUIT);
            },
            testing::ExitedWithCode(128 + c.number), std::string("loop ended 1, request 1: ") + c.reason);
    }
}

TEST_F(Ending, ModalLoopsEndAsFailedAndTheProgramsQuitIsNoRequest) {
    EXPECT_EXIT(
        {
            HWND owner = TopLevel(0, 0, 50, 50);
            raise(SIGTERM);
            const USHORT box = WinMessageBox(HWND_DESKTOP, owner, "text", "title", 0, MB_OK);
            std::fprintf(stderr, "box %u ", box);
            ReportAndExit(hab_, true);
        },
        testing::ExitedWithCode(143), "box 65535 loop ended 1, request 1: ended by SIGTERM");
    EXPECT_EXIT(
        {
            WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
            QMSG q;
            ReportAndExit(hab_, !WinGetMsg(hab_, &q, 0, 0, 0));
        },
        testing::ExitedWithCode(0), "loop ended 1, request 0");
}

TEST_F(Ending, ARaisedEndWinsOverALaterSignal) {
    EXPECT_EXIT(
        {
            pm::ending::Raise(1, "the display :7 was lost");
            raise(SIGTERM);
            QMSG q;
            ReportAndExit(hab_, !WinGetMsg(hab_, &q, 0, 0, 0));
        },
        testing::ExitedWithCode(1), "loop ended 1, request 1: the display :7 was lost");
}

TEST_F(Ending, ASecondSignalEndsTheProcessAtOnce) {
    EXPECT_EXIT(
        {
            raise(SIGINT);
            raise(SIGINT);
            std::exit(0);
        },
        testing::KilledBySignal(SIGINT), "");
}

}  // namespace
