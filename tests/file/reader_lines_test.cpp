// How the reader cuts the file into lines and which lines it takes for
// settings.  Lines where its pieces have their edges: at the end of a chunk
// fetched from the file, where a long line is cut into pieces of 255
// characters, and at the 0x1A that ends the data; each line is placed so
// that the edge falls on a chosen character of it, and the settings read
// show whether it came through whole, cut where it should be, or not at all.
// Then key lines whose text before the colon is all but a key: a letter
// more or less, another case, a character next to the letters in the
// character set, or a NUL.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "linesource.h"
#include "readerfixture.h"

namespace {

const std::string kHeader = "[A]\r\n";

// Comment lines of exactly `size` bytes (at least 3).
std::string Filler(size_t size) {
    std::string text;
    while (size > 0) {
        size_t line = size > 80 ? 60 : size;
        text += ";" + std::string(line - 3, 'f') + "\r\n";
        size -= line;
    }
    return text;
}

// `text` appended to `bytes` so that its character `index` lands at file
// offset `offset`.
void Place(std::string& bytes, size_t offset, size_t index, const std::string& text) {
    size_t start = offset - index;
    ASSERT_GE(start, bytes.size() + 3) << "no room for filler";
    bytes += Filler(start - bytes.size()) + text;
}

struct Expect {
    const char* key;
    std::string value;
};

struct Case {
    const char* what;
    std::string bytes;
    std::vector<Expect> expects;
};

std::vector<Case> Cases() {
    const size_t edge = SOURCE_CHUNK;  // first byte of the second chunk
    std::vector<Case> cases;
    auto add = [&](const char* what, size_t offset, size_t index, const std::string& line, std::string after,
                   std::vector<Expect> expects) {
        Case c{what, kHeader, expects};
        Place(c.bytes, offset, index, line);
        c.bytes += after;
        cases.push_back(c);
    };
    add("CR of a CR LF ends the chunk", edge - 1, 7, "Beep: 5\r\n", "Menu: 1 2 3\r\n",
        {{"Beep", "5"}, {"Menu", "1 2 3"}});
    add("LF alone starts the next chunk", edge, 7, "Beep: 5\n", "Menu: 1 2 3\n",
        {{"Beep", "5"}, {"Menu", "1 2 3"}});
    add("key cut by the chunk end", edge, 6, "BorderWidth: 42\r\n", "", {{"BorderWidth", "42"}});
    add("number cut by the chunk end", edge, 21, "DoubleClickSpeed: 12345\r\n", "",
        {{"DoubleClickSpeed", "12345"}});
    add("colour cut between its numbers", edge, 9, "Menu: 10 20 30\r\n", "", {{"Menu", "10 20 30"}});
    add("0x1A in a later chunk ends the data", edge, 9, "Beep: 3\r\n\x1a", "Beep: 4\r\nMenu: 1 2 3\r\n",
        {{"Beep", "3"}, {"Menu", "255 255 255"}});
    add("last line without its end at the chunk end", edge - 1, 6, "Beep: 6", "", {{"Beep", "6"}});

    // A piece holds 255 characters: after 254 others, "B" is the last of the
    // first piece, and the rest, "eep: 5", is no key; after 255, the whole
    // key line is the second piece.
    const std::string pad254(254, 'x'), pad255(255, 'x');
    add("255th character ends the piece", 2000, 0, pad254 + "Beep: 5\r\n", "", {{"Beep", "1"}});
    add("256th character starts the next piece", 2000, 0, pad255 + "Beep: 5\r\n", "", {{"Beep", "5"}});
    add("number cut by the piece limit at the end of the data", 2000, 0,
        "DoubleClickSpeed: " + std::string(236, '0') + "78", "", {{"DoubleClickSpeed", "7"}});
    add("piece cut at the chunk end", edge, 255, pad255 + "Beep: 5\r\n", "", {{"Beep", "5"}});
    add("piece cut just past the chunk end", edge, 254, pad254 + "Beep: 5\r\n", "", {{"Beep", "1"}});
    // CR LF counts as the one LF: 254 characters and it fill one piece, and
    // the next line is read as its own.
    add("254 characters and CR LF across the chunk end", edge, 255, pad254 + "\r\nBeep: 7\r\n", "",
        {{"Beep", "7"}});
    add("255 characters, then CR LF as a piece of its own", edge, 255, pad255 + "\r\nBeep: 7\r\n", "",
        {{"Beep", "7"}});
    return cases;
}

}  // namespace

TEST_F(ReaderTest, LinesReadWholeAcrossChunkAndPieceEdges) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ReadText(c.bytes);
        ASSERT_EQ(preferenceList.count, 2);
        EXPECT_EQ(std::string(preferenceList.records[1].name), "A");
        for (const Expect& s : c.expects) EXPECT_EQ(Setting(1, s.key), s.value) << s.key;
    }
}

TEST_F(ReaderTest, KeyLinesMatchOnlyAWholeKeyBeforeTheColon) {
    struct KeyCase {
        std::string line;
        const char* key;
        const char* value;  // as read; the default when the line is no setting
    } cases[] = {
        {"Beep: 5", "Beep", "5"},
        {" \t Beep: 5", "Beep", "5"},
        {"Beep\t\v\f :5", "Beep", "5"},
        {"Beep:5:6", "Beep", "5"},
        {"InactiveTitleTextBgnd: 1 2 3", "InactiveTitleTextBgnd", "1 2 3"},  // the longest key
        {"InactiveTitleTextBgndX: 1 2 3", "InactiveTitleTextBgnd", "9 9 9"},
        {"XInactiveTitleTextBgnd: 1 2 3", "InactiveTitleTextBgnd", "9 9 9"},
        {"ActiveTitleTextBgndActiveTitleText: 1 2 3", "ActiveTitleText", "255 255 255"},
        {"Bee: 5", "Beep", "1"},
        {"Beeps: 5", "Beep", "1"},
        {"Beep x: 5", "Beep", "1"},
        {"BEEP: 5", "Beep", "1"},
        {"Beep@: 5", "Beep", "1"},  // the characters next to the letters
        {"Beep[: 5", "Beep", "1"},
        {"Beep`: 5", "Beep", "1"},
        {"Beep{: 5", "Beep", "1"},
        {"@eep: 5", "Beep", "1"},
        {"Beep\xc2: 5", "Beep", "1"},
        {"Beep\xe2: 5", "Beep", "1"},
        {std::string("Beep\0: 5", 7), "Beep", "1"},
        {std::string("Be\0ep: 5", 8), "Beep", "1"},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.line);
        ReadText(kHeader + "InactiveTitleTextBgnd: 9 9 9\r\n" + c.line + "\r\n");
        ASSERT_EQ(preferenceList.count, 2);
        EXPECT_EQ(Setting(1, c.key), c.value);
    }
}
