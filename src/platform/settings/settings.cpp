#include "settings/settings.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <utility>

#include "common/echo.h"
#include "config/config.h"
#include "settings/session_store.h"
#include "settings/store_failure.h"
#include "settings/user_profile.h"

namespace pm::settings {
namespace {

struct State {
    std::mutex mutex;
    bool loaded = false;
    bool inMemory = false;  // the session folder could not be used at the start
    bool unopened = false;  // nor could the session be opened: every change fails
    LiveState live;         // as this process sees it: the store and its own burst
    LiveState stored;       // what the store held when last read or written
    FileStamp stamp;        // of the session file `stored` was read from or written as
    Changes pending;        // others' changes not yet handed out by Poll
    // The watch begins with the first wait that blocks on it (WatchFd),
    // not with the load: a process that never waits so (a command-line
    // restore, a scripted run) makes none, and the teardown of an inotify
    // instance at exit waits for the kernel's grace period, many
    // milliseconds on a busy machine.  Until it begins every Poll looks at
    // the store, and the first Poll after it looks once more.
    bool lookAgain = true;
    // This process's changes since it last waited for input: one update.
    std::vector<session::Change> burst;
    StagedFile staged;
    Listener listener = nullptr;
};

State& Shared() {
    static State* state = new State;  // still used by the commit at exit
    return *state;
}

std::string SessionFile() { return Echo(config::Get().sessionDir + "/settings"); }

void SayInMemory(State& s, const std::string& error) {
    NoteStoreFailure("the desktop session " + SessionFile() + " cannot be written", error);
    if (!s.inMemory)
        std::fprintf(stderr,
                     "%s: the desktop session cannot be kept in %s (%s); its settings "
                     "cannot be changed\n",
                     program_invocation_short_name, Echo(config::Get().sessionDir).c_str(), error.c_str());
    s.inMemory = true;
}

void Load(State& s) {
    if (s.loaded) return;
    s.loaded = true;
    std::string error;
    if (session::Open(&s.live, &s.stamp, &error)) {
        s.stored = s.live;
        return;
    }
    SayInMemory(s, error);
    s.unopened = true;
    // Shown meanwhile: nothing from a folder that is not ours alone.
    std::string ignored;
    SystemStart(&s.live, &ignored);
    s.stored = s.live;
}

// False when the store did not take the burst: then none of its changes
// holds, and the next Poll tells the frames the settings went back.
bool CommitLocked(State& s) {
    if (s.burst.empty()) return true;
    std::string error;
    LiveState before, after;
    const bool stored = session::CommitBurst(&s.staged, s.burst, &before, &after, &s.stamp, &error);
    if (stored) {
        AddChanges(s.stored, before, &s.pending);  // others' changes merged on the way
        s.stored = after;
        s.live = after;
        s.inMemory = false;
    } else {
        NoteStoreFailure("the desktop session " + SessionFile() + " did not take the changes", error);
        std::fprintf(stderr, "%s: the desktop session did not take %zu change%s (%s)\n",
                     program_invocation_short_name, s.burst.size(), s.burst.size() == 1 ? "" : "s",
                     error.c_str());
        AddChanges(s.live, s.stored, &s.pending);
        s.live = s.stored;
    }
    s.burst.clear();
    return stored;
}

bool CommitSessionBurst() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return CommitLocked(s);
}

void CommitAtExit() { CommitSessionBurst(); }

// A burst begins with its first change: the store must be able to take it,
// or the call that made the change fails.
bool Change(const session::Change& change, const Changes& local) {
    State& s = Shared();
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        Load(s);
        if (s.unopened) return false;
        if (s.burst.empty()) {
            std::string error;
            if (!session::BeginBurst(&s.staged, &error)) {
                SayInMemory(s, error);
                return false;
            }
            static const bool registered = std::atexit(CommitAtExit) == 0;
            (void)registered;
        }
        s.burst.push_back(change);
        change(s.live);
        listener = s.listener;
    }
    if (listener) listener(local);
    return true;
}

}  // namespace

bool CommitBurst() {
    const bool stored = CommitSessionBurst();
    profile::CommitBurst();
    return stored;
}

int WatchFd() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    Load(s);
    return s.inMemory ? -1 : session::WatchFd();
}

Changes Poll() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    Load(s);
    CommitLocked(s);
    const bool told = session::TakeWatchEvents();
    if (!s.inMemory && (told || std::exchange(s.lookAgain, false))) {
        const FileStamp now = session::Stamp();
        // A session removed under us (pmdesk reset) leaves our settings as they are.
        if (now.exists && !(now == s.stamp)) {
            LiveState fresh;
            FileStamp stamp;
            std::string error;
            if (session::Read(&fresh, &stamp, &error) == session::Stored::Read) {
                AddChanges(s.stored, fresh, &s.pending);
                s.stored = fresh;
                s.live = fresh;
                s.stamp = stamp;
            } else {
                s.stamp = now;  // unusable: do not read it again until it changes
            }
        }
    }
    Changes out = std::move(s.pending);
    s.pending = Changes();
    return out;
}

void SetLocalChangeListener(Listener listener) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    s.listener = listener;
}

LONG Colour(LONG index) {
    if (index < kFirstColour || index > kLastColour) return 0;
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    Load(s);
    return s.live.colours[index - kFirstColour];
}

LONG Value(SHORT index) {
    if (const auto fixed = FixedMetric(index)) return *fixed;
    const int slot = LiveSlot(index);
    if (slot < 0) return 0;
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    Load(s);
    return s.live.values[slot];
}

bool SetColours(LONG first, ULONG count, const LONG* rgb) {
    Changes local;
    local.colours = true;
    std::vector<LONG> table(rgb, rgb + count);
    return Change(
        [first, table](LiveState& live) {
            for (std::size_t i = 0; i < table.size(); ++i)
                live.colours[first - kFirstColour + i] = table[i] & 0xFFFFFF;
            ++live.colourSerial;
        },
        local);
}

bool SetValue(SHORT index, LONG value) {
    const int slot = LiveSlot(index);
    Changes local;
    local.values.push_back(index);
    return Change(
        [slot, value](LiveState& live) {
            live.values[slot] = value;
            ++live.valueSerials[slot];
        },
        local);
}

bool Reset() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    std::string error;
    CommitLocked(s);
    if (!session::Remove(&error)) {
        std::fprintf(stderr, "%s: the desktop session cannot be ended: %s\n", program_invocation_short_name,
                     error.c_str());
        return false;
    }
    s.loaded = false;  // the next use is a system start
    s.inMemory = false;
    s.unopened = false;
    return true;
}

bool SessionOpened() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    Load(s);
    return !s.unopened;
}

bool ProfileEntries(std::vector<ProfileEntry>* entries) {
    std::string error;
    *entries = profile::Entries();
    return profile::Readable(&error);
}

}  // namespace pm::settings
