// One preference-file section exactly as Varnek writes it, for the tools
// that hand preferences over as text (pmdesk show --ini, import --ini).
#pragma once
#include <array>
#include <string>
#include <string_view>

#include "pm_types.h"

namespace pm::settings {

// What the preference file's reader keeps of a header unchanged: 1 to 99
// bytes, no "]" or control byte, no blank at either end.
bool PreferenceNameOk(std::string_view name);

// "[name]", the 38 key lines in the key table's order, an empty line; CR LF.
std::string PreferenceSection(std::string_view name, const std::array<LONG, 32>& colours,
                              const std::array<LONG, 6>& values);

}  // namespace pm::settings
