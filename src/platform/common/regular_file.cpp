/*
 * Reads a whole regular file into memory, up to a byte limit, and puts the reason in *why when it
 * can't. The type is checked on the open descriptor, not the path, so the file checked is the file
 * read. Only the outcome Read means that *bytes holds the complete content.
 */
#include "common/regular_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pm {
namespace {

// Why a file that opened is not one to read.
std::string NotRegular(mode_t mode) {
    if (S_ISDIR(mode)) return std::strerror(EISDIR);
    if (S_ISFIFO(mode)) return "a FIFO, not a regular file";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device, not a regular file";
    if (S_ISSOCK(mode)) return "a socket, not a regular file";
    return "not a regular file";
}

}  // namespace

ReadOutcome ReadRegularFile(const std::string& path, std::size_t limit, std::string* bytes,
                            std::string* why) {
    bytes->clear();
    int fd;
    do {
        // O_NONBLOCK keeps the open from waiting on a FIFO without a writer, so that fstat gets to
        // refuse it; O_NOCTTY stops a terminal from becoming the controlling one.
        fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        *why = std::strerror(errno);
        return errno == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed;
    }
    struct stat st;
    if (fstat(fd, &st) != 0) {
        *why = std::strerror(errno);
        close(fd);
        return ReadOutcome::Failed;
    }
    if (!S_ISREG(st.st_mode)) {
        *why = NotRegular(st.st_mode);
        close(fd);
        return ReadOutcome::Refused;
    }
    char buf[16384];
    for (;;) {
        const ssize_t n = read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            *why = std::strerror(errno);
            close(fd);
            return ReadOutcome::Failed;
        }
        if (n == 0) break;
        // Tested before appending, so *bytes never outgrows the limit: with a limit of 100, a file
        // of 100 bytes is read and one of 101 refused.
        if (bytes->size() + static_cast<std::size_t>(n) > limit) {
            close(fd);
            bytes->clear();
            *why = "longer than " + std::to_string(limit) + " bytes";
            return ReadOutcome::Refused;
        }
        bytes->append(buf, static_cast<std::size_t>(n));
    }
    close(fd);
    return ReadOutcome::Read;
}

}  // namespace pm
