#include "settings/session_store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "config/config.h"

namespace pm::settings::session {
namespace {

const std::string& Dir() { return config::Get().sessionDir; }
std::string FilePath() { return Dir() + "/settings"; }

// The session folder, made if need be, and held locked while alive.
class Lock {
public:
    Lock() = default;
    ~Lock() {
        if (fd_ >= 0) close(fd_);
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;

    bool Take(std::string* error) {
        if (!MakeDirs(Dir(), error)) return false;
        struct stat st;
        if (lstat(Dir().c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) {
            *error = Dir() + " is not a folder of this user";
            return false;
        }
        const std::string path = Dir() + "/lock";
        fd_ = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        if (fd_ < 0) {
            *error = "cannot open " + path + ": " + std::strerror(errno);
            return false;
        }
        while (flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            *error = "cannot lock " + path + ": " + std::strerror(errno);
            return false;
        }
        return true;
    }

private:
    int fd_ = -1;
};

// What the store holds now; a system start when it holds nothing usable.
// Call with the lock held.
LiveState Current(bool* fresh, FileStamp* stamp) {
    LiveState live;
    *fresh = false;
    if (Read(&live, stamp)) return live;
    *fresh = true;
    return SystemStart();
}

bool Write(const LiveState& live, FileStamp* stamp, std::string* error) {
    return ReplaceFile(FilePath(), FormatLive(live), 0600, false, stamp, error);
}

}  // namespace

FileStamp Stamp() { return StampOf(FilePath()); }

bool Read(LiveState* live, FileStamp* stamp) {
    std::string bytes, error;
    bool missing = false;
    // Stat first: if the file is replaced between the two, the stale stamp
    // only makes the next Poll read once more.
    const FileStamp before = Stamp();
    if (!ReadFile(FilePath(), &bytes, &missing, &error)) {
        if (!missing)
            std::fprintf(stderr, "%s: session %s\n", program_invocation_short_name, error.c_str());
        return false;
    }
    if (!ParseLive(bytes, live, &error)) {
        std::fprintf(stderr, "%s: session file %s is damaged (%s); starting it again from the profile\n",
                     program_invocation_short_name, FilePath().c_str(), error.c_str());
        return false;
    }
    *stamp = before;
    return true;
}

bool Open(LiveState* live, FileStamp* stamp, std::string* error) {
    Lock lock;
    if (!lock.Take(error)) return false;
    bool fresh = false;
    *live = Current(&fresh, stamp);
    return !fresh || Write(*live, stamp, error);
}

bool Update(const std::function<void(LiveState&)>& change, LiveState* before, LiveState* after,
            FileStamp* stamp, std::string* error) {
    Lock lock;
    if (!lock.Take(error)) return false;
    bool fresh = false;
    *before = Current(&fresh, stamp);
    LiveState next = *before;
    change(next);
    if (!Write(next, stamp, error)) return false;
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

}  // namespace pm::settings::session
