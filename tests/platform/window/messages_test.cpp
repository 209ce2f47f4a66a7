// Sending, posting, the default procedure and broadcasts.
#include "desk.h"
#include "trace/trace.h"
#include "window/internal.h"

namespace {

using desk::DeskTest;
using support::Follows;
using support::hasMp1;
using support::hasMp2;
using support::posted;
using support::Recorded;
using support::sent;

// The window is made without WS_VISIBLE, so painting adds no messages to the recording.
TEST_F(DeskTest, SentMessagesArriveAtOncePostedOnesThroughTheQueueInOrder) {
    HWND w = TopLevel(0, 0, 10, 10, 0);
    support::ClearRecorded();
    ASSERT_TRUE(WinPostMsg(w, WM_USER + 1, MPFROMLONG(1), MPFROMLONG(2)));
    ASSERT_TRUE(WinPostMsg(w, WM_USER + 2, MPVOID, MPVOID));
    // Sent last but handled first: a send calls the window procedure directly and does not wait
    // behind the two posted messages.
    WinSendMsg(w, WM_USER + 3, MPFROMLONG(3), MPVOID);
    // Only the sent one has arrived so far.
    EXPECT_TRUE(Follows(Recorded(), {{WM_USER + 3, sent | hasMp1 | hasMp2, 3, 0}}));
    support::Pump();
    EXPECT_TRUE(Follows(Recorded(), {{WM_USER + 3, sent | hasMp1 | hasMp2, 3, 0},
                                     {WM_USER + 1, posted | hasMp1 | hasMp2, 1, 2},
                                     {WM_USER + 2, posted | hasMp1 | hasMp2, 0, 0}}));
    // Counts the whole recording for w, so a message delivered twice or a stray one would show.
    EXPECT_EQ(Recorded().Of(w).size(), 3u);
}

TEST_F(DeskTest, SendReturnsTheProcedureResult) {
    support::React([](HWND, USHORT msg, MPARAM mp1, MPARAM) -> std::optional<MRESULT> {
        if (msg != WM_USER) return std::nullopt;
        return MRFROMLONG(LONGFROMMP(mp1) * 2);
    });
    HWND w = TopLevel(0, 0, 10, 10, 0);
    EXPECT_EQ(LONGFROMMR(WinSendMsg(w, WM_USER, MPFROMLONG(21), MPVOID)), 42u);
}

// The default answer to WM_CLOSE posts WM_QUIT instead of ending at once, so it queues behind the
// WM_USER posted earlier.
TEST_F(DeskTest, CloseThroughTheDefaultProcedureEndsTheLoop) {
    HWND w = TopLevel(0, 0, 10, 10, 0);
    WinPostMsg(w, WM_USER, MPVOID, MPVOID);
    WinSendMsg(w, WM_CLOSE, MPVOID, MPVOID);
    QMSG q;
    // What was queued before the close comes first, then WM_QUIT ends the loop.
    ASSERT_TRUE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, WM_USER);
    // WinGetMsg gives FALSE for WM_QUIT but still fills in q, which is why the message can be
    // checked afterwards.
    EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, WM_QUIT);
}

// WM_QUIT is posted first on purpose: the modal loop has to hand over WM_USER all the same and
// leave the quit pending, or the program's own loop would never see it.
TEST_F(DeskTest, ModalLoopLeavesQuitForTheProgramsLoop) {
    HWND w = TopLevel(0, 0, 10, 10, 0);
    WinPostMsg(0, WM_QUIT, MPVOID, MPVOID);
    WinPostMsg(w, WM_USER, MPVOID, MPVOID);
    QMSG q;
    ASSERT_TRUE(pm::win::ModalGetMsg(hab_, &q));
    EXPECT_EQ(q.msg, WM_USER);
    EXPECT_FALSE(WinGetMsg(hab_, &q, 0, 0, 0));
    EXPECT_EQ(q.msg, WM_QUIT);
}

