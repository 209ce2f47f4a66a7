/*
 * Keeps one process-wide table of memory segments and serves it to C callers by selector. Each
 * segment reserves kSegmentLimit bytes once, so a resize moves only the size mark and the address
 * holds until the segment is freed. Two maps, selector to segment and base address to selector,
 * change together under the table's single mutex. Allocation, resize and free write their trace
 * line after that lock is released.
 */
#include "kernel/segments.h"

#include <cstring>
#include <map>
#include <memory>
#include <mutex>

#include "fail/fail.h"
#include "pm_kernel.h"
#include "trace/trace.h"

// Under AddressSanitizer the unused tail of each reservation is poisoned,
// so that a program overrunning its segment is caught at the exact byte.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SEGMENT_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define SEGMENT_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define SEGMENT_POISON(p, n) ((void)(p), (void)(n))
#define SEGMENT_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace pm::kernel {
namespace {

struct Segment {
    std::unique_ptr<std::byte[]> memory;  // kSegmentLimit bytes
    std::size_t size = 0;

    // Growing clears just the added bytes: going from 100 to 300 zeroes offsets 100 to 299 and
    // keeps the first 100. Bytes given up by a shrink therefore read as zero if the segment grows
    // again. The caller keeps `bytes` within kSegmentLimit.
    void Resize(std::size_t bytes) {
        if (bytes > size) {
            // Unpoisoning has to come first, or AddressSanitizer would report the memset itself.
            SEGMENT_UNPOISON(memory.get() + size, bytes - size);
            std::memset(memory.get() + size, 0, bytes - size);
        } else {
            SEGMENT_POISON(memory.get() + bytes, size - bytes);
        }
        size = bytes;
    }
};

struct Table {
    std::mutex mutex;
    std::map<SEL, Segment> segments;
    // Ordered by base address, so that PmSegmentOf can find the nearest base at or below a
    // pointer.
    std::map<const std::byte*, SEL> byAddress;
    SEL next = 1;

    Segment* Find(SEL sel) {
        const auto it = segments.find(sel);
        return it == segments.end() ? nullptr : &it->second;
    }
};

Table& Shared() {
    static Table* table = new Table;  // lives past atexit: blocks may be freed late
    return *table;
}

// A USHORT cannot hold 65536, so 0 asks for the full 64 KB; 1 to 65535 stand for themselves.
std::size_t Bytes(USHORT size) { return size == 0 ? kSegmentLimit : size; }

// The caller holds the table's mutex.
SEL NewLocked(Table& t, std::size_t bytes) {
    // With all 65535 non-zero selectors taken, the search below would never end. 0 is kept out of
    // use because it reports failure.
    if (t.segments.size() >= 0xFFFF) return 0;
    while (t.next == 0 || t.segments.count(t.next)) ++t.next;  // wraps past 65535
    const SEL sel = t.next++;
    Segment seg;
    seg.memory.reset(new std::byte[kSegmentLimit]);
    // The whole reservation starts out poisoned; Resize then opens the first `bytes` of it.
    SEGMENT_POISON(seg.memory.get(), kSegmentLimit);
    seg.Resize(bytes);
    t.byAddress[seg.memory.get()] = sel;
    t.segments.emplace(sel, std::move(seg));
    return sel;
}

}  // namespace

SEL NewSegment(std::size_t bytes) {
    Table& t = Shared();
    std::lock_guard lock(t.mutex);
    return NewLocked(t, bytes);
}

}  // namespace pm::kernel

using namespace pm;
using kernel::Shared;

