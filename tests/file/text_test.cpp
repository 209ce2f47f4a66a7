/*
 * Runs tables of short strings through the text helpers on their own, without a preference file.
 * SkipBlanks and TrimTrailing deal with white space around text, while ReadNumber and ReadColour
 * turn text into values and give 0 where no digits are found.
 */
#include <gtest/gtest.h>

#include <string>

#include "preffile.h"
#include "text.h"

TEST(SkipBlanks, StopsAtTheFirstCharacterThatIsNotWhiteSpace) {
    struct Case {
        const char* text;
        size_t skipped;
    } cases[] = {
        {"", 0},     {"abc", 0}, {" \t\n\v\f\rx", 6}, {"   ", 3}, {"\xA0x", 0},  // 0xA0 is no blank
        {"\x1C", 0},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        // The result points into the same text, so its distance from the start is the number of
        // characters skipped.
        EXPECT_EQ(SkipBlanks(text.data()) - text.data(), (ptrdiff_t)c.skipped) << '"' << c.text << '"';
    }
}

TEST(TrimTrailing, CutsWhiteSpaceAtTheEndInPlace) {
    struct Case {
        const char* text;
        const char* trimmed;
    } cases[] = {
        {"", ""}, {"a", "a"}, {"a \t\r\n", "a"}, {" a b ", " a b"}, {"\v\f", ""}, {"a\xA0", "a\xA0"},
    };
    for (const Case& c : cases) {
        std::string text = c.text;
        EXPECT_EQ(TrimTrailing(text.data()), text.data());
        // c_str() is compared up to the first NUL, which is where the cut shows; the string's own
        // size does not change.
        EXPECT_STREQ(text.c_str(), c.trimmed) << '"' << c.text << '"';
    }
}

TEST(ReadNumber, SignDigitsAndWrapAround) {
    // One sign may stand directly before the digits, and the value is kept modulo 2^32: 4294967297
    // is 2^32 + 1 and gives 1.
    struct Case {
        const char* text;
        LONG value;
    } cases[] = {
        {"0", 0},
        {"700", 700},
        {" \t 12x", 12},
        {"-3", -3},
        {"+7", 7},
        {"", 0},
        {"abc", 0},
        {"--1", 0},
        {"- 1", 0},
        {"\n5", 0},  // only blanks and tabs come before a number
        {"2147483647", 2147483647},
        {"2147483648", (LONG)0x80000000},
        {"-2147483648", (LONG)0x80000000},
        {"4294967297", 1},
        {"-4294967295", 1},
        {"99999999999999999999", (LONG)(ULONG)1661992959u},  // 10^20 - 1 modulo 2^32
    };
    for (const Case& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReadColour, ThreeComponentsEachModulo256) {
    // The first number takes the high byte. After each number the rest of its word is passed over,
    // so "1,2,3" yields 1 and then two zeros.
    struct Case {
        const char* text;
        LONG colour;
    } cases[] = {
        {" 255 128 0", 0xFF8000}, {"300 -1 7", 0x2CFF07},      {"12", 0x0C0000}, {"1,2,3", 0x010000},
        {"+5 6 7", 0x050505},     {"255 255 255 9", 0xFFFFFF}, {"", 0},          {"\r\n1\r2\t3\n", 0x010203},
        {"256 512 -256", 0},      {"1 -2-3 4", 0x01FE04},  // the pass goes over "-2-3" whole
    };
    for (const Case& c : cases) EXPECT_EQ(ReadColour(c.text), c.colour) << '"' << c.text << '"';
}
