/* System calls that a signal may interrupt, retried until they are done:
   the writer and its journal both use them. */
#ifndef VARNEK_FILEIO_H
#define VARNEK_FILEIO_H

#include <stddef.h>
#include <sys/types.h>

#include "pm.h"

int OpenRetrying(PCSZ path, int flags, mode_t mode);
/* All `length` bytes at `at`, or FALSE. */
BOOL WriteAt(int fd, const void *bytes, size_t length, off_t at);
/* Exactly `length` bytes from `at`, or FALSE. */
BOOL ReadAt(int fd, void *bytes, size_t length, off_t at);
/* The folder that holds `path`, into `folder` (`size` bytes): "/" for a
   file at the root, "." for a bare name.  Gives the file's own name within
   `path`, or NULL when the folder does not fit. */
PCSZ FolderOf(PCSZ path, PCH folder, size_t size);
/* Brings a folder's entries (a new or renamed file in it) to the disk. */
BOOL SyncFolder(PCSZ folder);

#endif
