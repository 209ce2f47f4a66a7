#include "settings/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pm::settings {
namespace {

long long Ns(const timespec& t) { return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec; }

FileStamp FromStat(const struct stat& st) {
    return {true, st.st_dev, st.st_ino, st.st_size, Ns(st.st_mtim), Ns(st.st_ctim)};
}

std::string Why(const std::string& what, const std::string& path) {
    return what + " " + path + ": " + std::strerror(errno);
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = ENOSPC;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

FileStamp StampOf(const std::string& path) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return {};
    return FromStat(st);
}

bool ReplaceFile(const std::string& path, const std::string& bytes, mode_t newMode, bool durable,
                 FileStamp* stamp, std::string* error) {
    struct stat old;
    const bool exists = stat(path.c_str(), &old) == 0;
    const std::string temp = path + ".tmp." + std::to_string(getpid());
    unlink(temp.c_str());  // a leftover of a crashed process with our pid
    const int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC,
                        exists ? 0600 : newMode);
    if (fd < 0) {
        *error = Why("cannot create", temp);
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) *error = Why("cannot write", temp);
    // The new file keeps the old one's owner where we may give it (as root,
    // writing another user's file); others cannot, and need not.
    if (ok && exists && fchown(fd, old.st_uid, old.st_gid) != 0 && errno != EPERM) {
        ok = false;
        *error = Why("cannot keep the owner of", path);
    }
    if (ok && exists && fchmod(fd, old.st_mode & 07777) != 0) {
        ok = false;
        *error = Why("cannot keep the mode of", path);
    }
    if (ok && durable && fsync(fd) != 0) {
        ok = false;
        *error = Why("cannot write", temp);
    }
    if (close(fd) != 0 && ok) {
        ok = false;
        *error = Why("cannot write", temp);
    }
    if (ok && rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        *error = Why("cannot replace", path);
    }
    if (!ok) {
        unlink(temp.c_str());
        return false;
    }
    // Stat after the rename, which itself changes the ctime.
    if (stamp) *stamp = StampOf(path);
    return true;
}

bool ReadFile(const std::string& path, std::string* bytes, bool* missing, std::string* error) {
    *missing = false;
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        *error = Why("cannot open", path);
        return false;
    }
    bytes->clear();
    char buf[16384];
    while (true) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *error = Why("cannot read", path);
            close(fd);
            return false;
        }
        if (n == 0) break;
        bytes->append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return true;
}

bool MakeDirs(const std::string& dir, std::string* error) {
    for (std::size_t pos = 1; pos <= dir.size(); ++pos) {
        if (pos != dir.size() && dir[pos] != '/') continue;
        const std::string part = dir.substr(0, pos);
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
            *error = Why("cannot create", part);
            return false;
        }
    }
    struct stat st;
    if (stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        errno = ENOTDIR;
        *error = Why("cannot use", dir);
        return false;
    }
    return true;
}

}  // namespace pm::settings
