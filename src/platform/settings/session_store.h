// The session store: one file in PM_SESSION holding the live settings,
// changed only under an exclusive lock and replaced atomically.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "settings/atomic_file.h"
#include "settings/live_state.h"

namespace pm::settings::session {

// One change of a burst, replayed over what the store holds when the burst
// is committed.
using Change = std::function<void(LiveState&)>;

// The session's settings; a system start (from the profile) when there is
// no session yet or it is damaged.  False with `error` when the folder
// cannot be used, or the store or the profile cannot be read (then the
// store is left as it is).
bool Open(LiveState* live, FileStamp* stamp, std::string* error);

// Readies the store to take a burst of changes: the new file is made and
// its room reserved.  False with `error` when the store cannot take one.
bool BeginBurst(StagedFile* staged, std::string* error);

// Under the lock, replays `changes` over what the store holds now and
// replaces it.  `before` receives what it held (a system start's settings
// if it held nothing), `after` what it holds now.
bool CommitBurst(StagedFile* staged, const std::vector<Change>& changes, LiveState* before, LiveState* after,
                 FileStamp* stamp, std::string* error);

// The stamp of the session file: one stat.
FileStamp Stamp();
enum class Stored {
    Read,        // `live` holds the store
    None,        // there is none, or it is damaged: a system start makes it again
    Unreadable,  // it could not be read (EMFILE, EIO, EACCES...): `error` says why
};
// Reads the session without locking (the file is only ever replaced
// whole).  A damaged, oversized or special file (a folder, a FIFO) is
// reported on stderr as damaged and counts as none.
Stored Read(LiveState* live, FileStamp* stamp, std::string* error);

// Removes the session, so that the next start is a system start.
bool Remove(std::string* error);

// An inotify descriptor that becomes readable when the session file is
// replaced or removed; -1 where inotify is not to be had.  The first call
// begins the watch.
int WatchFd();
// Takes what the watch has to say: true when the session file may have
// changed since the last call (always true without a watch, also before
// WatchFd began it).
bool TakeWatchEvents();

}  // namespace pm::settings::session
