// The process's view of the user profile file (USER_INI): re-read when the
// file changes, written under a lock by read-modify-write.  The writes a
// process makes between two waits for input are one update of the file.
// When the file cannot be written, writes are kept in this process and
// said so once.
#pragma once
#include <optional>
#include <string>
#include <vector>
#include "settings/profile_text.h"

namespace pm::settings::profile {

std::optional<std::string> Query(const std::string& app, const std::string& key);
std::vector<ProfileEntry> Entries();
// False with `error` when the file is there but could not be read (its
// mode, EMFILE, EIO...): what Query and Entries answer is then not the
// profile, and nothing may be made from it.  Said on stderr once.
bool Readable(std::string* error);

// Stores `value` under app and key; no key removes the application, no
// value removes the key.  The process sees the change at once; the file
// takes it with the rest of the burst.  False when the file cannot take it
// (the change is then held in memory for this process).
bool Write(const std::string& app, const std::optional<std::string>& key,
           const std::optional<std::string>& value);

// Writes the burst to the file as one update.  False when the file did
// not take it (the burst is then kept in this process).
bool CommitBurst();

}  // namespace pm::settings::profile
