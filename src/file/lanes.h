/* Eight bytes of a line at a time.  A test marks each byte of a word (a
   lane) that passes with the lane's top bit, exactly in every lane, so the
   first marked lane is the first such byte in memory in either byte order. */
#ifndef VARNEK_LANES_H
#define VARNEK_LANES_H

#include <stdint.h>
#include <string.h>

#include <bit>

#include "pm.h"

#define EVERY_LANE 0x0101010101010101u
#define LANE_TOPS 0x8080808080808080u
#define LANE_LOWS 0x7F7F7F7F7F7F7F7Fu

static inline uint64_t WordAt(const void *bytes)
{
    uint64_t word;
    memcpy(&word, bytes, sizeof word);
    return word;
}

/* Lanes that hold zero.  The low seven bits of a lane plus 0x7F reach its
   top bit unless all are clear, and never carry into the next lane. */
static inline uint64_t ZeroLanes(uint64_t word)
{
    return ~(((word & LANE_LOWS) + LANE_LOWS) | word | LANE_LOWS);
}

static inline uint64_t LanesEqualTo(uint64_t word, UCHAR byte)
{
    return ZeroLanes(word ^ (EVERY_LANE * byte));
}

/* Lanes that hold A to Z or a to z.  Folded to lower case and to seven
   bits, a lane plus 0x1F reaches its top bit from "a" on and plus 0x05
   from past "z" on, again without a carry. */
static inline uint64_t LetterLanes(uint64_t word)
{
    uint64_t folded = (word | EVERY_LANE * 0x20) & LANE_LOWS;
    uint64_t fromA = folded + EVERY_LANE * 0x1F;
    uint64_t pastZ = folded + EVERY_LANE * 0x05;
    return fromA & ~pastZ & ~word & LANE_TOPS;
}

/* The place in memory of the first marked lane; `lanes` is not zero. */
static inline size_t FirstLane(uint64_t lanes)
{
    if constexpr (std::endian::native == std::endian::little)
        return (size_t)std::countr_zero(lanes) / 8;
    else
        return (size_t)std::countl_zero(lanes) / 8;
}

/* All bits of the first `count` bytes in memory of a word, none of the rest. */
static inline uint64_t FirstBytes(size_t count)
{
    if (count >= 8)
        return ~(uint64_t)0;
    if constexpr (std::endian::native == std::endian::little)
        return ((uint64_t)1 << (8 * count)) - 1;
    else
        return ~(~(uint64_t)0 >> (8 * count));
}

#endif
