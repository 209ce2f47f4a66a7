#include "fileio.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

int OpenRetrying(PCSZ path, int flags, mode_t mode)
{
    int fd;
    do {
        fd = open(path, flags, mode);
    } while (fd < 0 && errno == EINTR);
    return fd;
}

BOOL WriteAt(int fd, const void *bytes, size_t length, off_t at)
{
    const char *next = (const char *)bytes;
    while (length > 0) {
        ssize_t done = pwrite(fd, next, length, at);
        if (done < 0 && errno == EINTR)
            continue;
        if (done <= 0)
            return FALSE;
        next += done;
        at += done;
        length -= (size_t)done;
    }
    return TRUE;
}
