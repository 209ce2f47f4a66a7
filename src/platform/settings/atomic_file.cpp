#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/folder_of.h"
#include "common/leftovers.h"
#include "ending/ending.h"

namespace pm::settings {
namespace {

constexpr std::string_view kTempMark = ".tmp.";

long long Ns(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

FileStamp FromStat(const struct stat& st) {
    return {true, st.st_dev, st.st_ino, st.st_size, Ns(st.st_mtim), Ns(st.st_ctim)};
}

std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

// Each write names its own offset, so the bytes start at 0 wherever the descriptor stands. A short
// write carries on with the rest, and one interrupted by a signal is tried again.
bool WriteAllAt(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    off_t at = 0;
    while (left > 0) {
        const ssize_t n = pwrite(fd, p, left, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        // A write of nothing sets no errno; ENOSPC gives the caller a reason to report and keeps
        // the loop from spinning.
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        at += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Best effort: the rename has already happened when this runs, so a failure here is not reported.
void SyncFolder(const std::string& dir) {
    const int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

FileStamp StampOf(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return {};
    return FromStat(st);
}

bool StagedFile::Begin(const std::string& path, mode_t newMode, off_t room, std::string* error) {
    // A second Begin on the same object drops the stage still open, so its descriptor and file do
    // not leak.
    Abandon();
    ending::IgnoreFileSizeSignal();
    path_ = path;
    temp_ = path + std::string(kTempMark) + std::to_string(getpid());
    unlink(temp_.c_str());  // a leftover of a crashed process that had our pid
    struct stat old;
    const bool exists = stat(path.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    // O_EXCL refuses a name that already exists, even as a link. When a file is being replaced,
    // the new one stays 0600 until Commit gives it the old mode, so nobody else can open it
    // meanwhile.
    fd_ = open(temp_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, exists ? 0600 : newMode);
    if (fd_ < 0) {
        *error = Why("cannot create", temp_);
        return false;
    }
    if (room > 0) {
        const int failed = posix_fallocate(fd_, 0, room);
        // A file system that cannot reserve room at all is no full disk.
        if (failed != 0 && failed != EOPNOTSUPP && failed != EINVAL) {
            // posix_fallocate returns its error instead of setting errno, and Why reads errno.
            errno = failed;
            *error = Why("no room for", temp_);
            Abandon();
            return false;
        }
    }
    return true;
}

bool StagedFile::Commit(const std::string& bytes, bool durable, FileStamp* stamp, std::string* error) {
    // Only a regular file hands on its owner and mode: a FIFO or a link to
    // a device that took the file's place (0666, root's) must not.
    struct stat old;
    const bool exists = stat(path_.c_str(), &old) == 0 && S_ISREG(old.st_mode);
    bool ok = WriteAllAt(fd_, bytes) && ftruncate(fd_, static_cast<off_t>(bytes.size())) == 0;
    if (!ok) *error = Why("cannot write", temp_);
    // The new file keeps the old one's owner where we may give it (as root,
    // writing another user's file); others cannot, and need not.
    if (ok && exists && fchown(fd_, old.st_uid, old.st_gid) != 0 && errno != EPERM) {
        ok = false;
        *error = Why("cannot keep the owner of", path_);
    }
    if (ok && exists && fchmod(fd_, old.st_mode & 07777) != 0) {
        ok = false;
        *error = Why("cannot keep the mode of", path_);
    }
    if (ok && durable && fsync(fd_) != 0) {
        ok = false;
        *error = Why("cannot write", temp_);
    }
    if (close(fd_) != 0 && ok) {
        ok = false;
        *error = Why("cannot write", temp_);
    }
    fd_ = -1;
    if (ok && rename(temp_.c_str(), path_.c_str()) != 0) {
        ok = false;
        *error = Why("cannot replace", path_);
    }
    if (!ok) {
        unlink(temp_.c_str());
        return false;
    }
    if (durable) SyncFolder(FolderOf(path_));
    // Stat after the rename, which itself changes the ctime.
    if (stamp) *stamp = StampOf(path_);
    RemoveLeftovers(path_, kTempMark, "");
    return true;
}

void StagedFile::Abandon() {
    if (fd_ < 0) return;
    close(fd_);
    fd_ = -1;
    unlink(temp_.c_str());
}

bool ReplaceFile(const std::string& path, const std::string& bytes, mode_t newMode, bool durable,
                 FileStamp* stamp, std::string* error) {
    StagedFile staged;
    // A failed Begin skips Commit. Room 0 reserves nothing, so a full disk shows up in Commit
    // instead.
    return staged.Begin(path, newMode, 0, error) && staged.Commit(bytes, durable, stamp, error);
}

}  // namespace pm::settings
