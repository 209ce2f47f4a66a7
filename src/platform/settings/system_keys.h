// The desktop's own table of its settings: the profile keys the system
// starts from, their built-in defaults, and the fixed metrics.
#pragma once
#include <array>
#include <optional>
#include <string_view>
#include "pm_types.h"

namespace pm::settings {

constexpr LONG kFirstColour = -41;  // SYSCLR_BUTTONLIGHT
constexpr LONG kLastColour = -10;   // SYSCLR_HELPHILITE
constexpr int kColourCount = 32;

struct ColourKey {
    std::string_view key;  // under "PM_Colors"
    LONG defaultRgb;
};
// Indexed by colour index + 41.
extern const std::array<ColourKey, kColourCount> kColourKeys;

// The system values that a program may set and the session shares.
constexpr int kLiveCount = 7;
extern const std::array<SHORT, kLiveCount> kLiveIndices;  // 0, 1, 4, 5, 6, 9, 67
extern const std::array<LONG, kLiveCount> kLiveDefaults;

struct ValueKey {
    std::string_view key;  // under "PM_ControlPanel"
    SHORT index;
    SHORT alsoIndex;       // BorderWidth sets both sizing borders; -1 otherwise
};
extern const std::array<ValueKey, 6> kValueKeys;

constexpr std::string_view kColoursApp = "PM_Colors";
constexpr std::string_view kControlPanelApp = "PM_ControlPanel";

// Position of a live index in kLiveIndices, or -1.
int LiveSlot(SHORT index);
// A metric that never changes (screen size comes from the configuration).
std::optional<LONG> FixedMetric(SHORT index);

}  // namespace pm::settings
