/*
 * Segments are allocated, resized, measured and freed through the Dos calls, while MAKEP and
 * SELECTOROF convert between selectors and addresses. A size of 0 stands for the full 65536 bytes,
 * which a USHORT cannot hold. Growing keeps both address and contents, so pointers taken earlier
 * stay usable. Failed resizes are provoked in a probe process through PM_FAIL.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "pm.h"
#include "support/desk.h"
#include "support/process.h"

namespace {

ULONG SizeOf(SEL sel) {
    ULONG size = 0;
    EXPECT_EQ(DosSizeSeg(sel, &size), NO_ERROR);
    return size;
}

TEST(Segments, GrowInPlaceKeepingContents) {
    SEL sel = 0;
    ASSERT_EQ(DosAllocSeg(6400, &sel, SEG_NONSHARED), NO_ERROR);
    ASSERT_NE(sel, 0);
    auto* p = static_cast<unsigned char*>(MAKEP(sel, 0));
    ASSERT_NE(p, nullptr);
    for (int i = 0; i < 6400; ++i) p[i] = static_cast<unsigned char>(i);
    // The 0 comes last and makes the segment full size, which the write to p[65535] below depends
    // on.
    for (USHORT size : {12800, 19200, 0}) {
        ASSERT_EQ(DosReallocSeg(size, sel), NO_ERROR) << size;
        EXPECT_EQ(MAKEP(sel, 0), p) << size;
        EXPECT_EQ(SizeOf(sel), size ? size : 65536u);
        for (int i = 0; i < 6400; ++i) ASSERT_EQ(p[i], static_cast<unsigned char>(i)) << size;
        EXPECT_EQ(p[6400], 0) << "grown bytes start cleared";
    }
    p[65535] = 0xAA;  // the last byte of a full segment is usable
    ASSERT_EQ(DosReallocSeg(100, sel), NO_ERROR);
    EXPECT_EQ(SizeOf(sel), 100u);
    EXPECT_EQ(p[99], 99);
    EXPECT_EQ(DosFreeSeg(sel), NO_ERROR);
    EXPECT_EQ(MAKEP(sel, 0), nullptr);
    // A freed selector is refused by later calls, and MAKEP gives null for it.
    EXPECT_EQ(DosFreeSeg(sel), ERROR_INVALID_HANDLE);
    EXPECT_EQ(DosReallocSeg(10, sel), ERROR_INVALID_HANDLE);
}

TEST(Segments, AddressesMapBackToTheirSelector) {
    SEL a = 0, b = 0;
    ASSERT_EQ(DosAllocSeg(100, &a, 0), NO_ERROR);
    ASSERT_EQ(DosAllocSeg(0, &b, 0), NO_ERROR);
    EXPECT_NE(a, b);
    EXPECT_EQ(SizeOf(b), 65536u);
    EXPECT_EQ(SELECTOROF(MAKEP(a, 0)), a);
    EXPECT_EQ(SELECTOROF(MAKEP(a, 99)), a);
    EXPECT_EQ(SELECTOROF(MAKEP(b, 65535)), b);
    EXPECT_EQ(MAKEP(a, 101), nullptr) << "beyond the segment's size";
    int local = 0;
    // An address outside any segment, such as one on the stack, maps to selector 0.
    EXPECT_EQ(SELECTOROF(&local), 0);
    EXPECT_EQ(DosFreeSeg(a), NO_ERROR);
    EXPECT_EQ(DosFreeSeg(b), NO_ERROR);
}

TEST(Segments, BadArgumentsAreRefused) {
    EXPECT_EQ(DosAllocSeg(10, nullptr, 0), ERROR_INVALID_PARAMETER);
    EXPECT_EQ(DosSizeSeg(0, nullptr), ERROR_INVALID_HANDLE);
    EXPECT_EQ(MAKEP(0, 0), nullptr);
}

// An injected failure leaves the segment as it was: size, address, bytes.
TEST(Segments, FailedResizeChangesNothing) {
    // The name may carry "@n" for the call that fails and "=code" for its error; 0x1F is printed
    // as 31, and without a code the result is 8. The probe calls each function once, so the "@2"
    // rows never fail and show the resize going through.
    const struct {
        const char* fail;
        const char* from;
        const char* to;
        const char* out;
    } cases[] = {
        {"DosReallocSeg", "6400", "12800", "8 6400 1 1\n"},
        {"DosReallocSeg=0x1F", "100", "50", "31 100 1 1\n"},
        {"DosReallocSeg@2", "6400", "12800", "0 12800 1 1\n"},
        {"DosAllocSeg@2", "6400", "0", "0 65536 1 1\n"},
    };
    for (const auto& c : cases) {
        const auto r = support::RunWithEnv({CORE_PROBE, "grow", c.from, c.to}, {{"PM_FAIL", c.fail}});
        EXPECT_EQ(r.exitCode, 0) << c.fail << r.err;
        EXPECT_EQ(r.out, c.out) << c.fail;
    }
}

}  // namespace
