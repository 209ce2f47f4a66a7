// The live system settings of the desktop session, shared by every process
// through the session store, and the user profile they start from.
#pragma once
#include <functional>
#include <string>
#include <vector>
#include "pm_types.h"
#include "settings/profile_text.h"

namespace pm::settings {

// What changed in the session since the last Poll, made by other processes.
struct Changes {
    bool colours = false;
    std::vector<SHORT> values;  // system-value indices
    bool Any() const { return colours || !values.empty(); }
};

// Re-reads the session store if another process changed it.  Cheap when
// nothing changed (no system call where inotify tells of changes).
Changes Poll();

// Writes this process's changes since it last waited for input (to the
// session store and to the profile), each as one update.  Called where the
// process waits for input, when it ends, and by PmCommitSysSettings.
// False when the session store did not take its update (a write or the
// lock failed after the burst's first call had answered TRUE): then none
// of the burst's colours and values holds, and the next Poll reports them
// changed back.
bool CommitBurst();

// A descriptor that becomes readable when another process changes the
// session, for a wait to poll; -1 where there is none (then Poll must be
// called every so often).
int WatchFd();

// Called after this process changed colours or a value, so that the window
// system can tell its frames and repaint.
using Listener = void (*)(const Changes&);
void SetLocalChangeListener(Listener listener);

// Live values, as WinQuerySysColor and WinQuerySysValue report them.
LONG Colour(LONG index);  // -41 .. -10
LONG Value(SHORT index);  // 0, 1, 4, 5, 6, 9, 67 and the fixed metrics

// Ends the session: the next start is a system start (pmdesk reset).
bool Reset();

// Sets `count` colours from index `first` on (the range already checked),
// or one live value (an index of kLiveIndices), then calls the local
// listener.  The process sees the change at once; the session store takes
// it with the rest of the burst.  False, with nothing changed, when the
// store cannot take it.
bool SetColours(LONG first, ULONG count, const LONG* rgb);
bool SetValue(SHORT index, LONG value);

// False when the session could not be opened: its folder cannot be used,
// or the store or the profile it starts from could not be read.  It has
// been said on stderr; the settings shown are a system start's and every
// change fails.
bool SessionOpened();

// Every entry of the user profile, in file order (pmdesk profile).  False
// when it is there but could not be read (said on stderr).
bool ProfileEntries(std::vector<ProfileEntry>* entries);

}  // namespace pm::settings
