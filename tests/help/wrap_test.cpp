// WrapHelpText on its own: a font where every character is 6 pixels wide.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "layout.h"

namespace {

struct Widths {
    LONG w[HELP_WIDTH_COUNT];
    explicit Widths(LONG each) {
        for (LONG& x : w) x = each;
    }
};

// The lines as strings, with the table's full capacity and a guard after it.
std::vector<std::string> Wrap(const std::string& text, SHORT width, const LONG* widths) {
    HelpLine lines[HELP_LINE_LIMIT + 1] = {};
    SHORT count = -1;
    const UCHAR* bytes = reinterpret_cast<const UCHAR*>(text.data());
    WrapHelpText(bytes, static_cast<ULONG>(text.size()), width, widths, lines, &count);
    EXPECT_EQ(lines[HELP_LINE_LIMIT].chars, nullptr) << "wrote past the table";
    std::vector<std::string> out;
    for (SHORT i = 0; i < count; ++i) {
        EXPECT_GE(lines[i].length, 0);
        EXPECT_GE(lines[i].chars, bytes);
        EXPECT_LE(lines[i].chars + lines[i].length, bytes + text.size()) << "line " << i;
        out.emplace_back(reinterpret_cast<const char*>(lines[i].chars), lines[i].length);
    }
    return out;
}

std::string Repeat(const std::string& piece, int times) {
    std::string s;
    for (int i = 0; i < times; ++i) s += piece;
    return s;
}

struct WrapCase {
    const char* name;
    std::string text;
    SHORT width;
    std::vector<std::string> lines;
};

class WrapHelpTextCases : public testing::TestWithParam<WrapCase> {};

TEST_P(WrapHelpTextCases, GivesTheLines) {
    const WrapCase& c = GetParam();
    Widths six(6);
    EXPECT_EQ(Wrap(c.text, c.width, six.w), c.lines);
}

std::vector<std::string> ManyEmpty(int count) { return std::vector<std::string>(count, ""); }

// 127 line ends, then "abcd efgh": the 128th line is opened by the last CR.
std::vector<std::string> FullByLineEnd() { return ManyEmpty(HELP_LINE_LIMIT); }

// 126 line ends, then a line whose overflow opens the 128th line at "ef"
// and whose CR then closes it just before itself.
std::vector<std::string> FullByOverflowThenCR() {
    std::vector<std::string> v = ManyEmpty(126);
    v.push_back("abcd");
    v.push_back("ef");
    return v;
}

// 127 lines, then an overflow opens the 128th: it holds what had been read.
std::vector<std::string> FullByOverflow() {
    std::vector<std::string> v = ManyEmpty(126);
    v.push_back("abcd");
    v.push_back("ef ");
    return v;
}

INSTANTIATE_TEST_SUITE_P(
    Layout, WrapHelpTextCases,
    testing::Values(
        WrapCase{"ThreeWords", "aaaa bbbb cccc", 48, {"aaaa", "bbbb", "cccc"}},
        WrapCase{"ExactWidthFits", "aaaa bbb", 48, {"aaaa bbb"}},
        WrapCase{"BreakBetweenTwoBlanks", "aaaa.  bbbb", 36, {"aaaa.", " bbbb"}},
        WrapCase{"LongFirstWord", "abcdefghijklmnop qr st", 60, {"", "abcdefghijklmnop", "qr st"}},
        WrapCase{"LongLaterWord", "ab cdefghijklmnop qr", 60, {"ab", "cdefghijklmnop", "qr"}},
        WrapCase{"LineEndBeforeEndMark", "aaaa bbbb\r\n\x1A", 600, {"aaaa bbbb", ""}},
        WrapCase{"LoneCRAndLoneLF", "aaaa\rbbbb\nccc\x1A", 600, {"aaaa", "bbbb\nccc"}},
        WrapCase{"Paragraphs", "Title\r\n\r\nOne two\x1A", 600, {"Title", "", "One two"}},
        // An empty line overflows too: its CR alone is wider than 0.
        WrapCase{"ZeroWidth", "ab cd\r\n\r\nef gh", 0, {"", "ab", "cd", "", "", "", "ef", "gh"}},
        WrapCase{"NegativeWidth", "ab cd ef", -12, {"", "ab", "cd", "ef"}},
        WrapCase{"EndMarkStopsTheText", "ab\x1A cd", 600, {"ab"}},
        WrapCase{"EndMarkFirstIsText", "\x1A", 600, {"\x1A"}},
        WrapCase{"SizeStopsBeforeEndMark", "ab cd", 600, {"ab cd"}},
        WrapCase{"TabBreaksButStays", "aaaa\tbbbb", 36, {"aaaa", "bbbb"}},
        WrapCase{"BulletIsNoBreak", "\x10 aaaa", 600, {"\x10 aaaa"}},
        WrapCase{"LastWordOverflows", "aaaa bbbb", 48, {"aaaa", "bbbb"}},
        WrapCase{"FullByLineEnd", Repeat("\r\n", 127) + "abcd efgh", 600, FullByLineEnd()},
        WrapCase{"FullByOverflowThenCR", Repeat("\r\n", 126) + "abcd ef\r\ngh", 30, FullByOverflowThenCR()},
        WrapCase{"FullByOverflow", Repeat("\r\n", 126) + "abcd ef gh", 30, FullByOverflow()}),
    [](const testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST(WrapHelpText, NullOrEmptyGivesNoLines) {
    Widths six(6);
    HelpLine lines[HELP_LINE_LIMIT] = {};
    SHORT count = 7;
    WrapHelpText(nullptr, 10, 100, six.w, lines, &count);
    EXPECT_EQ(count, 0);
    count = 7;
    const UCHAR text[] = "abc";
    WrapHelpText(text, 0, 100, six.w, lines, &count);
    EXPECT_EQ(count, 0);
}

// A word per line from the second line on: the table stops at 128 lines and
// the last holds the word it was opened with, plus the blank just read.
TEST(WrapHelpText, StopsAt128Lines) {
    Widths six(6);
    std::string text = Repeat("w ", 200);
    HelpLine lines[HELP_LINE_LIMIT] = {};
    SHORT count = 0;
    WrapHelpText(reinterpret_cast<const UCHAR*>(text.data()), text.size(), 6, six.w, lines, &count);
    ASSERT_EQ(count, HELP_LINE_LIMIT);
    EXPECT_EQ(lines[0].length, 0);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(lines[1].chars), lines[1].length), "w");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(lines[127].chars), lines[127].length), "w ");
    // The same text wider shows all of it: 50 words of 12 pixels a line.
    WrapHelpText(reinterpret_cast<const UCHAR*>(text.data()), text.size(), 600, six.w, lines, &count);
    ASSERT_EQ(count, 4);
    EXPECT_EQ(lines[3].chars + lines[3].length, reinterpret_cast<const UCHAR*>(text.data()) + text.size());
}

