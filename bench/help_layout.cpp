// The help window's layout and painting, in this process on a headless desk
// with a help window open on the longest topic (513): wrapping its text
// against a pass that only measures every character once, and a full
// repaint of the window against filling its client area with one colour.
#include <stdlib.h>

#include <cstdlib>
#include <string>

#include "appstate.h"
#include "help.h"
#include "layout.h"
#include "paired.h"
#include "pm.h"
#include "process.h"

namespace {

const USHORT kLongestTopic = 513;
// Wrap and Measure share this count, as Repaint and FillClient share the next one, so each ratio
// compares one pass with one pass; changing it on one side only would skew the figure.
const int kWrapsPerRun = 2000;
const int kPaintsPerRun = 50;

// Puts session, profile and input script in the scratch folder, then opens the help window on the
// topic. Wrap and Measure read the topic text and character widths from appState and helpLayout,
// so this has to run before them.
void OpenDesk(const bench::Scratch& scratch) {
    std::string dir = scratch.dir.string();
    scratch.Write("script", "# no input\n");
    setenv("PM_DISPLAY", "headless", 1);
    setenv("USER_INI", (dir + "/os2.ini").c_str(), 1);
    setenv("PM_SESSION", dir.c_str(), 1);
    setenv("PM_SCRIPT", (dir + "/script").c_str(), 1);
    unsetenv("PM_TRACE");
    unsetenv("PM_FAIL");
    HAB anchor = WinInitialize(0);
    HMQ queue = WinCreateMsgQueue(anchor, 0);
    InstallHelp(anchor, queue);
    ShowHelp(kLongestTopic);
}

bool Wrap() {
    static HelpLine lines[HELP_LINE_LIMIT];
    SHORT count = 0;
    for (int i = 0; i < kWrapsPerRun; ++i)
        WrapHelpText(appState.topicText, appState.topicTextSize, helpLayout.wrapWidth, helpLayout.charWidths,
                     lines, &count);
    // Looks at the last wrap's count only; a topic that came out as one line or none fails the
    // run, and RunPairs then stops.
    return count > 1;
}

bool Measure() {
    LONG total = 0;
    for (int i = 0; i < kWrapsPerRun; ++i) {
        for (ULONG at = 0; at < appState.topicTextSize; ++at) {
            UCHAR byte = appState.topicText[at];
            // The width table starts at 0x20, so 'A' (0x41) reads entry 33; bytes outside 0x20 to
            // 0x7E, line ends among them, count as a space.
            total += (byte >= 0x20 && byte <= 0x7E) ? helpLayout.charWidths[byte - 0x20]
                                                    : helpLayout.charWidths[0];
        }
    }
    bench::Keep(static_cast<long long>(total));
    return total > 0;
}

bool Repaint() {
    for (int i = 0; i < kPaintsPerRun; ++i) {
        WinInvalidateRect(appState.helpClientWindow, NULL, FALSE);
        // Forces the paint now; without it the invalidations of the loop could merge into a single
        // repaint.
        WinUpdateWindow(appState.helpClientWindow);
    }
    return true;
}

bool FillClient() {
    RECTL rect;
    WinQueryWindowRect(appState.helpClientWindow, &rect);
    for (int i = 0; i < kPaintsPerRun; ++i) {
        HPS ps = WinGetPS(appState.helpClientWindow);
        WinFillRect(ps, &rect, CLR_WHITE);
        WinReleasePS(ps);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    int pairs = argc > 1 ? std::atoi(argv[1]) : 41;
    bench::Scratch scratch;
    OpenDesk(scratch);
    if (!appState.helpWindowOpen) {
        std::printf("help layout: FAILED: the help window did not open\n");
        return 2;
    }
    // Target 0 makes both ratios informational, so they do not affect the exit status.
    bench::ReportRatio("help, wrap topic 513 vs measuring it", bench::RunPairs(pairs, Wrap, Measure), "wrap",
                       "measure", 0);
    bench::ReportRatio("help, repaint vs one fill of the client", bench::RunPairs(pairs, Repaint, FillClient),
                       "repaint", "fill", 0);
    return 0;
}
