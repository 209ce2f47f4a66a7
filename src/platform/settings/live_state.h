// The live settings of a desktop session as one value, its text form in
// the session file, and how it is made at a system start.
#pragma once
#include <array>
#include <string>
#include <string_view>
#include "settings/settings.h"
#include "settings/system_keys.h"

namespace pm::settings {

struct LiveState {
    std::array<LONG, kColourCount> colours{};  // index + 41
    std::array<LONG, kLiveCount> values{};     // as kLiveIndices
    // Bumped by every successful set, so that setting the same value again
    // still reaches the other processes as a change.
    ULONG colourSerial = 0;
    std::array<ULONG, kLiveCount> valueSerials{};
    bool operator==(const LiveState&) const = default;
};

// The settings at a system start: the user profile, then the defaults.
// Profile values that cannot be used are warned about on stderr.  False
// with `error` when the profile is there but could not be read: a system
// start made without it would lose the permanent settings.
bool SystemStart(LiveState* live, std::string* error);

std::string FormatLive(const LiveState& live);
// False with `error` naming the first bad line.
bool ParseLive(std::string_view text, LiveState* live, std::string* error);

// Adds to `changes` what differs from `before` to `after`.
void AddChanges(const LiveState& before, const LiveState& after, Changes* changes);

}  // namespace pm::settings
