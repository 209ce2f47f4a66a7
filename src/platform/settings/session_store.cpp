#include "settings/session_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "common/echo.h"
#include "common/regular_file.h"
#include "common/state_folder.h"
#include "config/config.h"

namespace pm::settings::session {
namespace {

// A real session file is about 1 KB; anything this long is not one.
constexpr std::size_t kLimit = 1 << 20;
// Room reserved for a burst: the file, its serials grown, and to spare.
constexpr off_t kRoom = 4096;

const std::string& Dir() { return config::Get().sessionDir; }
const std::string& FilePath() {
    static const std::string path = Dir() + "/settings";
    return path;
}

// The session folder, made once per process and checked to be ours alone:
// nobody else can then put a file or a link in it.
bool Folder(std::string* error) {
    static bool ready = false;
    if (ready) return true;
    const int fd = OpenStateFolder(Dir(), FolderUse::Make, error);
    if (fd < 0) return false;
    close(fd);
    ready = true;
    return true;
}

// The store's lock: flock on a file in the folder, opened once per process
// and held only while one update runs.
class Lock {
public:
    Lock() = default;
    ~Lock() {
        if (held_) flock(Fd(), LOCK_UN);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    bool Take(std::string* error) {
        if (!Folder(error)) return false;
        const int fd = Fd();
        if (fd < 0) {
            *error = "cannot open " + Dir() + "/lock: " + std::strerror(errno);
            return false;
        }
        while (flock(fd, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            *error = "cannot lock " + Dir() + "/lock: " + std::strerror(errno);
            return false;
        }
        held_ = true;
        return true;
    }

private:
    static int Fd() {
        static int fd = -1;
        if (fd < 0) fd = open((Dir() + "/lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
        return fd;
    }
    bool held_ = false;
};

// What the store holds now; a system start when it holds nothing usable.
// False with `error` when the store, or the profile a system start is made
// from, could not be read: nothing may replace the store then.  Call with
// the lock held.
bool Current(LiveState* live, bool* fresh, FileStamp* stamp, std::string* error) {
    *fresh = false;
    switch (Read(live, stamp, error)) {
        case Stored::Read: return true;
        case Stored::Unreadable: return false;
        case Stored::None: break;
    }
    *fresh = true;
    return SystemStart(live, error);
}

struct Watch {
    int fd = -1;
    bool started = false;
};

Watch& TheWatchIfStarted() {
    static Watch watch;
    return watch;
}

Watch& TheWatch() {
    Watch& watch = TheWatchIfStarted();
    if (!watch.started) {
        watch.started = true;
        const int fd = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        const uint32_t events = IN_MOVED_TO | IN_CLOSE_WRITE | IN_DELETE | IN_DELETE_SELF | IN_MOVE_SELF;
        if (fd >= 0 && inotify_add_watch(fd, Dir().c_str(), events) >= 0) watch.fd = fd;
        else if (fd >= 0) close(fd);
    }
    return watch;
}

}  // namespace

FileStamp Stamp() { return StampOf(FilePath()); }

Stored Read(LiveState* live, FileStamp* stamp, std::string* error) {
    std::string bytes, why;
    // Stat first: if the file is replaced between the two, the stale stamp
    // only makes the next Poll read once more.
    const FileStamp before = Stamp();
    const ReadOutcome outcome = ReadRegularFile(FilePath(), kLimit, &bytes, &why);
    if (outcome == ReadOutcome::Missing) return Stored::None;
    if (outcome == ReadOutcome::Failed) {
        *error = "the session file " + Echo(FilePath()) + " cannot be read: " + why;
        return Stored::Unreadable;
    }
    if (outcome == ReadOutcome::Refused || !ParseLive(bytes, live, &why)) {
        // A file refused (a folder, a FIFO) is not damaged: it cannot be used.
        std::fprintf(stderr, "%s: session file %s %s: %s; starting it again from the profile\n",
                     program_invocation_short_name, Echo(FilePath()).c_str(),
                     outcome == ReadOutcome::Refused ? "cannot be used" : "is damaged", why.c_str());
        return Stored::None;
    }
    *stamp = before;
    return Stored::Read;
}

bool Open(LiveState* live, FileStamp* stamp, std::string* error) {
    Lock lock;
    if (!lock.Take(error)) return false;
    bool fresh = false;
    if (!Current(live, &fresh, stamp, error)) return false;
    return !fresh || ReplaceFile(FilePath(), FormatLive(*live), 0600, false, stamp, error);
}

bool BeginBurst(StagedFile* staged, std::string* error) {
    return Folder(error) && staged->Begin(FilePath(), 0600, kRoom, error);
}

bool CommitBurst(StagedFile* staged, const std::vector<Change>& changes, LiveState* before, LiveState* after,
                 FileStamp* stamp, std::string* error) {
    Lock lock;
    if (!lock.Take(error)) {
        staged->Abandon();
        return false;
    }
    bool fresh = false;
    if (!Current(before, &fresh, stamp, error)) {
        staged->Abandon();
        return false;
    }
    LiveState next = *before;
    for (const Change& change : changes) change(next);
    if (!staged->Commit(FormatLive(next), false, stamp, error)) return false;
    *after = next;
    return true;
}

bool Remove(std::string* error) {
    if (!StampOf(Dir()).exists) return true;
    Lock lock;
    if (!lock.Take(error)) return false;
    if (unlink(FilePath().c_str()) != 0 && errno != ENOENT) {
        *error = "cannot remove " + FilePath() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

int WatchFd() { return TheWatch().fd; }

bool TakeWatchEvents() {
    // Only a wait begins the watch; until then every call looks.
    if (!TheWatchIfStarted().started) return true;
    const int fd = WatchFd();
    if (fd < 0) return true;
    bool changed = false;
    alignas(inotify_event) char buf[4096];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(buf + at);
            // The folder itself, or the store; never the new files beside it.
            if (e->len == 0 || std::strcmp(e->name, "settings") == 0) changed = true;
            at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
        }
    }
    return changed;
}

}  // namespace pm::settings::session
