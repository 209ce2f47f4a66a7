// The window size a program keeps for its next run: read back as written,
// the file the user's alone; a damaged file, a link or a folder others may
// write are taken as no size.
#include "window/host_size.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/desk.h"

namespace pm::win {
namespace {

namespace fs = std::filesystem;

class HostSize : public ::testing::Test {
protected:
    void SetUp() override {
        state_ = support::TheDesk().NewFolder("state");
        setenv("XDG_STATE_HOME", state_.c_str(), 1);
    }
    void TearDown() override { unsetenv("XDG_STATE_HOME"); }
    std::string File() const { return state_ + "/varnek/varnek.window"; }
    void Write(const std::string& text) const {
        fs::create_directories(state_ + "/varnek");
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string state_;
};

TEST(SizeText, ReadsOnlyWhatAWindowCouldBe) {
    const struct Case {
        const char* text;
        bool read;
        int width = 0, height = 0;
    } cases[] = {
        {"1280x960\n", true, 1280, 960},
        {"1x1\n", true, 1, 1},
        {"32767x32767\n", true, 32767, 32767},
        {"1280x960", false},      // cut short: no line end
        {"1280x960\n\n", false},  // more after it
        {"1280 960\n", false},
        {"0x960\n", false},
        {"-5x960\n", false},
        {"32768x10\n", false},
        {"99999999999x1\n", false},
        {"x960\n", false},
        {"1280x\n", false},
        {"", false},
        {"\x80\xff\n", false},
    };
    for (const Case& c : cases) {
        int w = -1, h = -1;
        EXPECT_EQ(ParseSize(c.text, &w, &h), c.read) << c.text;
        if (c.read) {
            EXPECT_EQ(w, c.width) << c.text;
            EXPECT_EQ(h, c.height) << c.text;
        } else {
            EXPECT_EQ(w, -1) << "nothing taken from " << c.text;
        }
    }
    int w = 0, h = 0;
    EXPECT_TRUE(ParseSize(SizeText(900, 700), &w, &h));
    EXPECT_EQ(w * 10000 + h, 9000700);
}

TEST_F(HostSize, KeptInAFileOfTheUsersOwnAndReadBack) {
    int w = 0, h = 0;
    EXPECT_FALSE(RememberedSize("varnek", &w, &h)) << "none before the first run";
    EXPECT_FALSE(fs::exists(state_ + "/varnek")) << "looking makes no folder";
    ASSERT_TRUE(RememberSize("varnek", 900, 700));
    ASSERT_TRUE(RememberedSize("varnek", &w, &h));
    EXPECT_EQ(w, 900);
    EXPECT_EQ(h, 700);
    struct stat st {};
    ASSERT_EQ(stat(File().c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
    ASSERT_EQ(stat((state_ + "/varnek").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0700u);
    // Each program has its own.
    EXPECT_FALSE(RememberedSize("pmcontrol", &w, &h));
    ASSERT_TRUE(RememberSize("varnek", 640, 480));
    ASSERT_TRUE(RememberedSize("varnek", &w, &h));
    EXPECT_EQ(w, 640);
    // Nothing left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(state_ + "/varnek")) ++files;
    EXPECT_EQ(files, 1);
}

TEST_F(HostSize, DamagedLinkedOrExposedIsNoSize) {
    int w = 0, h = 0;
    Write("1280x9");
    std::ofstream(File(), std::ios::app) << std::string(100, '0') << "\n";  // too long for a size
    EXPECT_FALSE(RememberedSize("varnek", &w, &h));

    Write("800x600\n");
    ASSERT_TRUE(RememberedSize("varnek", &w, &h));
    // A link in its place is not followed.
    const std::string elsewhere = state_ + "/elsewhere";
    fs::rename(File(), elsewhere);
    fs::create_symlink(elsewhere, File());
    EXPECT_FALSE(RememberedSize("varnek", &w, &h));
    fs::remove(File());

    // A FIFO is never waited on.
    ASSERT_EQ(mkfifo(File().c_str(), 0600), 0);
    EXPECT_FALSE(RememberedSize("varnek", &w, &h));
    fs::remove(File());

    // A folder others may write, or another user's, is not used either way.
    Write("800x600\n");
    const std::string folder = state_ + "/varnek";
    const bool root = geteuid() == 0;  // only root can give the folder away
    for (const bool otherUser : {false, true}) {
        if (otherUser && !root) continue;
        ASSERT_EQ(otherUser ? chown(folder.c_str(), 65533, 65533) : chmod(folder.c_str(), 0777), 0);
        EXPECT_FALSE(RememberedSize("varnek", &w, &h)) << otherUser;
        EXPECT_FALSE(RememberSize("varnek", 900, 700)) << otherUser;
        ASSERT_EQ(chmod(folder.c_str(), 0700), 0);
        if (otherUser) {
            ASSERT_EQ(chown(folder.c_str(), geteuid(), getegid()), 0);
        }
    }
    ASSERT_TRUE(RememberedSize("varnek", &w, &h));
    EXPECT_EQ(w, 800) << "the refused write changed nothing";
}

}  // namespace
}  // namespace pm::win
