#include "bytesum.h"

#include <string.h>

#include "lanes.h"

/* A word at a time: a multiply and a fold for eight bytes. */
static uint64_t Mix(uint64_t sum, uint64_t word)
{
    sum = (sum ^ word) * 0x9E3779B97F4A7C15ull;
    return sum ^ (sum >> 29);
}

VOID StartByteSum(ByteSum *sum)
{
    memset(sum, 0, sizeof *sum);
    sum->sum = 0x243F6A8885A308D3ull;
}

/* Words are taken as eight bytes in memory, so a word split between two
   pieces sums as the same word once it is whole. */
VOID AddToByteSum(ByteSum *sum, const void *bytes, size_t length)
{
    const UCHAR *next = (const UCHAR *)bytes;
    size_t held = sum->length % 8;
    sum->length += length;
    if (held > 0) {
        size_t taken = length < 8 - held ? length : 8 - held;
        memcpy(sum->held + held, next, taken);
        next += taken;
        length -= taken;
        if (held + taken < 8)
            return;
        sum->sum = Mix(sum->sum, WordAt(sum->held));
    }
    for (; length >= 8; next += 8, length -= 8)
        sum->sum = Mix(sum->sum, WordAt(next));
    memcpy(sum->held, next, length);
}

uint64_t ByteSumValue(const ByteSum *sum)
{
    UCHAR last[8] = {0};
    memcpy(last, sum->held, sum->length % 8);
    return Mix(Mix(sum->sum, WordAt(last)), sum->length);
}
