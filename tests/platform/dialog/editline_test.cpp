// The entry field's editing rules: limit, selection, cursor keys, 8-bit text.
#include "dialog/editline.h"
#include <gtest/gtest.h>

namespace pm::dialog {
namespace {

// Exercises EditLine on its own, with no window: each test builds a fresh field, drives it through
// typing, cursor keys or setters, then reads back the text, the selection bounds and the change
// flag. Type answers whether the character was taken, so the loops count acceptances or refusals
// by adding up its results. The limit applies to typed and set text alike, and a collapsed
// selection, where both bounds are equal, is simply the cursor position.
TEST(EditLine, DefaultLimitIs32AndTypingBeyondIsRefused) {
    EditLine e;
    int accepted = 0;
    for (int i = 0; i < 40; ++i) accepted += e.Type('a' + i % 26);
    EXPECT_EQ(accepted, 32);
    EXPECT_EQ(e.Text().size(), 32u);
}

TEST(EditLine, LimitOf100With120Typed) {
    EditLine e;
    e.SetLimit(100);
    int refused = 0;
    for (int i = 0; i < 120; ++i) refused += !e.Type('0' + i % 10);
    EXPECT_EQ(refused, 20);
    ASSERT_EQ(e.Text().size(), 100u);
    // Character i is the digit i % 10, so positions 90 to 99 hold 0 to 9. This shows that the
    // first 100 were kept and the late ones dropped, which the size alone would not.
    EXPECT_EQ(e.Text().substr(90), "0123456789");
}

TEST(EditLine, TypingReplacesTheSelectionEvenAtTheLimit) {
    EditLine e;
    e.SetLimit(5);
    e.SetText("Work1");
    e.SetSel(0, 5);
    // The field is full, 5 of 5, yet the key is taken because the selected text goes first and
    // makes room.
    EXPECT_TRUE(e.Type('N'));
    EXPECT_EQ(e.Text(), "N");
    EXPECT_EQ(e.Cursor(), 1u);
    EXPECT_FALSE(e.HasSelection());
}

TEST(EditLine, EveryByteFrom0x20UpIsText) {
    EditLine e;
    e.SetLimit(300);
    for (int b = 0x20; b <= 0xFF; ++b) EXPECT_TRUE(e.Type(static_cast<unsigned char>(b))) << b;
    // 0x20 to 0xFF is 224 characters, or 0xE0. The limit of 300 leaves room to spare, so the
    // refusals below come from the byte values and not from a full field.
    EXPECT_EQ(e.Text().size(), 0xE0u);
    EXPECT_EQ(static_cast<unsigned char>(e.Text().back()), 0xFF);
    for (int b : {0x00, 0x08, 0x0D, 0x1B, 0x1F}) EXPECT_FALSE(e.Type(static_cast<unsigned char>(b))) << b;
}

TEST(EditLine, Keys) {
    struct Case {
        const char* what;
        void (*keys)(EditLine&);
        const char* text;
        // Expected selection bounds after the keys; equal values mean no selection, with the
        // cursor there.
        std::size_t first, last;
    } cases[] = {
        {"backspace at end", [](EditLine& e) { e.Backspace(); }, "abc", 3, 3},
        {"left then delete",
         [](EditLine& e) {
             e.Left(false);
             e.Delete();
         },
         "abc", 3, 3},
        {"home, delete",
         [](EditLine& e) {
             e.Home(false);
             e.Delete();
         },
         "bcd", 0, 0},
        {"home, backspace does nothing",
         [](EditLine& e) {
             e.Home(false);
             e.Backspace();
         },
         "abcd", 0, 0},
        {"end, delete does nothing",
         [](EditLine& e) {
             e.End(false);
             e.Delete();
         },
         "abcd", 4, 4},
        {"shift+home selects",
         [](EditLine& e) {
             e.Left(false);
             // Left moves the cursor from 4 to 3, and the shifted Home extends from there to 0, so
             // the selection is 0 to 3 and leaves out the d.
             e.Home(true);
         },
         "abcd", 0, 3},
        {"selection deleted by backspace",
         [](EditLine& e) {
             e.SetSel(1, 3);
             e.Backspace();
         },
         "ad", 1, 1},
        {"left collapses a selection",
         [](EditLine& e) {
             e.SetSel(1, 3);
             // The cursor goes to the near edge of the selection, 1, and not one step left of
             // where it stood.
             e.Left(false);
         },
         "abcd", 1, 1},
        {"right collapses a selection",
         [](EditLine& e) {
             e.SetSel(1, 3);
             e.Right(false);
         },
         "abcd", 3, 3},
        {"right stops at the end",
         [](EditLine& e) {
             e.Right(false);
             e.Right(false);
         },
         "abcd", 4, 4},
        {"type in the middle",
         [](EditLine& e) {
             e.Home(false);
             e.Right(false);
             e.Type('X');
         },
         "aXbcd", 2, 2},
    };
    for (const auto& c : cases) {
        EditLine e;
        // Setting the text leaves the cursor at its end, 4; the cases that do not start with Home,
        // End or SetSel depend on that.
        e.SetText("abcd");
        c.keys(e);
        EXPECT_EQ(e.Text(), c.text) << c.what;
        EXPECT_EQ(e.SelFirst(), c.first) << c.what;
        EXPECT_EQ(e.SelLast(), c.last) << c.what;
    }
}

TEST(EditLine, SetTextAndLimitCutLongText) {
    EditLine e;
    e.SetText(std::string(50, 'x'));
    EXPECT_EQ(e.Text().size(), 32u);
    e.SetLimit(100);
    e.SetText(std::string(150, 'y'));
    EXPECT_EQ(e.Text().size(), 100u);
    e.SetSel(10, 20);
    // Lowering the limit cuts text already there, from 100 to 15 characters, and the selection's
    // end at 20 must come back inside it.
    e.SetLimit(15);
    EXPECT_EQ(e.Text().size(), 15u);
    EXPECT_LE(e.SelLast(), 15u);
    e.SetSel(40, 90);  // beyond the text: clamped
    EXPECT_EQ(e.SelFirst(), 15u);
}

TEST(EditLine, ChangedIsReportedOnceAndOnlyForRealChanges) {
    EditLine e;
    EXPECT_FALSE(e.TakeChanged());
    e.SetText("same");
    EXPECT_TRUE(e.TakeChanged());
    EXPECT_FALSE(e.TakeChanged());
    // Setting equal text, moving and selecting are not changes. The moves leave 0 to 3 selected,
    // so the Delete below has something to remove.
    e.SetText("same");
    e.Left(false);
    e.Home(true);
    EXPECT_FALSE(e.TakeChanged());
    e.Delete();
    EXPECT_TRUE(e.TakeChanged());
}

}  // namespace
}  // namespace pm::dialog
