// Reading RT_MENU resources.
#include "menu/menu_resource.h"
#include <gtest/gtest.h>
#include "desk.h"

namespace pm::menu {
namespace {

using menutest::MenuBytes;
using menutest::ProgramMenu;

// Turns the sample menu into resource bytes with MenuBytes, gives them to ParseMenu and checks the
// tree of ItemSpec that comes back. The same bytes, cut short or with a byte added, then show
// which lengths the parser accepts. The last test builds its own bytes by hand to reach a nesting
// depth the sample doesn't have.
TEST(MenuResource, ReadsTheProgramMenu) {
    std::vector<std::uint8_t> bytes = MenuBytes(ProgramMenu());
    std::vector<ItemSpec> items;
    std::string error;
    ASSERT_TRUE(ParseMenu(bytes.data(), bytes.size(), &items, &error)) << error;
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].item.id, 256);
    EXPECT_EQ(items[0].item.text, "~Preference");
    EXPECT_EQ(items[0].item.style, MIS_TEXT | MIS_SUBMENU);
    ASSERT_EQ(items[0].children.size(), 7u);
    EXPECT_EQ(items[0].children[5].item.style, MIS_SEPARATOR);
    EXPECT_EQ(items[0].children[5].item.attribute, MIA_DISABLED);
    EXPECT_EQ(items[0].children[6].item.id, SC_CLOSE);
    EXPECT_EQ(items[0].children[6].item.style, MIS_TEXT | MIS_SYSCOMMAND);
    EXPECT_EQ(items[0].children[6].item.text, "E~xit\tF3");
    ASSERT_EQ(items[1].children.size(), 3u);
    EXPECT_EQ(items[1].children[0].item.style, MIS_TEXT | MIS_HELP);
}

TEST(MenuResource, EveryTruncationIsAnError) {
    std::vector<std::uint8_t> bytes = MenuBytes(ProgramMenu());
    // Starts at 0, the empty resource, and stops one byte short of the full length, which has to
    // succeed.
    for (std::size_t n = 0; n < bytes.size(); ++n) {
        std::vector<ItemSpec> items;
        std::string error;
        EXPECT_FALSE(ParseMenu(bytes.data(), n, &items, &error)) << n;
        // A false return alone is not enough: the caller needs a text to report.
        EXPECT_FALSE(error.empty()) << n;
    }
}

TEST(MenuResource, PaddingAfterTheMenuIsIgnored) {
    std::vector<std::uint8_t> bytes = MenuBytes(ProgramMenu());
    bytes.push_back(0);
    std::vector<ItemSpec> items;
    std::string error;
    EXPECT_TRUE(ParseMenu(bytes.data(), bytes.size(), &items, &error)) << error;
    EXPECT_EQ(items.size(), 2u);
}

TEST(MenuResource, NestingHasALimit) {
    // Submenus inside submenus, far deeper than any menu: refused, not a
    // stack overflow.
    std::vector<std::uint8_t> bytes;
    const int depth = 10000;
    for (int i = 0; i < depth; ++i) {
        // Ten bytes per level, so 100000 bytes of open submenus before the two closing zeros.
        std::uint8_t item[] = {1, 0, MIS_SUBMENU | MIS_TEXT, 0, 0, 0, 1, 0, 0, 0};
        bytes.insert(bytes.end(), item, item + sizeof item);
    }
    bytes.push_back(0);
    bytes.push_back(0);
    std::vector<ItemSpec> items;
    std::string error;
    EXPECT_FALSE(ParseMenu(bytes.data(), bytes.size(), &items, &error));
    // Running out of bytes would also return false, so the text has to show that the depth was the
    // reason.
    EXPECT_NE(error.find("nested"), std::string::npos) << error;
}

}  // namespace
}  // namespace pm::menu
