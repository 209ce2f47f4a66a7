#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

#include "gfx/surface.h"

namespace pm::gfx {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
struct TempDir {
    fs::path path;
    TempDir() {
        char pattern[] = "/tmp/pm-png-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~TempDir() { fs::remove_all(path); }
};

// Reads a PNG with libpng's own reader into a surface; false if it is not one.
bool ReadPng(const std::string& path, Surface* out, int* bitDepth, int* colourType) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, bytes.data(), 0, nullptr)) return false;
    *out = Surface(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int row = 0; row < out->Height(); ++row)
        for (int x = 0; x < out->Width(); ++x) {
            const png_byte* p = bytes.data() + (static_cast<std::size_t>(row) * out->Width() + x) * 3;
            out->SetPixel(x, out->Height() - 1 - row, static_cast<Rgb>(p[0] << 16 | p[1] << 8 | p[2]));
        }
    // The header itself: 8 bits per channel, RGB without alpha.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[26] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    *bitDepth = header[24];
    *colourType = header[25];
    return true;
}

Surface Picture() {
    Surface s(37, 23);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            s.SetPixel(x, y, static_cast<Rgb>((x * 7) << 16 | (y * 11) << 8 | ((x ^ y) * 5)));
    s.SetPixel(0, 0, 0xFF0000);
    s.SetPixel(36, 22, 0x00FF00);
    return s;
}

TEST(WritePng, RoundTripsPixelForPixel) {
    TempDir dir;
    const Surface s = Picture();
    const std::string path = (dir.path / "shot.png").string();
    std::string error;
    ASSERT_TRUE(WritePng(s, path, &error)) << error;
    Surface back(0, 0);
    int depth = 0, type = -1;
    ASSERT_TRUE(ReadPng(path, &back, &depth, &type));
    EXPECT_EQ(depth, 8);
    EXPECT_EQ(type, PNG_COLOR_TYPE_RGB);
    ASSERT_EQ(back.Width(), s.Width());
    ASSERT_EQ(back.Height(), s.Height());
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(back.Pixel(x, y), s.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1)
        << "no temporary file is left behind";
}

TEST(WritePng, MissingFolderIsAnErrorNamingThePath) {
    TempDir dir;
    const std::string path = (dir.path / "no-such-folder" / "shot.png").string();
    std::string error;
    EXPECT_FALSE(WritePng(Picture(), path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// Runs `body` in a child process and returns its exit code.
template <class F>
int InChild(F body) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

TEST(WritePng, FullDiskFailsAndKeepsTheOldPicture) {
    TempDir dir;
    const std::string path = (dir.path / "shot.png").string();
    { std::ofstream(path) << "older picture"; }
    const int code = InChild([&] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        if (WritePng(Picture(), path, &error)) return 1;
        return error.find("File too large") != std::string::npos ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    std::ifstream file(path);
    std::string content((std::istreambuf_iterator<char>(file)), {});
    EXPECT_EQ(content, "older picture");
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path), fs::directory_iterator()), 1);
}

TEST(WritePng, ReadOnlyFolderIsAnError) {
    TempDir dir;
    fs::permissions(dir.path, fs::perms::owner_read | fs::perms::owner_exec |
                                  fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    const std::string path = (dir.path / "shot.png").string();
    // Root writes anywhere; as nobody the folder really is read-only.
    const int code = InChild([&] {
        if (getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) return 3;
        std::string error;
        if (WritePng(Picture(), path, &error)) return 1;
        return error.find("Permission denied") != std::string::npos ? 0 : 2;
    });
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(path));
    fs::permissions(dir.path, fs::perms::owner_all);
}

}  // namespace
}  // namespace pm::gfx