// Bytes outside 32..126 take the blank's width, whatever the table holds
// further on; 0x7F and 0xFF are no break points.
TEST(WrapHelpText, UnprintableBytesAreMeasuredAsBlanks) {
    Widths widths(10);
    widths.w[0] = 2;  // the blank
    std::string text = "\x7F\xFF\x80\x01 ab";
    // Four unprintable bytes and the blank: 10 wide, fits 10 exactly.
    EXPECT_EQ(Wrap(text, 10, widths.w), (std::vector<std::string>{"\x7F\xFF\x80\x01", "ab"}));
    EXPECT_EQ(Wrap(text, 30, widths.w), (std::vector<std::string>{"\x7F\xFF\x80\x01 ab"}));
}

// The size is the end even when the next byte in memory would go on.
TEST(WrapHelpText, NeverReadsPastTheSize) {
    Widths six(6);
    const std::string block = "ab\r";  // the CR is the last byte: no LF is looked for after it
    HelpLine lines[HELP_LINE_LIMIT] = {};
    SHORT count = 0;
    std::vector<UCHAR> exact(block.begin(), block.end());
    WrapHelpText(exact.data(), exact.size(), 600, six.w, lines, &count);
    ASSERT_EQ(count, 2);
    EXPECT_EQ(lines[0].length, 2);
    EXPECT_EQ(lines[1].chars, exact.data() + exact.size());
    EXPECT_EQ(lines[1].length, 0);
}

}  // namespace
