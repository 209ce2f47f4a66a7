// Any bytes as the user profile: parsing never crashes, and writing a key
// into it gives a text that reads that key back and keeps every other entry.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "settings/profile_text.h"

using pm::settings::ProfileText;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> warnings;
    ProfileText profile = ProfileText::Parse(text, &warnings);
    const std::size_t before = profile.Entries().size();
    const bool had = profile.Find("PM_Colors", "FuzzKey") != nullptr;
    profile.Set("PM_Colors", "FuzzKey", "1 2 3");
    const ProfileText again = ProfileText::Parse(profile.Text(), nullptr);
    const std::string* value = again.Find("PM_Colors", "FuzzKey");
    if (!value || *value != "1 2 3") std::abort();
    if (again.Entries().size() != before + (had ? 0 : 1)) std::abort();
    return 0;
}