TEST_F(DeskTest, CharGoesUpTheOwnerChainThenTheParent) {
    HWND top = TopLevel(0, 0, 100, 100);
    HWND owner = Child(top, 1, 0, 0, 10, 10);
    // No owner: the parent is next.
    HWND middle = WinCreateWindow(top, "Rec", "", WS_VISIBLE, 0, 0, 10, 10, 0, HWND_TOP, 2, nullptr, nullptr);
    // Parent and owner differ here, which tells the two routes apart: the key goes to owner, and
    // middle, the parent, never gets it.
    HWND leaf =
        WinCreateWindow(middle, "Rec", "", WS_VISIBLE, 0, 0, 5, 5, owner, HWND_TOP, 3, nullptr, nullptr);
    support::ClearRecorded();
    WinSendMsg(leaf, WM_CHAR, MPFROMSHORT(KC_CHAR), MPFROMCHAR('a'));
    std::vector<HWND> chain;
    for (const support::Seen& s : Recorded()) {
        if (s.msg == WM_CHAR) chain.push_back(s.hwnd);
    }
    // leaf -> its owner -> owner's owner (top) -> desktop: stops.
    EXPECT_EQ(chain, (std::vector<HWND>{leaf, owner, top}));
    (void)middle;
}

// The key goes from client to top by the default procedure, and top's reaction sends it back to
// client. There it has to stop: client sees it twice and top once. Going up again would recurse
// without end.
TEST_F(DeskTest, CharHandedBackDownDoesNotLoop) {
    HWND top = TopLevel(0, 0, 100, 100);
    HWND client = Child(top, FID_CLIENT, 0, 0, 10, 10);
    // The top-level passes keys it does not use to its client, as a frame does.
    support::React([top, client](HWND hwnd, USHORT msg, MPARAM mp1, MPARAM mp2) -> std::optional<MRESULT> {
        if (hwnd != top || msg != WM_CHAR) return std::nullopt;
        return WinSendMsg(client, WM_CHAR, mp1, mp2);
    });
    support::ClearRecorded();
    EXPECT_EQ(WinSendMsg(client, WM_CHAR, MPFROMSHORT(KC_CHAR), MPFROMCHAR('a')), nullptr);
    EXPECT_EQ(Recorded().Of(client).Names(), "WM_CHAR WM_CHAR");
    EXPECT_EQ(Recorded().Of(top).Names(), "WM_CHAR");
}

// Stores the hook's arguments as if they were a WM_HELP for window 0: the mode in mp1, the topic
// in the low word of mp2 and the subtopic in the high word. TRUE tells the caller that the help
// was given.
BOOL EXPENTRY RecordingHook(HAB, SHORT mode, SHORT topic, SHORT subtopic, PRECTL) {
    support::Record(support::Seen{0, WM_HELP, static_cast<ULONG>(mode), MAKEULONG(topic, subtopic), false});
    return TRUE;
}

TEST_F(DeskTest, HelpThroughTheDefaultProcedureCallsTheHookWithParentAndOwnIds) {
    HWND top = TopLevel(0, 0, 100, 100);
    // TopLevel makes windows with id 0, so a distinct id is set to prove that the topic is the
    // parent's.
    WinSetWindowUShort(top, QWS_ID, 77);
    HWND client = Child(top, FID_CLIENT, 0, 0, 10, 10);
    ASSERT_TRUE(WinSetHook(hab_, hmq_, HK_HELP, reinterpret_cast<PFN>(RecordingHook), 0));
    support::ClearRecorded();
    EXPECT_EQ(SHORT1FROMMR(WinSendMsg(client, WM_HELP, MPVOID, MPVOID)), TRUE);
    // The first record is the WM_HELP reaching client, the second is the one the hook wrote.
    ASSERT_EQ(Recorded().size(), 2u);
    // The mode is a SHORT widened to ULONG, so the expected value takes the same casts to get the
    // same sign extension.
    EXPECT_EQ(Recorded()[1].mp1, static_cast<ULONG>(static_cast<SHORT>(HLPM_WINDOW)));
    EXPECT_EQ(Recorded()[1].mp2, MAKEULONG(77, FID_CLIENT));
    ASSERT_TRUE(WinReleaseHook(hab_, hmq_, HK_HELP, reinterpret_cast<PFN>(RecordingHook), 0));
    // With the hook released nobody gives help, and the call has to say so.
    EXPECT_FALSE(pm::win::CallHelpHook(HLPM_WINDOW, 0, 0));
}

