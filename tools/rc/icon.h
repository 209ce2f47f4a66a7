// The icon as a picture in text: one line per row, top row first, one
// character per pixel: '.' transparent, '#' black, 'o' white, '!' inverts
// the screen.  Compiled into the RT_POINTER layout, hotspot at the centre.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "token.h"

namespace rc {

std::vector<std::uint8_t> CompileIcon(const std::string& picture, const std::string& file);

}  // namespace rc
