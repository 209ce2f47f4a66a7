// pmdesk preview: a picture of a scheme, written whole as a PNG, the live
// settings only read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "pmdesk_runs.h"
#include "support/program_desk.h"
#include "support/screenshot.h"

namespace {

namespace fs = std::filesystem;

using pmdesk_runs::Names;
using pmdesk_runs::Pmdesk;

// Without a scheme named, the live settings: their desktop colour in the
// picture's corner, the size asked for, and the session as it was.
TEST(PmdeskPreview, DrawsTheLiveSettingsAndLeavesThemAlone) {
    support::ProgramDesk desk;
    // Both colours are set to values that can be recognised in the picture: 1 2 3 packs to
    // 0x010203 and is looked for in the corner, while 0x123456 is counted across the whole image.
    ASSERT_EQ(Pmdesk(desk, {"set", "Background", "1", "2", "3", "ActiveTitle", "#123456"}).exitCode, 0);
    // Taken after the set, so the comparison at the end covers the preview runs and not the change
    // made above.
    const auto before = desk.Show();
    // An empty size passes no option at all, so the first row fixes the default of 640 by 480.
    const struct {
        std::vector<std::string> size;
        int width, height;
    } cases[] = {{{}, 640, 480}, {{"--size", "320x240"}, 320, 240}, {{"--size", "1024x300"}, 1024, 300}};
    for (const auto& c : cases) {
        // Each round writes to the same path, so the later ones must replace an existing picture.
        // One left over from the round before would fail the size checks.
        std::vector<std::string> args = {"preview", "-o", desk.Path("shot.png")};
        args.insert(args.end(), c.size.begin(), c.size.end());
        support::ProgramRun run = Pmdesk(desk, args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        // Joining the two streams checks in one step that a successful run prints nothing on
        // either.
        EXPECT_EQ(run.out + run.err, "");
        const auto image = support::ReadPng(desk.Path("shot.png"));
        ASSERT_TRUE(image);
        EXPECT_EQ(image->width, c.width);
        EXPECT_EQ(image->height, c.height);
        EXPECT_EQ(image->AtDesk(0, 0), 0x010203u);
        // Only exact matches of the title colour count. The limit is a loose 100 pixels because
        // the title's area differs with the picture size.
        int title = 0;
        for (std::uint32_t pixel : image->pixels) title += pixel == 0x123456u;
        EXPECT_GT(title, 100);
    }
    EXPECT_EQ(desk.Show(), before);
    // The pictures go to the desk's top folder, so the work folder has to stay empty.
    EXPECT_EQ(Names(desk.Dir() + "/work"), std::vector<std::string>{}) << "nothing left beside the runs";
}

// A size out of range or not a size, a missing or unknown argument: exit
// 2, one line naming the fault, no picture.
TEST(PmdeskPreview, BadArgumentsWriteNothing) {
    support::ProgramDesk desk;
    // `said` is the start of the message after "pmdesk: preview: ", so a row may give only its
    // first words. 319, 239 and 4097 each lie one step outside the range. 640x100000 still reads
    // as a size and is out of range, while 99999999999x480 is expected to be no size at all.
    const struct {
        std::vector<std::string> args;
        std::string said;
    } cases[] = {
        {{"--size", "319x240"}, "size 319x240 is out of range: from 320x240 to 4096x4096"},
        {{"--size", "320x239"}, "size 320x239 is out of range"},
        {{"--size", "0x0"}, "size 0x0 is out of range"},
        {{"--size", "4097x480"}, "size 4097x480 is out of range"},
        {{"--size", "640x100000"}, "size 640x100000 is out of range"},
        {{"--size", "99999999999x480"}, "bad size \"99999999999x480\""},
        {{"--size", "640"}, "bad size \"640\": WIDTHxHEIGHT in pixels"},
        {{"--size", "640x"}, "bad size"},
        {{"--size", "x480"}, "bad size"},
        {{"--size", "+640x480"}, "bad size"},
        {{"--size", "-640x480"}, "bad size"},
        {{"--size", "640X480"}, "bad size"},
        {{"--size", " 640x480"}, "bad size"},
        {{"--size", "640x480x2"}, "bad size"},
        {{"--size"}, "--size needs a value"},
    };
    for (const auto& c : cases) {
        // The case's words come last, so in the row with a bare --size nothing follows it that
        // could be taken as its value.
        std::vector<std::string> args = {"preview", "-o", desk.Path("shot.png")};
        args.insert(args.end(), c.args.begin(), c.args.end());
        support::ProgramRun run = Pmdesk(desk, args);
        EXPECT_EQ(run.exitCode, 2) << c.args.back();
        // Position 0 ties the text to the start of the error output; a match further on would
        // fail.
        EXPECT_EQ(run.err.find("pmdesk: preview: " + c.said), 0u) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        EXPECT_FALSE(desk.Exists("shot.png"));
    }
    // The second command has a valid size, which shows that the missing -o alone is enough to
    // refuse it.
    for (const auto& args : {std::vector<std::string>{"preview"}, {"preview", "--size", "640x480"}}) {
        support::ProgramRun run = Pmdesk(desk, args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_NE(run.err.find("pmdesk: preview: needs -o OUT.png"), std::string::npos) << run.err;
    }
    support::ProgramRun stray = Pmdesk(desk, {"preview", "-o", desk.Path("shot.png"), "--bogus"});
    EXPECT_EQ(stray.exitCode, 2);
    EXPECT_NE(stray.err.find("\"--bogus\""), std::string::npos) << stray.err;
    EXPECT_FALSE(desk.Exists("shot.png"));
}

// A picture that cannot be written: exit 1 with the reason, and neither
// the picture nor a part of one is left; an older picture stays whole.
TEST(PmdeskPreview, UnwritableOutputFailsAndLeavesNothingHalfWritten) {
    support::ProgramDesk desk;
    // The run below has to fail on `shut` and nowhere else, so `own` is given to user 65534 for
    // its session and profile, while `shut` stays with the user running the test.
    const std::string shut = desk.Path("shut"), own = desk.Path("own");
    fs::create_directories(shut);
    fs::create_directories(own + "/session");
    // chown does not reach into subfolders, so the session folder needs its own call.
    chown(own.c_str(), 65534, 65534);
    chown((own + "/session").c_str(), 65534, 65534);
    chmod((own + "/session").c_str(), 0700);
    desk.Write("shut/old.png", "older picture");
    // In order: a new file in the closed folder, an existing file there, a folder that does not
    // exist, and the closed folder itself as the picture's name.
    const struct {
        std::string out;
        std::string reason;
    } cases[] = {
        {shut + "/shot.png", "Permission denied"},
        {shut + "/old.png", "Permission denied"},
        {desk.Path("missing/shot.png"), "No such file or directory"},
        {shut, "Permission denied"},
    };
    for (const auto& c : cases) {
        support::RunOptions options;
        // Root is not held back by permission bits, so "Permission denied" can only be seen from
        // an unprivileged user.
        options.asNobody = true;
        options.ownDesk = true;
        options.dir = own;
        options.env = {{"PM_SESSION", own + "/session"},
                       {"USER_INI", own + "/os2.ini"},
                       {"HOME", own},
                       {"PM_DISPLAY", "headless"}};
        support::Ran run =
            support::Run({std::string(VARNEK_BIN_DIR) + "/pmdesk", "preview", "-o", c.out}, options);
        EXPECT_EQ(run.exitCode, 1) << c.out << ": " << run.err;
        // The whole output is compared, so a further complaint, for instance about the session or
        // profile, would fail here too.
        EXPECT_EQ(run.err, "pmdesk: cannot write \"" + c.out + "\": " + c.reason + "\n");
    }
    // An exact listing also catches a partly written file under some other name.
    EXPECT_EQ(Names(shut), std::vector<std::string>{"old.png"});
    EXPECT_EQ(desk.Read("shut/old.png"), "older picture");

    // As root, a folder in the way of the picture's name: refused whole.
    fs::create_directories(desk.Path("work/taken.png"));
    support::ProgramRun run = Pmdesk(desk, {"preview", "-o", desk.Path("work/taken.png")});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find("cannot write"), std::string::npos) << run.err;
    EXPECT_EQ(Names(desk.Path("work")), std::vector<std::string>{"taken.png"});
}

}  // namespace