TEST_F(DeskTest, FrameOnlyBroadcastReachesTheDesktopsFramesAndIsTraced) {
    HWND frame =
        WinCreateWindow(HWND_DESKTOP, WC_FRAME, "", 0, 0, 0, 50, 50, 0, HWND_TOP, 0, nullptr, nullptr);
    ASSERT_NE(frame, 0u);
    // A frame is not of class "Rec" and records nothing by itself, so this procedure notes the
    // broadcast. The lambda captures nothing, as it must to serve as a plain function pointer.
    WinSubclassWindow(frame, [](HWND h, USHORT m, MPARAM a, MPARAM b) -> MRESULT {
        if (m == WM_SYSVALUECHANGED) support::Record({h, m, LONGFROMMP(a), LONGFROMMP(b), false});
        return WinDefWindowProc(h, m, a, b);
    });
    // A top-level window that is no frame, for BMSG_FRAMEONLY to pass over.
    HWND other = TopLevel(0, 0, 10, 10, 0);
    support::ClearRecorded();
    std::size_t mark = support::Trace().Mark();
    ASSERT_TRUE(WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, MPFROMSHORT(4), MPFROMSHORT(4),
                                BMSG_SEND | BMSG_FRAMEONLY));
    EXPECT_TRUE(Follows(Recorded(), {{WM_SYSVALUECHANGED, sent | hasMp1 | hasMp2, 4, 4}}));
    EXPECT_EQ(Recorded().Of(frame).size(), 1u);
    EXPECT_TRUE(Recorded().Of(other).empty());
    // The whole list is compared: the broadcast gives one line, and its delivery to the frame adds
    // none.
    EXPECT_EQ(support::Trace().Since(mark),
              std::vector<std::string>{"WinBroadcastMsg(HWND_DESKTOP, WM_SYSVALUECHANGED, 4, 4, "
                                       "BMSG_SEND|BMSG_FRAMEONLY)"});
}

// One message sent to a window and the trace line it should give; % stands for the window's
// handle.
struct TraceCase {
    USHORT msg;
    ULONG mp1, mp2;
    const char* line;  // nullptr: not traced
};

class MessageTrace : public DeskTest, public ::testing::WithParamInterface<TraceCase> {};

TEST_P(MessageTrace, ControlAndUserMessagesAreTracedByName) {
    HWND w = TopLevel(0, 0, 10, 10, 0);
    std::size_t mark = support::Trace().Mark();
    const TraceCase& c = GetParam();
    WinSendMsg(w, c.msg, MPFROMLONG(c.mp1), MPFROMLONG(c.mp2));
    std::vector<std::string> lines = support::Trace().Since(mark);
    if (!c.line) {
        EXPECT_TRUE(lines.empty());
        return;
    }
    std::string expected = c.line;
    // The handle is known only once the window exists, so it is put in here, written as the trace
    // writes it.
    expected.replace(expected.find("%"), 1, pm::trace::Hwnd(w));
    EXPECT_EQ(lines, std::vector<std::string>{expected});
}

// The parameters print by message: LM_INSERTITEM shows an empty mp2 as NULL since it expects text,
// SBM_SETPOS shows 0. WM_USER has a name, but WM_USER + 5 is printed as the number 4101. WM_PAINT
// and WM_CHAR leave no line.
INSTANTIATE_TEST_SUITE_P(Table, MessageTrace,
                         ::testing::Values(TraceCase{SBM_SETPOS, 5, 0, "WinSendMsg(%, SBM_SETPOS, 5, 0)"},
                                           TraceCase{LM_INSERTITEM, 0xFFFFFFFF, 0,
                                                     "WinSendMsg(%, LM_INSERTITEM, 4294967295, NULL)"},
                                           TraceCase{WM_USER, 8, 0, "WinSendMsg(%, WM_USER, 8, 0)"},
                                           TraceCase{WM_USER + 5, 1, 2, "WinSendMsg(%, 4101, 1, 2)"},
                                           TraceCase{WM_PAINT, 0, 0, nullptr},
                                           TraceCase{WM_CHAR, 1, 2, nullptr}));

}  // namespace
