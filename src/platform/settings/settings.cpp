#include "settings/settings.h"

#include <cstdio>
#include <mutex>

#include "config/config.h"
#include "settings/session_store.h"
#include "settings/user_profile.h"

namespace pm::settings {
namespace {

struct State {
    std::mutex mutex;
    bool loaded = false;
    bool inMemory = false;  // the session folder cannot be used
    LiveState live;         // as this process knows it
    FileStamp stamp;        // of the session file `live` was read from or written as
    Changes pending;        // others' changes not yet handed out by Poll
    Listener listener = nullptr;
};

State& Shared() {
    static State* state = new State;
    return *state;
}

void GoInMemory(State& s, const std::string& error) {
    if (!s.inMemory)
        std::fprintf(stderr, "%s: the desktop session cannot be kept in %s (%s); settings are "
                     "held in this process only\n", program_invocation_short_name,
                     config::Get().sessionDir.c_str(), error.c_str());
    s.inMemory = true;
}

void Load(State& s) {
    if (s.loaded) return;
    s.loaded = true;
    std::string error;
    if (session::Open(&s.live, &s.stamp, &error)) return;
    GoInMemory(s, error);
    if (!session::Read(&s.live, &s.stamp)) s.live = SystemStart();
}

// Applies this process's change to the session (or to memory alone).
void Change(const std::function<void(LiveState&)>& change, const Changes& local) {
    State& s = Shared();
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        Load(s);
        std::string error;
        LiveState before, after;
        if (!s.inMemory && session::Update(change, &before, &after, &s.stamp, &error)) {
            AddChanges(s.live, before, &s.pending);  // others' changes merged on the way
            s.live = after;
        } else {
            if (!s.inMemory) GoInMemory(s, error);
            change(s.live);
        }
        listener = s.listener;
    }
    if (listener) listener(local);
}

}  // namespace

Changes Poll() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    Load(s);
    if (!s.inMemory) {
        const FileStamp now = session::Stamp();
        // A session removed under us (pmdesk reset) leaves our settings as they are.
        if (now.exists && !(now == s.stamp)) {
            LiveState fresh;
            FileStamp stamp;
            if (session::Read(&fresh, &stamp)) {
                AddChanges(s.live, fresh, &s.pending);
                s.live = fresh;
                s.stamp = stamp;
            } else {
                s.stamp = now;  // unreadable: do not read it again until it changes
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

void SetColours(LONG first, ULONG count, const LONG* rgb) {
    Changes local;
    local.colours = true;
    Change(
        [&](LiveState& live) {
            for (ULONG i = 0; i < count; ++i)
                live.colours[first - kFirstColour + i] = rgb[i] & 0xFFFFFF;
            ++live.colourSerial;
        },
        local);
}

void SetValue(SHORT index, LONG value) {
    const int slot = LiveSlot(index);
    Changes local;
    local.values.push_back(index);
    Change(
        [&](LiveState& live) {
            live.values[slot] = value;
            ++live.valueSerials[slot];
        },
        local);
}

bool Reset() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    std::string error;
    if (!session::Remove(&error)) {
        std::fprintf(stderr, "%s: the desktop session cannot be ended: %s\n",
                     program_invocation_short_name, error.c_str());
        return false;
    }
    s.loaded = false;  // the next use is a system start
    s.inMemory = false;
    return true;
}

std::vector<ProfileEntry> ProfileEntries() { return profile::Entries(); }

}  // namespace pm::settings
