// Segments: blocks of up to 64 KB, each reserving the whole 64 KB so that
// it grows in place, keeping its address and contents.
#pragma once
#include <cstddef>
#include "pm_types.h"

namespace pm::kernel {

constexpr std::size_t kSegmentLimit = 65536;

// A new segment of `bytes` bytes (0..65536; zero-filled).  0 when no
// selector is left.
SEL NewSegment(std::size_t bytes);

}  // namespace pm::kernel
