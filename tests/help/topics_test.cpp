// The ten help texts as the program carries them: their format, and how
// they come out as display lines.
#include <algorithm>
#include <string>

#include "help_desk.h"

namespace helptest {
namespace {

struct Topic {
    USHORT id;
    const char* firstLine;
};

const Topic kTopics[] = {
    {256, "Preference Menu"},
    {257, "Restore Preference"},
    {258, "Undo Restore"},
    {259, "Save Preference"},
    {260, "Save Preference As"},
    {261, "Delete Preference"},
    {262, "Exit Varnek"},
    {512, "Help Menu"},
    {513,
     "Varnek 1.00 saves and restores your Presentation Manager preference settings.  You can use it to:"},
    {514, "About Varnek"},
};

// Gives an empty string when the topic cannot be loaded, which callers see as a failed check. The
// bytes are copied before the segment is freed, and the length comes from the segment because the
// text ends with 0x1A, not a null.
std::string Resource(USHORT id) {
    SEL sel = 0;
    if (DosGetResource(0, 1024, id, &sel) != NO_ERROR) return "";
    ULONG size = 0;
    DosSizeSeg(sel, &size);
    std::string bytes(static_cast<const char*>(MAKEP(sel, 0)), size);
    DosFreeSeg(sel);
    return bytes;
}

// A display line points into the topic text and has no terminator, so its length must be passed
// along.
std::string LineText(const HelpLine& line) {
    return std::string(reinterpret_cast<const char*>(line.chars), line.length);
}

class HelpTopics : public HelpTest, public testing::WithParamInterface<Topic> {};

TEST_P(HelpTopics, AreInTheHelpTextFormat) {
    std::string text = Resource(GetParam().id);
    ASSERT_FALSE(text.empty());
    ASSERT_LT(text.size(), 32768u);
    EXPECT_EQ(text.back(), '\x1A');
    EXPECT_EQ(std::count(text.begin(), text.end(), '\x1A'), 1);
    // The two bytes before the end mark start at size - 3. A line end there would add an empty
    // last line to the display.
    EXPECT_NE(text.substr(text.size() - 3, 2), "\r\n") << "a line end before the end mark";
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = static_cast<unsigned char>(text[i]);
        EXPECT_LT(byte, 0x80) << "at " << i;
        EXPECT_NE(byte, '\t') << "at " << i;
        if (byte == '\r') {
            EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << "CR without LF at " << i;
        }
        if (byte == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "LF without CR at " << i;
        }
        bool printable = byte >= 0x20 && byte <= 0x7E;
        EXPECT_TRUE(printable || byte == '\r' || byte == '\n' || byte == 0x10 || byte == 0x1A)
            << "byte " << int(byte) << " at " << i;
        if (byte == 0x10) {
            EXPECT_TRUE(i == 0 || text[i - 1] == '\n') << "bullet inside a line at " << i;
            // A bullet as the very last byte is no problem here: reading a string at its size
            // gives a null, which fails the comparison.
            EXPECT_EQ(text[i + 1], ' ');
        }
    }
    // Paragraphs are one line each: never three line ends in a row.
    EXPECT_EQ(text.find("\r\n\r\n\r\n"), std::string::npos);
    std::string first = text.substr(0, text.find("\r\n"));
    EXPECT_EQ(first, GetParam().firstLine);
    // Topic 513 opens with a paragraph and not a title, so the rule of an empty second line does
    // not apply to it.
    if (GetParam().id != 513) {
        EXPECT_EQ(text.substr(first.size(), 4), "\r\n\r\n") << "no empty line after the title";
    }
}

TEST_P(HelpTopics, ShowTheirTitleFirstAndEndWithTheirLastParagraph) {
    ShowHelp(GetParam().id);
    ASSERT_TRUE(appState.helpWindowOpen);
    ASSERT_GT(helpLayout.lineCount, 0);
    // Staying below the limit shows that the text was not cut off for want of line entries.
    ASSERT_LT(helpLayout.lineCount, HELP_LINE_LIMIT);
    std::string first = LineText(helpLayout.lines[0]);
    std::string title = GetParam().firstLine;
    // Searching backwards from position 0 finds a match only at the start. An empty first line
    // would match as well, so the next check rules that out.
    EXPECT_EQ(title.rfind(first, 0), 0u) << first;  // 513's paragraph wraps: its start
    EXPECT_FALSE(first.empty());
    const HelpLine& last = helpLayout.lines[helpLayout.lineCount - 1];
    EXPECT_GT(last.length, 0);
    // topicTextSize counts the end mark, so the last line must stop one byte before topicText +
    // topicTextSize.
    EXPECT_EQ(last.chars + last.length, appState.topicText + appState.topicTextSize - 1)
        << "the last line stops right before the end mark";
}

INSTANTIATE_TEST_SUITE_P(All, HelpTopics, testing::ValuesIn(kTopics),
                         [](const testing::TestParamInfo<Topic>& info) {
                             return std::to_string(info.param.id);
                         });

struct Quoted {
    USHORT id;
    const char* line;
};

// These tests read the resource and open no window, so they do without the HelpTest set-up.
class HelpQuotedLines : public testing::TestWithParam<Quoted> {};

TEST_P(HelpQuotedLines, StandAsWritten) {
    std::string text = Resource(GetParam().id);
    std::string line = GetParam().line;
    EXPECT_NE(text.find(line), std::string::npos) << line;
}

// A text ending in \x1A must be the last thing in its topic, and one starting with \r\n must begin
// a line. Rewording a help text means changing its entry here too.
INSTANTIATE_TEST_SUITE_P(
    Texts, HelpQuotedLines,
    testing::Values(Quoted{257, "\r\nThe shortcut key for Restore Preference is Control+R.\x1A"},
                    Quoted{258, "\r\nThe shortcut key for Undo Restore is Alt+Backspace.\x1A"},
                    Quoted{259, "\r\nThe shortcut key for Save Preference is Control+S.\x1A"},
                    Quoted{260, "\r\nThe shortcut key for Save As is Control+A.\x1A"},
                    Quoted{261, "\r\nThe shortcut key for Delete Preference is Control+D.\x1A"},
                    Quoted{256, "\"Make this preference permanent\""}, Quoted{257, "\"Original Preference\""},
                    Quoted{257, "\"Make this preference permanent\""}, Quoted{512, "\"Varnek Help\""},
                    Quoted{512, "\"About Varnek\""}, Quoted{514, "\"About Varnek\""},
                    Quoted{513, "(Press Alt then F1.)"}, Quoted{513, "\r\nvarnek preference-name\r\n"},
                    Quoted{513, "Upper- and lower-case letters are considered the same."},
                    Quoted{513, "Enclose preference-name in double quotes if it contains a space."},
                    Quoted{513, "\r\nVarnek 1.00 works with OS/2 versions 1.1 and 1.2.\r\n"},
                    Quoted{513, "varnek.ini"}, Quoted{513, "DPATH"}));

// Six bullets in 256, one after another; three in 513, apart.
TEST(HelpBullets, FollowTheirTopicsLayout) {
    std::string menu = Resource(256);
    EXPECT_EQ(std::count(menu.begin(), menu.end(), '\x10'), 6);
    // The second bullet follows directly on the line after the first, with no empty line between
    // them.
    EXPECT_NE(menu.find("\r\n\x10 Screen colors\r\n\x10 "), std::string::npos);
    std::string program = Resource(513);
    EXPECT_EQ(std::count(program.begin(), program.end(), '\x10'), 3);
    // The longer pattern starts one line end earlier, so its position plus 2 equals the position
    // of the shorter one exactly when an empty line precedes the bullet. If neither is found, npos
    // + 2 wraps to 1 and the check fails.
    EXPECT_EQ(program.find("\r\n\x10"), program.find("\r\n\r\n\x10") + 2);
    // The same comparison for the second bullet; starting one past the first bullet keeps the
    // search from finding that one again.
    EXPECT_EQ(program.find("\r\n\x10", program.find("\x10") + 1),
              program.find("\r\n\r\n\x10", program.find("\x10")) + 2);
}

}  // namespace
}  // namespace helptest
