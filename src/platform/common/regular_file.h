// Reading the files the stand-in is given (session store, profile, input
// script): only a regular file of a sane size.  Opening never blocks, so a
// FIFO of that name cannot hang the desktop, and a link to a device cannot
// make it read for ever.
#pragma once
#include <cstddef>
#include <string>

namespace pm {

enum class ReadOutcome {
    Read,     // `bytes` holds the whole file
    Missing,  // no such file
    Refused,  // not a regular file, or longer than the limit
    Failed,   // it could not be opened or read
};

// `why` receives, for everything but Read, the reason alone ("No such file
// or directory", "a FIFO, not a regular file", "longer than 1048576 bytes").
ReadOutcome ReadRegularFile(const std::string& path, std::size_t limit, std::string* bytes, std::string* why);

}  // namespace pm
