/* Basic types of the PM stand-in: the widths and handle kinds that PM
   programs are written against.  ULONG and LONG are 32 bits on every host;
   message parameters are pointer-sized so that a parameter can carry an
   address, but their values are taken as 32-bit numbers. */
#ifndef PM_TYPES_H
#define PM_TYPES_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#define EXPENTRY
#define APIENTRY
#define FAR
#define VOID void

typedef unsigned char UCHAR;
typedef unsigned char BYTE;
typedef char CHAR;
typedef uint16_t USHORT;
typedef int16_t SHORT;
typedef uint32_t ULONG;
typedef int32_t LONG;
typedef USHORT BOOL;
typedef USHORT SEL;

typedef UCHAR* PUCHAR;
typedef BYTE* PBYTE;
typedef CHAR* PCH;
typedef CHAR* PSZ;
typedef const CHAR* PCSZ;
typedef USHORT* PUSHORT;
typedef SHORT* PSHORT;
typedef ULONG* PULONG;
typedef LONG* PLONG;
typedef BOOL* PBOOL;
typedef SEL* PSEL;
typedef void* PVOID;

#define TRUE 1
#define FALSE 0
#ifndef NULL
#define NULL 0
#endif

/* Handles are small numbers handed out by the stand-in; 0 is no handle. */
typedef ULONG LHANDLE;
typedef LHANDLE HWND;
typedef LHANDLE HAB;
typedef LHANDLE HMQ;
typedef LHANDLE HPS;
typedef LHANDLE HPOINTER;
typedef LHANDLE HACCEL;
typedef LHANDLE HSWITCH;
typedef LHANDLE HRGN;
typedef LHANDLE HPROGRAM;
typedef USHORT HMODULE;
typedef HWND* PHWND;

typedef LONG COLOR;
typedef ULONG ERRORID;

/* Message parameters and results. */
typedef void* MPARAM;
typedef void* MRESULT;

#define MPVOID ((MPARAM)0)
#define MPFROMP(p) ((MPARAM)(p))
#define MPFROMHWND(h) ((MPARAM)(uintptr_t)(ULONG)(h))
#define MPFROMCHAR(c) ((MPARAM)(uintptr_t)(USHORT)(UCHAR)(c))
#define MPFROMSHORT(s) ((MPARAM)(uintptr_t)(USHORT)(s))
#define MPFROM2SHORT(a, b) ((MPARAM)(uintptr_t)(((ULONG)(USHORT)(a)) | ((ULONG)(USHORT)(b) << 16)))
#define MPFROMSH2CH(s, c1, c2) \
    ((MPARAM)(uintptr_t)(((ULONG)(USHORT)(s)) | ((ULONG)(UCHAR)(c1) << 16) | ((ULONG)(UCHAR)(c2) << 24)))
#define MPFROMLONG(l) ((MPARAM)(uintptr_t)(ULONG)(l))

#define PVOIDFROMMP(mp) ((PVOID)(mp))
#define HWNDFROMMP(mp) ((HWND)(ULONG)(uintptr_t)(mp))
#define CHAR1FROMMP(mp) ((UCHAR)((ULONG)(uintptr_t)(mp)))
#define CHAR2FROMMP(mp) ((UCHAR)((ULONG)(uintptr_t)(mp) >> 8))
#define CHAR3FROMMP(mp) ((UCHAR)((ULONG)(uintptr_t)(mp) >> 16))
#define CHAR4FROMMP(mp) ((UCHAR)((ULONG)(uintptr_t)(mp) >> 24))
#define SHORT1FROMMP(mp) ((USHORT)((ULONG)(uintptr_t)(mp)))
#define SHORT2FROMMP(mp) ((USHORT)((ULONG)(uintptr_t)(mp) >> 16))
#define LONGFROMMP(mp) ((ULONG)(uintptr_t)(mp))

#define MRFROMP(p) ((MRESULT)(p))
#define MRFROMSHORT(s) ((MRESULT)(uintptr_t)(USHORT)(s))
#define MRFROM2SHORT(a, b) ((MRESULT)(uintptr_t)(((ULONG)(USHORT)(a)) | ((ULONG)(USHORT)(b) << 16)))
#define MRFROMLONG(l) ((MRESULT)(uintptr_t)(ULONG)(l))
#define PVOIDFROMMR(mr) ((PVOID)(mr))
#define SHORT1FROMMR(mr) ((USHORT)((ULONG)(uintptr_t)(mr)))
#define SHORT2FROMMR(mr) ((USHORT)((ULONG)(uintptr_t)(mr) >> 16))
#define LONGFROMMR(mr) ((ULONG)(uintptr_t)(mr))

#define MAKEULONG(l, h) ((ULONG)(((USHORT)(l)) | ((ULONG)((USHORT)(h))) << 16))
#define MAKELONG(l, h) ((LONG)MAKEULONG(l, h))
#define MAKEUSHORT(l, h) ((USHORT)(((UCHAR)(l)) | ((USHORT)((UCHAR)(h))) << 8))
#define LOUCHAR(w) ((UCHAR)(w))
#define HIUCHAR(w) ((UCHAR)((USHORT)(w) >> 8))
#define LOUSHORT(l) ((USHORT)(ULONG)(l))
#define HIUSHORT(l) ((USHORT)((ULONG)(l) >> 16))

typedef struct _POINTL {
    LONG x;
    LONG y;
} POINTL, *PPOINTL;

typedef struct _RECTL {
    LONG xLeft;
    LONG yBottom;
    LONG xRight;
    LONG yTop;
} RECTL, *PRECTL;

/* Window procedure: window, message, two parameters. */
typedef MRESULT(EXPENTRY* PFNWP)(HWND, USHORT, MPARAM, MPARAM);
typedef void(EXPENTRY* PFN)(void);

#ifdef __cplusplus
}
#endif

#endif
