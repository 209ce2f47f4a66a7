// What the main-window scenarios share: preference files to start from and
// readers for the trace lines the window leaves.
#pragma once
#include <cstdio>
#include <string>
#include <vector>

#include "harness.h"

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

// One opening of the Preference menu: whether Restore, Delete, Undo Restore
// and Save were disabled, in the order the window set them.
struct MenuState {
    std::vector<int> ids;
    std::vector<bool> disabled;
};

// Every MM_SETITEMATTR the window sent, grouped by opening (four a time).
inline std::vector<MenuState> MenuOpenings(const Run& run) {
    std::vector<MenuState> openings;
    for (auto& line : Calls(run, "WinSendMsg(")) {
        std::size_t at = line.find(", MM_SETITEMATTR, ");
        if (at == std::string::npos) continue;
        unsigned long mp1 = 0, mp2 = 0;
        if (std::sscanf(line.c_str() + at + 18, "%lu, %lu", &mp1, &mp2) != 2) continue;
        if (openings.empty() || openings.back().ids.size() == 4) openings.emplace_back();
        openings.back().ids.push_back(static_cast<int>(mp1 & 0xFFFF));
        openings.back().disabled.push_back((mp2 >> 16) == 0x4000);
    }
    return openings;
}

// The texts the program gave its frame with WinSetWindowText, in order.
inline std::vector<std::string> Titles(const Run& run) {
    std::vector<std::string> titles;
    for (auto& line : Calls(run, "WinSetWindowText(")) {
        std::size_t open = line.find(", \"");
        if (open == std::string::npos || line.find("Varnek", open) != open + 3) continue;
        titles.push_back(line.substr(open + 3, line.rfind('"') - open - 3));
    }
    return titles;
}

// The message boxes shown, as their text.
inline std::vector<std::string> BoxTexts(const Run& run) {
    std::vector<std::string> texts;
    for (auto& line : Calls(run, "WinMessageBox(")) {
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
