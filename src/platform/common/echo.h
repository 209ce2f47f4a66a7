// Bytes from outside (an argument, a line of a file, a path from the
// environment) made safe to echo in a message: control bytes cannot reach
// the terminal, and a long text cannot flood it.  A pure byte step: bytes
// from 0x80 up pass unchanged, for the charset conversion that may follow.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace pm {

// Most bytes of a text a message shows; the rest is cut to "...".
inline constexpr std::size_t kEchoLimit = 200;

// `text` with each byte below 0x20 and 0x7F written as \xNN (upper-case
// hex), cut after `limit` bytes of `text` with "..." added.
std::string Echo(std::string_view text, std::size_t limit = kEchoLimit);

}  // namespace pm
