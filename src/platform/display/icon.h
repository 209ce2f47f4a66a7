// A PM pointer resource (the program's icon) in the form a window manager
// takes an icon: 32-bit ARGB rows from the top down.
#pragma once
#include <cstddef>
#include "backend.h"

namespace pm::display {

// The AND and XOR masks of the resource as colours: opaque black or white
// where the AND mask is clear, transparent where it is set, and black where
// the screen would be inverted.  An empty icon for a damaged resource.
Icon IconFromPointer(const unsigned char* resource, std::size_t size);

}  // namespace pm::display
