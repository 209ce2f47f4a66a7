// Running build/pmdesk on a program desk, and what a run left in a folder.
#pragma once
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/program_desk.h"

namespace pmdesk_runs {

inline support::ProgramRun Pmdesk(support::ProgramDesk& desk, std::vector<std::string> args) {
    args.insert(args.begin(), std::string(VARNEK_BIN_DIR) + "/pmdesk");
    return desk.Exec(args);
}

// The names in a folder, sorted.
inline std::vector<std::string> Names(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace pmdesk_runs
