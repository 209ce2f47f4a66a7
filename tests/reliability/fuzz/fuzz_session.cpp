// Any bytes as the session store: parsing never crashes, and what it takes
// is written back as a text that parses to the same settings.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "settings/live_state.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    pm::settings::LiveState live, again;
    std::string error;
    if (!pm::settings::ParseLive(text, &live, &error)) return 0;
    if (!pm::settings::ParseLive(pm::settings::FormatLive(live), &again, &error) || !(again == live))
        std::abort();
    return 0;
}
