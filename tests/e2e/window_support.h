// What the main-window scenarios share: preference files to start from and
// readers for the trace lines the window leaves.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "support/program_desk.h"
#include "support/trace.h"

namespace e2e {

// A preference file section: the name and the Background colour it sets.
struct Section {
    std::string name;
    std::string background;  // "r g b"
};

inline std::string PreferenceFile(const std::vector<Section>& sections) {
    std::string text;
    for (auto& s : sections) text += "[" + s.name + "]\r\nBackground: " + s.background + "\r\n\r\n";
    return text;
}

// The section headers of a written file, in order.
inline std::vector<std::string> SectionNames(const std::string& file) {
    std::vector<std::string> names;
    for (std::size_t at = 0; (at = file.find('[', at)) != std::string::npos;) {
        if (at != 0 && file[at - 1] != '\n') {
            ++at;
            continue;
        }
        std::size_t end = file.find("]\r\n", at);
        if (end == std::string::npos) break;
        names.push_back(file.substr(at + 1, end - at - 1));
        at = end;
    }
    return names;
}

// The Preference menu as the window readied it: whether Restore, Delete,
// Undo Restore and Save were disabled, in the order the window set them.
struct MenuState {
    std::vector<int> ids;
    std::vector<bool> disabled;
};

// Each group of four MM_SETITEMATTR the window sent, in order.  The window
// readies the menu when its pull-down opens and before an accelerator acts.
inline std::vector<MenuState> MenuStates(const support::ProgramRun& run) {
    std::vector<MenuState> states;
    for (auto& line : run.trace) {
        std::size_t at = line.find(", MM_SETITEMATTR, ");
        if (line.rfind("WinSendMsg(", 0) != 0 || at == std::string::npos) continue;
        unsigned long mp1 = 0, mp2 = 0;
        if (std::sscanf(line.c_str() + at + 18, "%lu, %lu", &mp1, &mp2) != 2) continue;
        if (states.empty() || states.back().ids.size() == 4) states.emplace_back();
        states.back().ids.push_back(static_cast<int>(mp1 & 0xFFFF));
        states.back().disabled.push_back((mp2 >> 16) == 0x4000);
    }
    return states;
}

// The main frame: what WinCreateStdWindow returned.
inline std::string MainFrame(const support::ProgramRun& run) {
    auto created = support::StartingIn(run.trace, "WinCreateStdWindow(");
    return created.empty() ? "" : created[0].substr(created[0].rfind("= ") + 2);
}

// The titles the program gave its frame with WinSetWindowText, in order.
inline std::vector<std::string> Titles(const support::ProgramRun& run) {
    std::vector<std::string> titles;
    std::string prefix = "WinSetWindowText(" + MainFrame(run) + ", \"";
    for (auto& line : support::StartingIn(run.trace, prefix))
        titles.push_back(line.substr(prefix.size(), line.rfind('"') - prefix.size()));
    return titles;
}

// The message boxes shown, as their text.
inline std::vector<std::string> BoxTexts(const support::ProgramRun& run) {
    std::vector<std::string> texts;
    for (auto& line : support::StartingIn(run.trace, "WinMessageBox(")) {
        std::size_t open = line.find(", \"");
        std::size_t close = line.find("\", \"", open + 3);
        if (open != std::string::npos && close != std::string::npos)
            texts.push_back(line.substr(open + 3, close - open - 3));
    }
    return texts;
}

// Keys that open the Preference menu and choose the item by its mnemonic.
inline std::string Menu(char item) { return std::string("key alt+p\nkey ") + item + "\n"; }

}  // namespace e2e
