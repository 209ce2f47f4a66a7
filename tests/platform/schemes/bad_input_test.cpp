// Files the readers refuse: whole, with the file, the line and the fault.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "scheme_test_support.h"
#include "support/case_name.h"

namespace {

using namespace schemetest;
using pm::schemes::Format;

// Checks that scheme text with a fault is refused as a whole, and that the message says where and
// why. Each row of kBad goes through ParseSchemeText as a test of its own, and a separate test
// reads sound text built on the same frames. SchemeFileOnDisk uses ReadSchemeFile instead, with
// paths whose absence, kind or length is the fault. The strings k13 and kGood have to stay above
// kBad: its rows join them while the table is being initialized, and objects in one source file
// are initialized in the order they are written.
const std::string k13 = "0,0,0,0,0,0,0,0,0,0,0,0,0";
const std::string kGood = "Good=" + k13 + "\r\n";

// One refused input and the message it has to produce.
struct Bad {
    // Also the source of the test's name, so it has to differ from row to row.
    const char* what;
    // Guess leaves the choice of reader to the parser; a named format forces that reader on text
    // that may belong to another.
    Format format;
    // A std::string and not a char pointer, since some rows hold zero bytes.
    std::string bytes;
    int line;
    // Only a part of the message, to be found anywhere in it.
    const char* fault;
};

// Value counts are built on k13: nine more make 22 and eleven more make 24, either side of the
// accepted 23. Rows with a zero byte give std::string an explicit length, 6 for "A=0\0,0", because
// the text would otherwise end at the zero. The binary row splits its literal after \x7F, since
// the E that follows is a hexadecimal digit and would be taken into the escape.
const Bad kBad[] = {
    // win3
    {"win3 without its section", Format::Guess, "[windows]\r\nload=\r\n", 1, "not a scheme file"},
    {"win3 asked of another file", Format::Win3, "[windows]\r\nload=\r\n", 1, "no [color schemes] section"},
    {"win3 empty section", Format::Guess, "\r\n[color schemes]\r\n\r\n", 2, "holds no scheme"},
    {"win3 line without equals", Format::Guess, "[color schemes]\r\n" + kGood + "junk\r\n", 3,
     "not a scheme line"},
    {"win3 twelve values", Format::Guess, "[color schemes]\r\nA=0,0,0,0,0,0,0,0,0,0,0,0\r\n", 2,
     "12 values: a scheme has 13, 21 or 23"},
    {"win3 twenty two values", Format::Guess, "[color schemes]\r\nA=" + k13 + ",0,0,0,0,0,0,0,0,0\r\n", 2,
     "22 values"},
    {"win3 twenty four values", Format::Guess, "[color schemes]\r\nA=" + k13 + ",0,0,0,0,0,0,0,0,0,0,0\r\n",
     2, "24 values"},
    {"win3 not hexadecimal", Format::Guess, "[color schemes]\r\nA=0,0,0,G0,0,0,0,0,0,0,0,0,0\r\n", 2,
     "value 4 (WindowText) \"G0\" is not a hexadecimal number"},
    {"win3 empty value", Format::Guess, "[color schemes]\r\nA=0,,0,0,0,0,0,0,0,0,0,0,0\r\n", 2,
     "value 2 (AppWorkspace) \"\" is not a hexadecimal number"},
    {"win3 signed value", Format::Guess, "[color schemes]\r\nA=-1,0,0,0,0,0,0,0,0,0,0,0,0\r\n", 2,
     "not a hexadecimal number"},
    {"win3 beyond range", Format::Guess, "[color schemes]\r\nA=1000000,0,0,0,0,0,0,0,0,0,0,0,0\r\n", 2,
     "value 1 (Background) \"1000000\" is beyond FFFFFF"},
    {"win3 far beyond range", Format::Guess,
     "[color schemes]\r\nA=0,0,FFFFFFFFFFFFFFFFFFFF,0,0,0,0,0,0,0,0,0,0\r\n", 2, "is beyond FFFFFF"},
    {"win3 name too long", Format::Guess, "[color schemes]\r\n" + std::string(100, 'n') + "=" + k13, 2,
     "is longer than 99 characters"},
    {"win3 name with bracket", Format::Guess, "[color schemes]\r\nA]B=" + k13, 2, "holds \"]\""},
    {"win3 name missing", Format::Guess, "[color schemes]\r\n =" + k13, 2, "a scheme without a name"},
    {"win3 name twice", Format::Guess, "[color schemes]\r\n" + kGood + "GOOD=" + k13, 3,
     "is already that of the scheme on line 2"},
    {"win3 header without bracket", Format::Guess, "[color schemes]\r\n" + kGood + "[custom\r\n", 3,
     "a section header without its \"]\""},
    {"win3 nul byte", Format::Guess, "[color schemes]\r\n" + kGood + std::string("A=0\0,0", 6), 3,
     "binary data (byte 0x00)"},
    {"win3 control byte in a name", Format::Guess, "[color schemes]\r\nA\x01=" + k13, 2,
     "binary data (byte 0x01)"},
    {"win3 undefined Windows 1252 byte", Format::Guess, "[color schemes]\r\nA\x81=" + k13, 2,
     "not valid WINDOWS-1252"},
    // wincolors
    {"wincolors asked of another file", Format::WinColors, "[color schemes]\r\n" + kGood, 1,
     "no [colors] or [Control Panel\\Colors] section"},
    {"wincolors no known key", Format::Guess, "[windows]\r\n\r\n[colors]\r\nFoo=1 2 3\r\n", 3,
     "holds no colour of a known key"},
    {"wincolors two numbers", Format::Guess, "[colors]\r\nWindow=255 255\r\n", 2,
     "Window: 2 values: a colour is R G B"},
    {"wincolors four numbers", Format::Guess, "[colors]\r\nMenu=1 2 3\r\nwindow=1 2 3 4\r\n", 3,
     "window: 4 values"},
    {"wincolors beyond range", Format::Guess, "[colors]\r\nWindow=256 0 0\r\n", 2,
     "\"256\" is not a number from 0 to 255"},
    {"wincolors not a number", Format::Guess, "[colors]\r\nWindow=0 x 0\r\n", 2,
     "\"x\" is not a number from 0 to 255"},
    {"wincolors negative", Format::Guess, "[colors]\r\nWindow=-1 0 0\r\n", 2, "\"-1\" is not a number"},
    {"wincolors commas", Format::Guess, "[colors]\r\nWindow=1,2,3\r\n", 2, "1 value: a colour is R G B"},
    {"wincolors line without equals", Format::Guess, "[Control Panel\\Colors]\r\nWindow 1 2 3\r\n", 2,
     "not a colour line Key=R G B"},
    {"wincolors display name with bracket", Format::Guess,
     "[Theme]\r\nDisplayName=A]\r\n[colors]\r\nWindow=1 2 3\r\n", 2, "holds \"]\""},
    {"wincolors display name too long", Format::Guess,
     "[Theme]\r\nDisplayName=" + std::string(120, 'x') + "\r\n[colors]\r\nWindow=1 2 3\r\n", 2,
     "longer than 99"},
    // kde
    {"kde asked of another file", Format::Kde, "[colors]\r\nWindow=1 2 3\r\n", 1, "no colour in [WM]"},
    {"kde known sections without colours", Format::Guess, "[General]\nName=x\n[WM]\nfoo=1,2,3\n", 1,
     "no colour in [WM]"},
    {"kde two values", Format::Guess, "[WM]\nactiveBackground=1,2\n", 2,
     "activeBackground: 2 values: a colour is R,G,B"},
    {"kde four values", Format::Guess, "[Colors:View]\nBackgroundNormal=1,2,3,4\n", 2, "4 values"},
    {"kde beyond range", Format::Guess, "[Colors:View]\nForegroundNormal=0,300,0\n", 2,
     "\"300\" is not a number from 0 to 255"},
    {"kde not a number", Format::Guess, "[Colors:Button]\nBackgroundNormal=#102030\n", 2, "1 value"},
    {"kde line without equals", Format::Guess, "[WM]\nactiveBackground 1,2,3\n", 2, "not a line Key=value"},
    {"kde name with bracket", Format::Guess, "[General]\nName=a]b\n[WM]\nactiveBackground=1,2,3\n", 2,
     "holds \"]\""},
    {"kde name not UTF-8", Format::Guess, "[General]\nName=caf\xE9\n[WM]\nactiveBackground=1,2,3\n", 2,
     "not valid UTF-8"},
    {"kde bad line after good ones", Format::Guess,
     "[WM]\nactiveBackground=1,2,3\ninactiveBackground=4,5,6\n[Colors:View]\nBackgroundNormal=1,2\n", 5,
     "2 values"},
    // varnek, and no format at all
    {"varnek key lines only", Format::Guess, "Window: 1 2 3\r\n", 1, "not a preference file"},
    {"varnek guessed, its headers hold no setting", Format::Guess, "Window: 1 2 3\r\n[One]\r\n[Two]\r\n", 1,
     "not a preference file"},
    {"varnek asked of a file without a header", Format::Varnek, "Window: 1 2 3\r\nWindow=1 2 3\r\n", 1,
     "no [name] header"},
    {"empty file", Format::Guess, "", 1, "not a scheme file"},
    {"plain text", Format::Guess, "\n\nDear diary,\nno colours today.\n", 3, "not a scheme file"},
    {"binary", Format::Guess,
     std::string("\x7F"
                 "ELF\x02\x01\x01\0\0\0",
                 10),
     1, "binary data"},
};

class BadSchemeFile : public testing::TestWithParam<Bad> {};

// The bytes come from memory; the path is passed along to reappear at the front of the message, as
// in "dir/given.ini:3: ".
TEST_P(BadSchemeFile, IsRefusedWholeNamingTheLineAndTheFault) {
    const Bad& bad = GetParam();
    const SchemeFile file = pm::schemes::ParseSchemeText(bad.bytes, "dir/given.ini", bad.format);
    const std::string where = "dir/given.ini:" + std::to_string(bad.line) + ": ";
    // An error shorter than the prefix, even an empty one, makes substr return what there is, so
    // the comparison fails without an exception.
    EXPECT_EQ(file.error.substr(0, where.size()), where) << file.error;
    EXPECT_NE(file.error.find(bad.fault), std::string::npos) << file.error;
    EXPECT_TRUE(file.schemes.empty());
    EXPECT_TRUE(file.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, BadSchemeFile, testing::ValuesIn(kBad),
                         [](const testing::TestParamInfo<Bad>& info) {
                             // Googletest wants unique names of letters, digits and underscores,
                             // and these descriptions hold spaces and commas.
                             return apptest::CaseName(info.param.what);
                         });

// The same lines that are refused above, written well, are read: the
// faults are in what the cases change, not in their frame.
TEST(BadSchemeFile, FramesOfTheCasesAreGoodFiles) {
    // The first text has schemes of 13 and of 13 + 10 = 23 values, so both lengths are read from
    // one section.
    for (const std::string& good :
         {"[color schemes]\r\n" + kGood + "Other=" + k13 + ",0,0,0,0,0,0,0,0,0,0\r\n",
          std::string("[Theme]\r\nDisplayName=A\r\n[colors]\r\nWindow=1 2 3\r\n"),
          std::string("[General]\nName=a b\n[WM]\nactiveBackground=1,2,3\n")}) {
        const SchemeFile file = pm::schemes::ParseSchemeText(good, "good.ini");
        EXPECT_EQ(file.error, "");
        EXPECT_FALSE(file.schemes.empty());
    }
}

// Gives each test a new directory under /tmp and removes it with its content afterwards.
class SchemeFileOnDisk : public testing::Test {
protected:
    void SetUp() override {
        // An array and not a pointer to a literal: mkdtemp writes the name it chose over the X's.
        char pattern[] = "/tmp/schemes-test-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::string dir_;
};

TEST_F(SchemeFileOnDisk, OnlyARegularFileOfSaneSizeIsRead) {
    const std::string fifo = dir_ + "/fifo.ini", huge = dir_ + "/huge.ini";
    // Opening a FIFO for reading normally waits for a writer, and there is none here: a reader
    // that just opened the path would hang this test, not fail it.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    {
        // The block closes the stream, so that the whole file is written out before it is read
        // back.
        std::ofstream out(huge, std::ios::binary);
        out << "[color schemes]\r\n";
        // With the 17 bytes of the header line the file ends 17 bytes beyond kLimit. The header is
        // a sound one, which leaves the length as the fault.
        out << std::string(pm::schemes::kLimit, ';');
    }
    struct Case {
        std::string path;
        const char* fault;
    };
    // /dev/zero never comes to an end, so it has to be refused by its kind and not by reading up
    // to a limit.
    const Case cases[] = {
        {dir_ + "/missing.ini", "No such file or directory"},
        {fifo, "a FIFO, not a regular file"},
        {"/dev/zero", "a device, not a regular file"},
        {dir_, "Is a directory"},
        {huge, "longer than 1048576 bytes"},
    };
    for (const Case& c : cases) {
        const SchemeFile file = pm::schemes::ReadSchemeFile(c.path);
        // The whole message is compared here, and it has no line number: these faults belong to
        // the path, not to a line of text.
        EXPECT_EQ(file.error, c.path + ": " + c.fault);
        EXPECT_TRUE(file.schemes.empty());
    }
}

}  // namespace
