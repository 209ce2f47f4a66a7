// Copying a text out to a caller's buffer of `size` chars (size > 0): cut
// to fit and always terminated.
#pragma once
#include <algorithm>
#include <cstddef>
#include <string_view>

namespace pm {

// The number of chars copied, the terminator not counted.
inline std::size_t CopyTerminated(std::string_view text, char* buffer, std::size_t size) {
    const std::size_t n = std::min(text.size(), size - 1);
    std::copy_n(text.data(), n, buffer);
    buffer[n] = '\0';
    return n;
}

}  // namespace pm
