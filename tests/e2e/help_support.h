// What the help scenarios share: the help frames a run created and the keys
// that reach each menu item.
#pragma once
#include <string>
#include <vector>

#include "support/program_desk.h"
#include "support/trace.h"

namespace e2e {

// The help frames, in the order they were created.
inline std::vector<std::string> HelpFrames(const support::ProgramRun& run) {
    std::vector<std::string> frames;
    for (auto& line : support::StartingIn(
             run.trace, "WinCreateStdWindow(HWND_DESKTOP, 0x00000000, 0x006B, \"HelpText\", \"Varnek Help\""))
        frames.push_back(line.substr(line.rfind("= ") + 2));
    return frames;
}

// The topics loaded, in order.
inline std::vector<int> TopicsLoaded(const support::ProgramRun& run) {
    std::vector<int> topics;
    const std::string prefix = "DosGetResource(0, 1024, ";
    for (auto& line : support::StartingIn(run.trace, prefix))
        topics.push_back(std::stoi(line.substr(prefix.size())));
    return topics;
}

// Where the help frames were shown: "x, y, cx, cy, flags".
inline std::vector<std::string> HelpPlacements(const support::ProgramRun& run) {
    std::vector<std::string> placed;
    for (auto& frame : HelpFrames(run))
        for (auto& line : support::StartingIn(run.trace, "WinSetWindowPos(" + frame + ", HWND_TOP, ")) {
            std::string rest = line.substr(line.find("HWND_TOP, ") + 10);
            placed.push_back(rest.substr(0, rest.rfind(") = ")));
        }
    return placed;
}

// A click on the main window's title bar makes it the active window again.
inline const char* ActivateMain() { return "click 150 380\n"; }

}  // namespace e2e
