/*
 * A two-entry table is registered once for the process, then read back through DosGetResource and
 * Find. A found resource arrives as a new segment of exactly its size that the caller frees, and a
 * failed lookup leaves the caller's selector untouched.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "pm.h"
#include "resources/resources.h"

namespace {

// The zero and the 0xFF inside the data would expose a copy that stops at a string end.
const std::uint8_t kText[] = {'H', 'e', 'l', 'p', 0, 0xFF};
const std::uint8_t kMenu[] = {1, 2, 3};
const pm::resources::Entry kTable[] = {
    {1024, 257, kText, sizeof kText},
    {RT_MENU, 1, kMenu, sizeof kMenu},
};
// The comma expression lets a namespace-scope initialiser do the registration before the tests
// run; kTable stands above it.
const bool registered = (pm::resources::Register(kTable, 2), true);

TEST(Resources, CopiedIntoASegmentOfExactlyTheirSize) {
    ASSERT_TRUE(registered);
    const struct {
        USHORT type, id;
        const std::uint8_t* data;
        std::size_t size;
    } cases[] = {{1024, 257, kText, sizeof kText}, {RT_MENU, 1, kMenu, sizeof kMenu}};
    for (const auto& c : cases) {
        SEL sel = 0;
        ASSERT_EQ(DosGetResource(0, c.type, c.id, &sel), NO_ERROR) << c.id;
        ULONG size = 0;
        ASSERT_EQ(DosSizeSeg(sel, &size), NO_ERROR);
        EXPECT_EQ(size, c.size);
        EXPECT_EQ(std::memcmp(MAKEP(sel, 0), c.data, c.size), 0);
        EXPECT_NE(MAKEP(sel, 0), c.data) << "a copy, not the bound bytes";
        EXPECT_EQ(DosFreeSeg(sel), NO_ERROR);
    }
}

TEST(Resources, MissingOnesAreReported) {
    // 77 is a marker that must survive all three failures.
    SEL sel = 77;
    EXPECT_EQ(DosGetResource(0, 1024, 999, &sel), ERROR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(DosGetResource(0, RT_DIALOG, 257, &sel), ERROR_RESOURCE_NOT_FOUND);
    EXPECT_EQ(DosGetResource(3, 1024, 257, &sel), ERROR_INVALID_HANDLE);
    EXPECT_EQ(sel, 77) << "nothing handed back on failure";
    EXPECT_EQ(pm::resources::Find(1024, 999), nullptr);
    ASSERT_NE(pm::resources::Find(1024, 257), nullptr);
    EXPECT_EQ(pm::resources::Find(1024, 257)->size, sizeof kText);
}

}  // namespace
