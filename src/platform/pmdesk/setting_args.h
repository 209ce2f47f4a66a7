// Reading `pmdesk set`'s KEY VALUE pairs into changes, checked whole
// before anything is changed.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "pm_types.h"

namespace pmdesk {

struct Change {
    bool colour = false;       // a system colour, else a system value
    LONG index = 0;            // SYSCLR_ or SV_ index
    LONG value = 0;            // 0x00RRGGBB or the value
    bool bothBorders = false;  // BorderWidth (SV 4): the height follows the width
};

struct ParsedChanges {
    std::vector<Change> changes;
    std::string error;  // one line naming what was wrong and what is accepted
};

// Arguments may also carry several words each ("255 0 0"): blanks split them.
ParsedChanges ParseChanges(const std::vector<std::string>& args);

// Checked changes applied as one update: kDone, or kFailed with the failed
// call on stderr.
int ApplyChanges(const std::vector<Change>& changes);

}  // namespace pmdesk
