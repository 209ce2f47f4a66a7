/* Kernel services of the stand-in: version, segments, resources, path
   search and process exit. */
#ifndef PM_KERNEL_H
#define PM_KERNEL_H

#include "pm_types.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Return codes. */
#define NO_ERROR 0
#define ERROR_FILE_NOT_FOUND 2
#define ERROR_PATH_NOT_FOUND 3
#define ERROR_ACCESS_DENIED 5
#define ERROR_INVALID_HANDLE 6
#define ERROR_NOT_ENOUGH_MEMORY 8
#define ERROR_INVALID_PARAMETER 87
#define ERROR_BUFFER_OVERFLOW 111
#define ERROR_RESOURCE_NOT_FOUND 1630 /* no resource of that type and id */

/* The stand-in's own: removes the new files a crash left beside `path`,
   the regular files there named `<its name><before><pid><after>` for a
   process that no longer runs (never the caller's own).  For writers that
   replace a file by renaming a new one over it. */
VOID APIENTRY PmRemoveLeftovers(PCSZ path, PCSZ before, PCSZ after);

/* The version word: major version in the high byte, minor in the low. */
USHORT APIENTRY DosGetVersion(PUSHORT pVersion);

/* Segments: blocks of 1 to 65536 bytes (size 0 means 65536) that keep
   their address and contents when resized. */
#define SEG_NONSHARED 0
#define SEG_GIVEABLE 1
#define SEG_GETTABLE 2
#define SEG_DISCARDABLE 4
USHORT APIENTRY DosAllocSeg(USHORT size, PSEL pSel, USHORT flags);
USHORT APIENTRY DosReallocSeg(USHORT size, SEL sel);
USHORT APIENTRY DosFreeSeg(SEL sel);
USHORT APIENTRY DosSizeSeg(SEL sel, PULONG pSize);

/* The address of byte `off` of segment `sel`; NULL for no such segment. */
PVOID APIENTRY PmSegmentAddress(SEL sel, USHORT off);
#define MAKEP(sel, off) PmSegmentAddress((sel), (off))
#define SELECTOROF(p) PmSegmentOf((PVOID)(p))
SEL APIENTRY PmSegmentOf(PVOID p);

/* Resources bound into the program, found by type and id.  The block is a
   segment of the resource's exact size; free it with DosFreeSeg. */
#define RT_POINTER 1
#define RT_BITMAP 2
#define RT_MENU 3
#define RT_DIALOG 4
#define RT_STRING 5
#define RT_ACCELTABLE 8
USHORT APIENTRY DosGetResource(HMODULE hmod, USHORT idType, USHORT idName, PSEL pSel);

/* Path search.  Control bits: look in the current directory first, then
   along the directories named by the environment variable.  DPATH not set
   stands for the system's default folders: the user's own
   ($XDG_CONFIG_HOME/varnek, else ~/.config/varnek), then each
   $XDG_DATA_DIRS entry's varnek/ (default /usr/local/share:/usr/share). */
#define SEARCH_PATH 0
#define SEARCH_CUR_DIRECTORY 1
#define SEARCH_ENVIRONMENT 2
USHORT APIENTRY DosSearchPath(USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result,
                              USHORT resultLength);

/* Where a program saves the file that DosSearchPath with the same
   arguments looks for: the stand-in's own call, no OS/2 counterpart.  The
   system's default folders after the user's own are only read, so with
   DPATH not set a file found in the current directory or the user's folder
   is saved where it is, and one found in a system folder, or none, is
   saved in the user's folder (the full path, the folder perhaps still to
   be made).  Otherwise it is the file the search finds, else `fileName`
   itself, in the current directory.  NO_ERROR, or ERROR_BUFFER_OVERFLOW
   when the path does not fit in `resultLength` bytes. */
USHORT APIENTRY PmQuerySavePath(USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result,
                                USHORT resultLength);

/* Folders of the program's own state: the stand-in's own calls, with no PM
   counterpart.  PmQueryStateFolder gives the folder named `pszName` in the
   user's state home: $XDG_STATE_HOME/<name> when XDG_STATE_HOME is an
   absolute path, else $HOME/.local/state/<name>; ERROR_BUFFER_OVERFLOW when
   it does not fit in `cbPath` bytes.

   PmOpenStateFolder opens the folder `pszPath` (an absolute path) for the
   program's state and answers its descriptor in *phDir (opened O_RDONLY |
   O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC; work through it with openat,
   renameat, unlinkat and fsync, and close it).  With STATE_FOLDER_MAKE the
   folder and its missing parents are made first, with mode 0700.  The
   folder is used only when it is a folder (not a symbolic link) owned by
   the user that neither its group nor others may write.  Answers:
     NO_ERROR                *phDir is open;
     ERROR_PATH_NOT_FOUND    STATE_FOLDER_OPEN and it is not there;
                             pszWhy is empty;
     ERROR_ACCESS_DENIED     it cannot be made, opened or used: pszWhy
                             holds one line naming it and why, to print
                             after the program's name ("/x/state/varnek is
                             writable by others; not used").
   For example:
     CHAR folder[PATH_MAX], why[PATH_MAX + 64];
     int dir;
     if (PmQueryStateFolder("varnek", folder, sizeof folder) == NO_ERROR) {
         USHORT rc = PmOpenStateFolder(folder, STATE_FOLDER_MAKE, &dir, why, sizeof why);
         if (rc == NO_ERROR) {
             int fd = openat(dir, "lock", O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
             ...
             close(dir);
         } else
             fprintf(stderr, "varnek: %s\n", why);
     } */
#define STATE_FOLDER_OPEN 0 /* only when it is there */
#define STATE_FOLDER_MAKE 1 /* made when missing */
USHORT APIENTRY PmQueryStateFolder(PCSZ pszName, PSZ pszPath, USHORT cbPath);
USHORT APIENTRY PmOpenStateFolder(PCSZ pszPath, USHORT fsOptions, int* phDir, PSZ pszWhy, USHORT cbWhy);

#define EXIT_THREAD 0
#define EXIT_PROCESS 1
VOID APIENTRY DosExit(USHORT action, USHORT result);

#ifdef __cplusplus
}
#endif

#endif
