/* A checksum of a file's bytes, taken as they stream past in pieces of any
   size: it tells a file another process rewrote from the one this process
   read, also when the rewrite kept its size and time stamp. */
#ifndef VARNEK_FILE_BYTESUM_H
#define VARNEK_FILE_BYTESUM_H

#include <stddef.h>
#include <stdint.h>

#include "pm.h"

typedef struct _ByteSum {
    uint64_t sum;
    uint64_t length; /* bytes added */
    UCHAR held[8];   /* the bytes of a word not yet whole, length % 8 of them */
} ByteSum;

VOID StartByteSum(ByteSum *sum);
VOID AddToByteSum(ByteSum *sum, const void *bytes, size_t length);
/* The sum of every byte added, whatever pieces they came in. */
uint64_t ByteSumValue(const ByteSum *sum);

#endif
