// The process's view of the user profile file (USER_INI): re-read when the
// file changes, written under a lock by read-modify-write.  When the file
// cannot be written, writes are kept in this process and said so once.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "settings/profile_text.h"

namespace pm::settings::profile {

std::optional<std::string> Query(const std::string& app, const std::string& key);
std::vector<ProfileEntry> Entries();

// Stores `value` under app and key; no key removes the application, no
// value removes the key.  False when the file could not be written (the
// change is then held in memory for this process).
bool Write(const std::string& app, const std::optional<std::string>& key,
           const std::optional<std::string>& value);

}  // namespace pm::settings::profile
