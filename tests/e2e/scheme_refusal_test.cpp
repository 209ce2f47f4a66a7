// Scheme files and arguments pmdesk import and export refuse: a message
// naming the file, the line and the fault, exit 2, and nothing changed:
// no setting, and nothing on standard output to land in a file.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "support/case_name.h"
#include "support/program_desk.h"

namespace e2e {
namespace {

// Gives pmdesk files and arguments it must turn down and checks how it does so. A table of faulty
// contents is tried through several forms of import; separate tests take preference values, files
// that cannot be read as ordinary ones, and bad command lines. Where the live settings are at
// stake, a desk.Show() snapshot is taken first and compared once the refusals are over, so a
// change made by one of them would show.
const std::string kPmdesk = std::string(VARNEK_BIN_DIR) + "/pmdesk";

// The arguments travel as a list, not as one command line, so an empty name after --name remains
// an argument of its own.
support::ProgramRun Pmdesk(support::ProgramDesk& desk, std::vector<std::string> args) {
    args.insert(args.begin(), kPmdesk);
    return desk.Exec(args);
}

// A full scheme line of 21 zero values, one of the accepted lengths. It has to stay above
// kBadFiles, whose entries are built from it when the program starts.
const std::string k21 = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

struct BadFile {
    const char* what;
    // A string rather than a char pointer, since the binary case holds zero bytes in the middle.
    std::string bytes;
    const char* message;  // after "pmdesk: <path>"
};

const BadFile kBadFiles[] = {
    {"win3 a bad line among good ones",
     "[color schemes]\r\nOne=" + k21 + "\r\nTwo=0,0,0\r\nThree=" + k21 + "\r\n",
     ":3: 3 values: a scheme has 13, 21 or 23"},
    {"win3 value out of range", "[color schemes]\r\nOne=" + k21.substr(2) + ",1FFFFFF\r\n",
     ":2: value 21 (ButtonHilight) \"1FFFFFF\" is beyond FFFFFF"},
    {"win3 name holding a bracket", "[color schemes]\r\nA]=" + k21 + "\r\n",
     ":2: the name \"A]\" holds \"]\""},
    {"wincolors value not a number", "[colors]\r\nWindow=255 255 255\r\nMenu=1 2 x\r\n",
     ":3: Menu: \"x\" is not a number from 0 to 255"},
    {"wincolors too many values", "[Control Panel\\Colors]\r\nMenu=1 2 3 4\r\n",
     ":2: Menu: 4 values: a colour is R G B"},
    {"kde too few values", "[General]\nName=K\n[WM]\nactiveBackground=1,2\n",
     ":4: activeBackground: 2 values: a colour is R,G,B"},
    {"kde name too long", "[General]\nName=" + std::string(100, 'k') + "\n[WM]\nactiveBackground=1,2,3\n",
     ":2: the name \"kkkk"},
    {"not a scheme file", "hello\nworld\n", ":1: not a scheme file"},
    {"binary", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16), ":3: binary data (byte 0x00)"},
};

class SchemeRefusal : public testing::TestWithParam<BadFile> {};

// A file is judged as a whole: in the first case "One" is a good scheme, yet asking for it by name
// is refused because of the line after it.
TEST_P(SchemeRefusal, FileIsRefusedWithItsLineAndNothingChanges) {
    const BadFile& bad = GetParam();
    support::ProgramDesk desk;
    desk.Write("work/bad.scheme", bad.bytes);
    const std::string path = desk.Path("work/bad.scheme");
    const std::map<std::string, std::string> before = desk.Show();
    // The first list spells out its type because the bare braces after it have none from which the
    // loop could deduce one.
    for (const std::vector<std::string>& args : {std::vector<std::string>{"import", path},
                                                 {"import", path, "One"},
                                                 {"import", "--ini", path},
                                                 {"import", "--list", path}}) {
        const support::ProgramRun run = Pmdesk(desk, args);
        const std::string how = args[1];
        EXPECT_EQ(run.exitCode, 2) << how;
        EXPECT_EQ(run.out, "") << how;
        // Path and message are joined in the search, so the fault must follow the file's name
        // directly.
        EXPECT_NE(run.err.find("pmdesk: " + path + bad.message), std::string::npos) << how << ": " << run.err;
    }
    // One comparison after all the forms is enough, as nothing in between puts a setting back.
    EXPECT_EQ(desk.Show(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, SchemeRefusal, testing::ValuesIn(kBadFiles),
                         [](const testing::TestParamInfo<BadFile>& info) {
                             // Test names may hold only letters, digits and underscores, while
                             // these descriptions have blanks, so they go through CaseName.
                             return apptest::CaseName(info.param.what);
                         });

// A preference file's values are Varnek's to read as they stand; made
// live, each must be one the desktop takes.
TEST(SchemeRefusal, PreferenceValuesOutOfRangeAreNotMadeLive) {
    support::ProgramDesk desk;
    // Both preferences are in one file so that the good one can be tried beside the bad one.
    desk.Write("work/wide.ini", "[Narrow]\r\nBorderWidth: 2\r\n[Wide]\r\nBorderWidth: 99\r\n");
    const std::string path = desk.Path("work/wide.ini");
    const std::map<std::string, std::string> before = desk.Show();
    const support::ProgramRun wide = Pmdesk(desk, {"import", path, "wide"});
    EXPECT_EQ(wide.exitCode, 2);
    // The line given is that of the header "[Wide]", 3, and not that of the value, 4. The name
    // appears as the file spells it, though it was typed "wide".
    EXPECT_EQ(wide.err, "pmdesk: " + path + ":3: Wide: BorderWidth 99 is outside 1 to 16\n");
    EXPECT_EQ(desk.Show(), before);
    // With --ini nothing is made live, so the same 99 is let through.
    EXPECT_EQ(Pmdesk(desk, {"import", "--ini", path}).exitCode, 0);
    // Only the chosen preference is held to the limits; "Wide" in the same file does not stand in
    // the way of "Narrow".
    ASSERT_EQ(Pmdesk(desk, {"import", path, "narrow"}).exitCode, 0);
    // The one BorderWidth sets two system values, 4 and 5, and both must have followed.
    EXPECT_EQ(desk.Show().at("SV 4"), "2");
    EXPECT_EQ(desk.Show().at("SV 5"), "2");
}

TEST(SchemeRefusal, FilesThatAreNoRegularFileOfSaneSize) {
    support::ProgramDesk desk;
    const std::string fifo = desk.Path("work/fifo.ini"), huge = desk.Path("work/huge.ini");
    // Nobody writes to this FIFO. An ordinary open for reading would wait for a writer, so the
    // refusal must come without waiting or the test hangs.
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // 2 << 20 is 2097152 semicolons, twice the limit of 1048576 bytes before the header is
    // counted.
    desk.Write("work/huge.ini", "[color schemes]\r\n" + std::string(2 << 20, ';'));
    const std::map<std::string, std::string> before = desk.Show();
    const std::pair<std::string, std::string> cases[] = {
        {fifo, "a FIFO, not a regular file"},
        {"/dev/zero", "a device, not a regular file"},
        {huge, "longer than 1048576 bytes"},
        {desk.Path("work/missing.ini"), "No such file or directory"},
    };
    for (const auto& [path, why] : cases) {
        const support::ProgramRun run = Pmdesk(desk, {"import", "--ini", path});
        EXPECT_EQ(run.exitCode, 2) << path;
        EXPECT_EQ(run.out, "");
        // The whole of standard error is compared, so there is one message and no line number, as
        // no line was read.
        EXPECT_EQ(run.err, "pmdesk: " + path + ": " + why + "\n");
        // The form that would make the scheme live must refuse the file too.
        EXPECT_EQ(Pmdesk(desk, {"import", path}).exitCode, 2);
    }
    EXPECT_EQ(desk.Show(), before);
}

// A file the user may not read is refused like any other, as the
// unprivileged user (the suite runs as root).
TEST(SchemeRefusal, AFileTheUserMayNotReadIsRefused) {
    support::ProgramDesk desk;
    // Opens the way to the file for every user, so that the refusal can come from the file's own
    // mode and not from a directory.
    for (const char* dir : {"", "/work"}) chmod((desk.Dir() + dir).c_str(), 0777);
    desk.Write("work/mine.ini", "[colors]\r\nWindow=1 2 3\r\n");
    const std::string path = desk.Path("work/mine.ini");
    ASSERT_EQ(chmod(path.c_str(), 0600), 0);
    // Root may read a file whatever its mode, so setpriv gives up user, group and further groups
    // before pmdesk starts.
    const support::ProgramRun run = desk.Exec(
        {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", kPmdesk, "import", "--list", path});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, "pmdesk: " + path + ": Permission denied\n");
}

TEST(SchemeRefusal, BadArgumentsAreUsageErrors) {
    support::ProgramDesk desk;
    // A file that imports without complaint, so the cases that name it can fail only for their
    // arguments.
    const std::string file = std::string(VARNEK_SOURCE_DIR) + "/tests/platform/schemes/fixtures/win.ini";
    // Each text is a part of the expected message. The last case is refused for the format chosen:
    // "[x" could not be read back from a win3 file.
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"import"}, "import needs a FILE"},
        {{"import", "--ini", file, "x"}, "import --ini and --list take one FILE"},
        {{"import", file, "a", "b"}, "import takes FILE [SCHEME]"},
        {{"import", "--ini", "--list", file}, "one of --ini and --list"},
        {{"import", "--format", "xresources", file}, "unknown import format \"xresources\""},
        {{"import", "--format"}, "import --format needs"},
        {{"import", "--colour", file}, "unknown import option \"--colour\""},
        {{"export"}, "export needs --format"},
        {{"export", "--format", "varnek"}, "unknown export format \"varnek\""},
        {{"export", "--format", "kde", "--name"}, "export takes --format F [--name NAME]"},
        {{"export", "--format", "kde", "--name", "a]b"}, "bad scheme name \"a]b\""},
        {{"export", "--format", "kde", "--name", ""}, "bad scheme name \"\""},
        {{"export", "--format", "win3", "--name", "[x"}, "would not read back from a win3 file"},
    };
    const std::map<std::string, std::string> before = desk.Show();
    for (const auto& [args, message] : cases) {
        const support::ProgramRun run = Pmdesk(desk, args);
        EXPECT_EQ(run.exitCode, 2) << args[0] << " " << message;
        EXPECT_EQ(run.out, "") << message;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
    EXPECT_EQ(desk.Show(), before);
}

}  // namespace
}  // namespace e2e
