// Reading RT_DIALOG bytes: the layout the resource compiler writes, and
// damaged bytes refused instead of read past.
#include <gtest/gtest.h>
#include "dialog/dlgtemplate.h"
#include "harness.h"

namespace dialog_test {
namespace {

// A small frame with three controls for the tests below. ReadsEveryFieldOfFrameAndControls checks
// the children by index, so their order counts: static text, entry field, OK button.
Win SaveAsLike() {
    return {"#1",
            "",
            kDialogStyle,
            512,
            59,
            81,
            209,
            50,
            0,
            {{"#5", "Save Preference as", 0x80010001, -1, 8, 38, 191, 8, 0, {}},
             {"#6", "", 0x8002000C, 513, 10, 25, 190, 8, 0, {}},
             {"#3", "OK", 0x80030400, 1, 8, 4, 38, 12, 0, {}}}};
}

TEST(DialogTemplate, ReadsEveryFieldOfFrameAndControls) {
    auto bytes = Encode(SaveAsLike());
    auto t = pm::dialog::ParseDialogTemplate(bytes.data(), bytes.size());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->className, "#1");
    EXPECT_EQ(t->style, 0x14000090u);
    EXPECT_EQ(t->id, 512);
    EXPECT_EQ(t->x, 59);
    EXPECT_EQ(t->y, 81);
    EXPECT_EQ(t->cx, 209);
    EXPECT_EQ(t->cy, 50);
    EXPECT_EQ(t->codePage, 850);
    // Fatal on a mismatch, because the lines below index children up to 2.
    ASSERT_EQ(t->children.size(), 3u);
    EXPECT_EQ(t->children[0].text, "Save Preference as");
    // The id must come back signed: the same 16 bits read unsigned would be 65535 and fail here.
    EXPECT_EQ(t->children[0].id, -1);
    EXPECT_EQ(t->children[1].className, "#6");
    EXPECT_EQ(t->children[1].style, 0x8002000Cu);
    EXPECT_EQ(t->children[2].cx, 38);
    EXPECT_EQ(t->children[2].cy, 12);
}

TEST(DialogTemplate, EveryTruncationIsRefused) {
    auto bytes = Encode(SaveAsLike());
    // The loop stops one short of the full size, so each proper prefix is tried, from no bytes at
    // all to all but the last one.
    for (std::size_t n = 0; n < bytes.size(); ++n)
        EXPECT_FALSE(pm::dialog::ParseDialogTemplate(bytes.data(), n)) << "cut at " << n;
}

TEST(DialogTemplate, TextBytesAreKeptAsTheyAre) {
    Win w = SaveAsLike();
    // The length 4 is given because the text holds a zero byte; built from the pointer alone, the
    // string would end after two characters.
    w.children[0].text = std::string("\x81\xFF\x00z", 4);
    auto bytes = Encode(w);
    auto t = pm::dialog::ParseDialogTemplate(bytes.data(), bytes.size());
    ASSERT_TRUE(t);
    EXPECT_EQ(t->children[0].text, std::string("\x81\xFF\x00z", 4));
}

TEST(DialogTemplate, NestingBeyondAnyDialogIsRefused) {
    Win w{"#1", "", 0, 1, 0, 0, 1, 1, 0, {}};
    Win* at = &w;
    for (int i = 0; i < 50; ++i) {
        // Each vector gets a single push before the pointer moves into its new element, so no
        // reallocation leaves `at` dangling. The result is a chain of 50 windows below the root.
        at->children.push_back({"#1", "", 0, 1, 0, 0, 1, 1, 0, {}});
        at = &at->children.back();
    }
    auto bytes = Encode(w);
    EXPECT_FALSE(pm::dialog::ParseDialogTemplate(bytes.data(), bytes.size()));
}

TEST(DialogTemplate, ChildCountLargerThanTheBytesIsRefused) {
    auto bytes = Encode(Win{"#1", "", 0, 1, 0, 0, 1, 1, 0, {}});
    // With no children the encoding ends in the child count, so its last two bytes can be
    // overwritten in place. Both become 0xFF, so byte order does not matter.
    bytes[bytes.size() - 2] = 0xFF;  // 65535 children announced, none there
    bytes[bytes.size() - 1] = 0xFF;
    EXPECT_FALSE(pm::dialog::ParseDialogTemplate(bytes.data(), bytes.size()));
}

}  // namespace
}  // namespace dialog_test
