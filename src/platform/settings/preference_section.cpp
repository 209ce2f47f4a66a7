/*
 * Builds the text of one preference-file section from colours and values, and tests whether a name
 * can stand in its header.
 */
#include "settings/preference_section.h"

#include "settings/system_keys.h"

namespace pm::settings {

bool PreferenceNameOk(std::string_view name) {
    if (name.empty() || name.size() > 99 || name.front() == ' ' || name.back() == ' ') return false;
    // Taken as unsigned, bytes from 0x80 up pass; as negative chars they would fall below 0x20.
    for (unsigned char c : name)
        if (c < 0x20 || c == 0x7F || c == ']') return false;
    return true;
}

std::string PreferenceSection(std::string_view name, const std::array<LONG, 32>& colours,
                              const std::array<LONG, 6>& values) {
    std::string text = "[" + std::string(name) + "]\r\n";
    for (int slot = 0; slot < kColourCount; ++slot) {
        // Red is the high byte: 0xFF8000 is written as "255 128 0".
        const auto rgb = static_cast<ULONG>(colours[slot]);
        text += std::string(kColourKeys[slot].key) + ": " + std::to_string(rgb >> 16 & 0xFF) + " " +
                std::to_string(rgb >> 8 & 0xFF) + " " + std::to_string(rgb & 0xFF) + "\r\n";
    }
    // `values` must be in kValueKeys order, as the slots are matched by position alone.
    for (std::size_t v = 0; v < kValueKeys.size(); ++v)
        text += std::string(kValueKeys[v].key) + ": " + std::to_string(values[v]) + "\r\n";
    return text + "\r\n";
}

}  // namespace pm::settings
