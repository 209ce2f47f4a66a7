// New files a crash left beside a file that is replaced by renaming: each
// writer names its new file `<name><before><pid><after>` after the file it
// replaces and its process, so one whose process is gone is a leftover.
#pragma once
#include <string>
#include <string_view>

namespace pm {

// Removes the regular files beside `path` named for it and a process that
// no longer runs (never this process's own).
void RemoveLeftovers(const std::string& path, std::string_view before, std::string_view after);

}  // namespace pm
