/*
 * Opens a folder for private state and returns its descriptor, or -1 with the reason in `why`. The
 * path is opened first, made and reopened if it is missing and the caller asked for that, and then
 * judged by owner and write permissions. With IfThere, a missing folder gives -1 and leaves `why`
 * empty.
 */
#include "common/state_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "common/echo.h"

namespace pm {
namespace {

// Makes every missing folder on the way to `path`, the last one included.
bool MakeFolders(const std::string& path) {
    // The search starts at 1 to skip the root slash: "/a/b" makes "/a", then "/a/b".
    for (std::size_t at = path.find('/', 1);; at = path.find('/', at + 1)) {
        const std::string part = path.substr(0, at);
        // EEXIST also covers a plain file of that name; the reopening with O_DIRECTORY then fails
        // on it.
        if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return false;
        if (at == std::string::npos) return true;
    }
}

int OpenFolder(const std::string& path) {
    int fd;
    do {
        fd = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

// What keeps a folder that opened from being ours alone; empty when nothing.
std::string Fault(const struct stat& st) {
    if (st.st_uid != geteuid()) return "belongs to user " + std::to_string(st.st_uid);
    if (st.st_mode & S_IWOTH) return "is writable by others";
    if (st.st_mode & S_IWGRP) return "is writable by its group";
    return {};
}

}  // namespace

int OpenStateFolder(const std::string& path, FolderUse use, std::string* why) {
    why->clear();
    const std::string named = Echo(path);
    if (path.empty() || path[0] != '/') {
        *why = "\"" + named + "\" is not an absolute path; not used";
        return -1;
    }
    // Made only when missing: a folder that is there costs one open.
    int fd = OpenFolder(path);
    if (fd < 0 && errno == ENOENT && use == FolderUse::Make) {
        if (!MakeFolders(path)) {
            *why = named + " cannot be made (" + std::strerror(errno) + "); not used";
            return -1;
        }
        fd = OpenFolder(path);
    }
    if (fd < 0) {
        // Kept now, because the lstat below may overwrite errno.
        const int error = errno;
        if (error == ENOENT && use == FolderUse::IfThere) return -1;
        struct stat st;
        const bool seen = lstat(path.c_str(), &st) == 0;
        // A link may be refused with ENOTDIR instead of ELOOP when O_DIRECTORY is also given, so
        // lstat decides too.
        const bool link = error == ELOOP || (seen && S_ISLNK(st.st_mode));
        // One closed to us says whose it is.
        const std::string fault = seen && S_ISDIR(st.st_mode) ? Fault(st) : std::string();
        *why = named +
               (link               ? " is a symbolic link"
                : error == ENOTDIR ? " is not a folder"
                : !fault.empty()   ? " " + fault
                                   : " cannot be opened (" + std::string(std::strerror(error)) + ")") +
               "; not used";
        return -1;
    }
    struct stat st;
    std::string fault =
        fstat(fd, &st) != 0 ? std::string("cannot be looked at (") + std::strerror(errno) + ")" : Fault(st);
    // Fault judged the opened descriptor, not the path, so a folder swapped in afterwards does not
    // alter the result. The caller now owns the descriptor and must close it.
    if (fault.empty()) return fd;
    close(fd);
    *why = named + " " + fault + "; not used";
    return -1;
}

}  // namespace pm