extern "C" {

// *pSel is written on success alone. An injected failure is decided before any segment is made, so
// there is nothing to undo.
USHORT APIENTRY DosAllocSeg(USHORT size, PSEL pSel, USHORT flags) {
    ULONG code = ERROR_NOT_ENOUGH_MEMORY;
    USHORT rc = NO_ERROR;
    SEL sel = 0;
    if (!pSel) {
        rc = ERROR_INVALID_PARAMETER;
    } else if (fail::Injected("DosAllocSeg", ERROR_NOT_ENOUGH_MEMORY, &code)) {
        rc = static_cast<USHORT>(code);
    } else if ((sel = kernel::NewSegment(kernel::Bytes(size))) == 0) {
        rc = ERROR_NOT_ENOUGH_MEMORY;
    } else {
        *pSel = sel;
    }
    if (trace::Enabled()) {
        trace::Line("DosAllocSeg(" + std::to_string(size) + ", " + std::to_string(sel) + ", " +
                    std::to_string(flags) + ") = " + std::to_string(rc));
    }
    return rc;
}

// A size of 0 grows the segment to 65536 bytes; it does not empty it. The selector is checked
// before a failure can be injected, so an unknown one gives ERROR_INVALID_HANDLE either way.
USHORT APIENTRY DosReallocSeg(USHORT size, SEL sel) {
    ULONG code = ERROR_NOT_ENOUGH_MEMORY;
    USHORT rc = NO_ERROR;
    {
        kernel::Table& t = Shared();
        std::lock_guard lock(t.mutex);
        kernel::Segment* seg = t.Find(sel);
        if (!seg) rc = ERROR_INVALID_HANDLE;
        else if (fail::Injected("DosReallocSeg", ERROR_NOT_ENOUGH_MEMORY, &code))
            rc = static_cast<USHORT>(code);
        else seg->Resize(kernel::Bytes(size));
    }
    if (trace::Enabled()) {
        trace::Line("DosReallocSeg(" + std::to_string(size) + ", " + std::to_string(sel) +
                    ") = " + std::to_string(rc));
    }
    return rc;
}

USHORT APIENTRY DosFreeSeg(SEL sel) {
    USHORT rc = NO_ERROR;
    {
        kernel::Table& t = Shared();
        std::lock_guard lock(t.mutex);
        const auto it = t.segments.find(sel);
        if (it == t.segments.end()) {
            rc = ERROR_INVALID_HANDLE;
        } else {
            // The poison was set by hand, so it is lifted before the block returns to the
            // allocator. The address entry goes next, while the segment still owns the pointer
            // that is its key.
            SEGMENT_UNPOISON(it->second.memory.get(), kernel::kSegmentLimit);
            t.byAddress.erase(it->second.memory.get());
            t.segments.erase(it);
        }
    }
    if (trace::Enabled()) {
        trace::Line("DosFreeSeg(" + std::to_string(sel) + ") = " + std::to_string(rc));
    }
    return rc;
}

USHORT APIENTRY DosSizeSeg(SEL sel, PULONG pSize) {
    kernel::Table& t = Shared();
    std::lock_guard lock(t.mutex);
    const kernel::Segment* seg = t.Find(sel);
    if (!seg) return ERROR_INVALID_HANDLE;
    if (!pSize) return ERROR_INVALID_PARAMETER;
    *pSize = static_cast<ULONG>(seg->size);
    return NO_ERROR;
}

PVOID APIENTRY PmSegmentAddress(SEL sel, USHORT off) {
    kernel::Table& t = Shared();
    std::lock_guard lock(t.mutex);
    kernel::Segment* seg = t.Find(sel);
    // One past the end is a valid address (an end pointer), nothing beyond.
    if (!seg || off > seg->size) return nullptr;
    // The lock covers the lookup, not the use of the result: the pointer holds until the segment
    // is freed.
    return seg->memory.get() + off;
}

SEL APIENTRY PmSegmentOf(PVOID p) {
    kernel::Table& t = Shared();
    std::lock_guard lock(t.mutex);
    const auto* b = static_cast<const std::byte*>(p);
    // upper_bound gives the first base above p, so one step back is the last base at or below it.
    // Landing on begin() means p lies below every base, or the table is empty.
    auto it = t.byAddress.upper_bound(b);
    if (it == t.byAddress.begin()) return 0;
    --it;
    const kernel::Segment* seg = t.Find(it->second);
    // The end pointer counts as inside, as in PmSegmentAddress: a 100-byte segment claims offsets
    // 0 to 100.
    return b <= it->first + seg->size ? it->second : 0;
}

}  // extern "C"
