/*
 * Writes a generated picture as a PNG and checks both success and failure. The good path reads the
 * file back and compares every pixel; the failing paths check the error text and what is left in
 * the folder. Two failures need a changed process, one with a file size limit and one without
 * root's rights. Those run as child tests, started by a parent test that passes the target path in
 * PNG_PATH and inspects the folder afterwards.
 */
#include <png.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <gtest/gtest.h>

#include "gfx/surface.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/screenshot.h"

namespace pm::gfx {
namespace {

namespace fs = std::filesystem;

// Red follows x and green follows y, so swapped axes, flipped rows or swapped channels change
// pixels. A row of 37 pixels takes 111 bytes, which is no multiple of 4, so wrong row padding
// shows too. The two opposite corners get pure colours.
Surface Picture() {
    Surface s(37, 23);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            s.SetPixel(x, y, static_cast<Rgb>((x * 7) << 16 | (y * 11) << 8 | ((x ^ y) * 5)));
    s.SetPixel(0, 0, 0xFF0000);
    s.SetPixel(36, 22, 0x00FF00);
    return s;
}

// Looks at the folder itself and not below it, so a temporary file written beside the picture
// raises the count.
std::size_t Entries(const std::string& folder) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

TEST(WritePng, RoundTripsPixelForPixel) {
    const std::string folder = support::TheDesk().NewFolder("png");
    const Surface s = Picture();
    const std::string path = folder + "/shot.png";
    std::string error;
    ASSERT_TRUE(WritePng(s, path, &error)) << error;
    const auto back = support::ReadPng(path);
    ASSERT_TRUE(back);
    // 8 bits per channel, RGB without alpha.
    EXPECT_EQ(back->bitDepth, 8);
    EXPECT_EQ(back->colourType, PNG_COLOR_TYPE_RGB);
    // The sizes must match before the loop, which reads the decoded picture by the original's
    // coordinates.
    ASSERT_EQ(back->width, s.Width());
    ASSERT_EQ(back->height, s.Height());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(back->AtDesk(x, y), s.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(Entries(folder), 1u) << "no temporary file is left behind";
}

TEST(WritePng, MissingFolderIsAnErrorNamingThePath) {
    const std::string path = support::TheDesk().NewFolder("png") + "/no-such-folder/shot.png";
    std::string error;
    EXPECT_FALSE(WritePng(Picture(), path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The message must carry the system's reason as well as the path.
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// Run in a child with a file size limit far below the picture's.
CHILD_TEST(PngChild, FullDiskFails) {
    // By default this signal ends the process when a write passes the limit. Ignored, it lets the
    // write fail with "File too large", which WritePng can report.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    // Only the soft limit drops, to 100 bytes. The hard limit stays, so an ordinary process may
    // raise the soft one again.
    limit.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::string error;
    const bool written = WritePng(Picture(), support::ChildSetting("PNG_PATH"), &error);
    // Lifted again, so that the child's own report reaches its parent.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
}

TEST(WritePng, FullDiskFailsAndKeepsTheOldPicture) {
    const std::string folder = support::TheDesk().NewFolder("png");
    const std::string path = folder + "/shot.png";
    support::WriteFile(path, "older picture");
    EXPECT_TRUE(support::ChildPassed(support::RunChild("PngChild.FullDiskFails", {{"PNG_PATH", path}})));
    // The old content survives only if the target is left untouched until the new picture is
    // complete. The count of 1 then shows that the partial file was removed as well.
    EXPECT_EQ(support::ReadFile(path), "older picture");
    EXPECT_EQ(Entries(folder), 1u);
}

// Run as nobody: root writes anywhere.
CHILD_TEST(PngChild, ReadOnlyFolderIsAnError) {
    // Guards the premise: root would pass the permission check, and the test would say nothing
    // about it.
    ASSERT_NE(getuid(), 0u);
    std::string error;
    EXPECT_FALSE(WritePng(Picture(), support::ChildSetting("PNG_PATH"), &error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
}

TEST(WritePng, ReadOnlyFolderIsAnError) {
    const std::string folder = support::TheDesk().NewFolder("png");
    // Everyone may read and enter the folder but nobody may write, so the child reaches the path
    // and fails only at creating a file.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string path = folder + "/shot.png";
    EXPECT_TRUE(support::ChildPassed(support::RunChild("PngChild.ReadOnlyFolderIsAnError", {{"PNG_PATH", path}}, true)));
    EXPECT_FALSE(fs::exists(path));
    // Write permission comes back so that the folder can be cleaned up afterwards.
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace pm::gfx
