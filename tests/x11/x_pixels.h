// What an X window shows, read back from the server as the user sees it.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "x_session.h"

namespace xtest {

struct Pixels {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgb;  // 0xRRGGBB, rows top down
    std::uint32_t At(int x, int y) const { return rgb[static_cast<std::size_t>(y) * width + x]; }
    long Count(std::uint32_t colour) const;  // pixels of exactly that colour
};

// The window `window` (an id as xdotool writes it) as it stands on the
// screen now; nullopt when it is not viewable or not wholly on the screen.
std::optional<Pixels> Grab(const XServer& server, const std::string& window);

}  // namespace xtest
