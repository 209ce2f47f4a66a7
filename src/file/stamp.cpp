/*
 * Identifies a file by its status fields and a sum of its bytes, comparing the cheap fields first
 * so that a mismatch there costs no read.
 */
#include "stamp.h"

#include <errno.h>
#include <unistd.h>

#include "bytesum.h"

#define SUM_CHUNK 16384

VOID StampFromStatus(FileStamp *stamp, const struct stat *status)
{
    stamp->known = TRUE;
    stamp->device = status->st_dev;
    stamp->inode = status->st_ino;
    stamp->size = status->st_size;
    stamp->modified = status->st_mtim;
}

BOOL SumOfFile(int fd, uint64_t *sum)
{
    ByteSum bytes;
    StartByteSum(&bytes);
    UCHAR chunk[SUM_CHUNK];
    for (off_t at = 0;;) {
        // Reading at an explicit offset sums from byte 0 wherever the descriptor stands, and
        // leaves its position alone.
        ssize_t got = pread(fd, chunk, sizeof chunk, at);
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return FALSE;
        if (got == 0)
            break;
        AddToByteSum(&bytes, chunk, (size_t)got);
        // Short reads are fine: 20000 bytes may come as 16384, then 3616, then the 0 that ends the
        // loop.
        at += got;
    }
    *sum = ByteSumValue(&bytes);
    return TRUE;
}

BOOL StampStillHolds(const FileStamp *stamp, const struct stat *status, int fd)
{
    // `known` is tested first, since the other fields may be unset without it.
    if (!stamp->known || status->st_dev != stamp->device || status->st_ino != stamp->inode ||
        status->st_size != stamp->size || status->st_mtim.tv_sec != stamp->modified.tv_sec ||
        status->st_mtim.tv_nsec != stamp->modified.tv_nsec)
        return FALSE;
    /* The same size and time stamp, but a rewrite within one tick of the
       clock would have kept both: the bytes decide. */
    uint64_t sum;
    return SumOfFile(fd, &sum) && sum == stamp->sum;
}
