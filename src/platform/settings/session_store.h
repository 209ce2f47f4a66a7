// The session store: one file in PM_SESSION holding the live settings,
// changed only under an exclusive lock and replaced atomically.
#pragma once
#include <functional>
#include <string>
#include "settings/atomic_file.h"
#include "settings/live_state.h"

namespace pm::settings::session {

// The session's settings; a system start (from the profile) when there is
// no session yet.  False with `error` when the folder cannot be used.
bool Open(LiveState* live, FileStamp* stamp, std::string* error);

// Read-modify-write under the lock.  `before` receives what the store held
// (a system start's settings if it held nothing), `after` what it holds now.
bool Update(const std::function<void(LiveState&)>& change, LiveState* before, LiveState* after,
            FileStamp* stamp, std::string* error);

// The stamp of the session file: one stat.
FileStamp Stamp();
// Reads the session without locking (the file is only ever replaced
// whole).  False when there is none or it cannot be read.
bool Read(LiveState* live, FileStamp* stamp);

// Removes the session, so that the next start is a system start.
bool Remove(std::string* error);

}  // namespace pm::settings::session
