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
USHORT APIENTRY DosSearchPath(USHORT control, PCSZ pathOrVariable, PCSZ fileName,
                              PBYTE result, USHORT resultLength);

/* Where a program saves the file that DosSearchPath with the same
   arguments looks for: the stand-in's own call, no OS/2 counterpart.  The
   system's default folders after the user's own are only read, so with
   DPATH not set a file found in the current directory or the user's folder
   is saved where it is, and one found in a system folder, or none, is
   saved in the user's folder (the full path, the folder perhaps still to
   be made).  Otherwise it is the file the search finds, else `fileName`
   itself, in the current directory.  NO_ERROR, or ERROR_BUFFER_OVERFLOW
   when the path does not fit in `resultLength` bytes. */
USHORT APIENTRY PmQuerySavePath(USHORT control, PCSZ pathOrVariable, PCSZ fileName,
                                PBYTE result, USHORT resultLength);

#define EXIT_THREAD 0
#define EXIT_PROCESS 1
VOID APIENTRY DosExit(USHORT action, USHORT result);

#ifdef __cplusplus
}
#endif

#endif
