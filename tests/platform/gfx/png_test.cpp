/*
 * Writes surfaces with WritePng and checks the files from outside: libpng and Python's zlib read
 * them back, and Crc32 is compared with a bit-by-bit version. The pictures come from Picture and
 * from the kPatterns table, whose entries also name the colour type expected. Failures are
 * provoked with a missing folder, a file size limit and a read-only folder. The last two need a
 * process with changed limits or rights, so a CHILD_TEST does the write while its parent test
 * prepares the path, hands it over as PNG_PATH and checks the folder afterwards.
 */
#include <png.h>
#include <sys/resource.h>

#include <gtest/gtest.h>
#include <csignal>
#include <filesystem>

#include "gfx/deflate.h"
#include "gfx/surface.h"
#include "support/desk.h"
#include "support/process.h"
#include "support/screenshot.h"

namespace pm::gfx {
namespace {

namespace fs = std::filesystem;

Surface Picture() {
    // Red follows x and green follows y, so the 851 pixels hold far more than 256 colours and need
    // RGB. Unequal sides and different opposite corners make a flip or a swap of the axes show.
    Surface s(37, 23);
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            s.SetPixel(x, y, static_cast<Rgb>((x * 7) << 16 | (y * 11) << 8 | ((x ^ y) * 5)));
    s.SetPixel(0, 0, 0xFF0000);
    s.SetPixel(36, 22, 0x00FF00);
    return s;
}

std::size_t Entries(const std::string& folder) {
    // A default-constructed iterator is the end. The other constructor throws if the folder cannot
    // be opened, which fails the test.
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
    ASSERT_EQ(back->width, s.Width());
    ASSERT_EQ(back->height, s.Height());
    // AtDesk takes the same x and y as Surface::Pixel. The fatal assertion stops at the first
    // wrong pixel instead of reporting hundreds.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(back->AtDesk(x, y), s.Pixel(x, y)) << x << "," << y;
    EXPECT_EQ(Entries(folder), 1u) << "no temporary file is left behind";
}

// Pictures the coder's two kinds of match and its literals all meet in:
// flat areas, rows repeated whole or in part, runs broken every few pixels,
// noise, and rows too wide for a match with the row above.
struct Pattern {
    const char* what;
    int width, height;
    // A plain function pointer, so the table's lambdas must not capture anything.
    Rgb (*colour)(int x, int y);
    int colourType;  // paletted up to 256 colours
};

Surface Drawn(const Pattern& p) {
    Surface s(p.width, p.height);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) s.SetPixel(x, y, p.colour(x, y));
    return s;
}

// AFlatDesktopIsSmall takes entry 3 by index, so the order matters. Two patterns stand on either
// side of the palette's limit: x * 0x010101 gives 256 greys, and x * 0x00FF01 gives 257 different
// values up to 0xFF0100. The last pattern's rows take 11000 * 3 bytes and a filter byte, 33001 in
// all; that is more than deflate's window of 32768, so the same place in the row above is out of
// reach.
const Pattern kPatterns[] = {
    {"one colour", 640, 480, [](int, int) -> Rgb { return 0x336699; }, PNG_COLOR_TYPE_PALETTE},
    {"a single pixel", 1, 1, [](int, int) -> Rgb { return 0xFFFFFF; }, PNG_COLOR_TYPE_PALETTE},
    {"stripes across rows", 300, 200, [](int, int y) -> Rgb { return y % 7 < 3 ? 0xFF0000u : 0x0000FFu; },
     PNG_COLOR_TYPE_PALETTE},
    {"windows over a desktop", 640, 480,
     [](int x, int y) -> Rgb { return x > 100 && x < 400 && y > 50 && y < 300 ? 0xC0C0C0u : 0x008080u; },
     PNG_COLOR_TYPE_PALETTE},
    {"runs of two and three", 257, 31,
     [](int x, int y) -> Rgb { return (x / (2 + y % 2)) % 2 ? 0x10u : 0x20u; }, PNG_COLOR_TYPE_PALETTE},
    {"exactly 256 colours", 256, 3, [](int x, int) -> Rgb { return static_cast<Rgb>(x * 0x010101); },
     PNG_COLOR_TYPE_PALETTE},
    {"257 colours", 257, 3, [](int x, int) -> Rgb { return static_cast<Rgb>(x * 0x00FF01); },
     PNG_COLOR_TYPE_RGB},
    {"noise", 199, 101,
     [](int x, int y) -> Rgb { return static_cast<Rgb>((x * 2654435761u ^ y * 40503u) & 0xFFFFFF); },
     PNG_COLOR_TYPE_RGB},
    {"rows wider than the window", 11000, 3,
     [](int x, int y) -> Rgb { return static_cast<Rgb>(((x / 3) * 0x010203 + y) & 0xFFFFFF); },
     PNG_COLOR_TYPE_RGB},
};

TEST(WritePng, EveryPatternRoundTripsInTheSmallestColourType) {
    const std::string folder = support::TheDesk().NewFolder("png");
    for (const Pattern& p : kPatterns) {
        SCOPED_TRACE(p.what);
        const Surface s = Drawn(p);
        // The name is reused, so from the second pattern on WritePng also has to replace an
        // existing file.
        const std::string path = folder + "/pattern.png";
        std::string error;
        ASSERT_TRUE(WritePng(s, path, &error)) << error;
        const auto back = support::ReadPng(path);
        ASSERT_TRUE(back);
        EXPECT_EQ(back->colourType, p.colourType);
        ASSERT_EQ(back->width, s.Width());
        ASSERT_EQ(back->height, s.Height());
        for (int y = 0; y < s.Height(); ++y)
            for (int x = 0; x < s.Width(); ++x) ASSERT_EQ(back->AtDesk(x, y), s.Pixel(x, y)) << x << "," << y;
    }
}

// A desktop compresses to a small file: matches, not literals, carry it.
TEST(WritePng, AFlatDesktopIsSmall) {
    const Pattern& desktop = kPatterns[3];
    // Stops the test if the table is reordered and index 3 no longer means this pattern.
    ASSERT_STREQ(desktop.what, "windows over a desktop");
    const std::string path = support::TheDesk().NewFolder("png") + "/flat.png";
    std::string error;
    ASSERT_TRUE(WritePng(Drawn(desktop), path, &error)) << error;
    // Paletted, the rows come to 480 * 641 = 307680 bytes. A literal costs at least one bit, so
    // literals alone would need 38460 bytes, far over the limit.
    EXPECT_LT(fs::file_size(path), 8000u);
}

// A second reader besides libpng: Python's zlib checks the stream's own
// checksum, and the chunks' CRCs and the rows' length are checked here.
constexpr const char* kZlibCheck = R"(
import struct, sys, zlib
data = open(sys.argv[1], 'rb').read()
assert data[:8] == b'\x89PNG\r\n\x1a\n'
at, idat, header = 8, b'', None
while at < len(data):
    length, kind = struct.unpack('>I4s', data[at:at + 8])
    body = data[at + 8:at + 8 + length]
    crc, = struct.unpack('>I', data[at + 8 + length:at + 12 + length])
    assert zlib.crc32(kind + body) == crc, kind
    if kind == b'IHDR': header = struct.unpack('>IIBBBBB', body)
    if kind == b'IDAT': idat += body
    at += 12 + length
width, height, depth, colour_type, _, _, interlace = header
pixel = 1 if colour_type == 3 else 3
assert depth == 8 and interlace == 0
assert len(zlib.decompress(idat)) == height * (1 + width * pixel)
print('ok')
)";

TEST(WritePng, PythonsZlibReadsEveryPattern) {
    const std::string folder = support::TheDesk().NewFolder("png");
    for (const Pattern& p : kPatterns) {
        SCOPED_TRACE(p.what);
        const std::string path = folder + "/pattern.png";
        std::string error;
        ASSERT_TRUE(WritePng(Drawn(p), path, &error)) << error;
        // With -c the path arrives as sys.argv[1]. A failed assert gives a nonzero exit code, and
        // the printed ok shows that the script reached its end. The length it expects counts one
        // filter byte a row: for the noise pattern 101 * (1 + 199 * 3) = 60398 bytes.
        const support::Ran check = support::Run({"python3", "-c", kZlibCheck, path});
        EXPECT_EQ(check.exitCode, 0) << check.Output();
        EXPECT_EQ(check.out, "ok\n");
    }
}

// The chunks' checksum, eight bytes a step, against the check value of
// CRC-32 and against a bit at a time from its definition, at every length
// and offset that leaves a tail of the step.
TEST(WritePng, ChunkChecksumIsCrc32) {
    const std::string check = "123456789";
    EXPECT_EQ(Crc32({reinterpret_cast<const std::uint8_t*>(check.data()), check.size()}), 0xCBF43926u);
    // The register starts as all ones, takes each byte into its low end, shifts right eight times
    // with the reflected polynomial, and is inverted at the end. No bytes at all therefore give 0.
    const auto bitwise = [](const std::uint8_t* p, std::size_t n) {
        std::uint32_t crc = 0xFFFFFFFFu;
        for (std::size_t i = 0; i < n; ++i) {
            crc ^= p[i];
            for (int k = 0; k < 8; ++k) crc = crc & 1 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
        }
        return ~crc;
    };
    std::vector<std::uint8_t> bytes(64);
    // 151 is odd, so the 64 values all differ modulo 256 and a byte taken from the wrong place
    // shows.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 151 + 7);
    for (std::size_t offset = 0; offset < 8; ++offset)
        for (std::size_t n = 0; offset + n <= bytes.size(); ++n)
            ASSERT_EQ(Crc32({bytes.data() + offset, n}), bitwise(bytes.data() + offset, n))
                << offset << " " << n;
    // Carried on from an earlier piece, as PNG chunks are summed.
    EXPECT_EQ(Crc32({bytes.data() + 20, 44}, Crc32({bytes.data(), 20})), bitwise(bytes.data(), 64));
}

TEST(WritePng, MissingFolderIsAnErrorNamingThePath) {
    const std::string path = support::TheDesk().NewFolder("png") + "/no-such-folder/shot.png";
    std::string error;
    EXPECT_FALSE(WritePng(Picture(), path, &error));
    EXPECT_NE(error.find(path), std::string::npos) << error;
    // The C library's text for ENOENT has to be in the message as well as the path.
    EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

// Run in a child with a file size limit far below the picture's.
CHILD_TEST(PngChild, FullDiskFails) {
    // Passing the size limit raises SIGXFSZ, which by default ends the process; with it ignored,
    // the write fails with EFBIG and WritePng can report that.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    rlimit limit = saved;
    // Only the soft limit is lowered. The hard limit stays as it was, so an unprivileged process
    // can raise the soft one again below.
    limit.rlim_cur = 100;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    std::string error;
    // The result is kept and checked only after the limit is lifted, since a failing check prints
    // its own report.
    const bool written = WritePng(Picture(), support::ChildSetting("PNG_PATH"), &error);
    // Lifted again, so that the child's own report reaches its parent.
    setrlimit(RLIMIT_FSIZE, &saved);
    EXPECT_FALSE(written);
    EXPECT_NE(error.find("File too large"), std::string::npos) << error;
}

TEST(WritePng, FullDiskFailsAndKeepsTheOldPicture) {
    const std::string folder = support::TheDesk().NewFolder("png");
    const std::string path = folder + "/shot.png";
    // An older file at the path shows whether a failed write truncates or removes what was there.
    support::WriteFile(path, "older picture");
    EXPECT_TRUE(support::ChildPassed(support::RunChild("PngChild.FullDiskFails", {{"PNG_PATH", path}})));
    EXPECT_EQ(support::ReadFile(path), "older picture");
    // Just the older picture: the failed write must not leave a partial file beside it.
    EXPECT_EQ(Entries(folder), 1u);
}

// Run as nobody: root writes anywhere.
CHILD_TEST(PngChild, ReadOnlyFolderIsAnError) {
    ASSERT_NE(getuid(), 0u);
    std::string error;
    EXPECT_FALSE(WritePng(Picture(), support::ChildSetting("PNG_PATH"), &error));
    EXPECT_NE(error.find("Permission denied"), std::string::npos) << error;
}

TEST(WritePng, ReadOnlyFolderIsAnError) {
    const std::string folder = support::TheDesk().NewFolder("png");
    // No one may write, not even the owner, but read and search rights stay, so the path can still
    // be looked up and it is creating the file that is refused.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    const std::string path = folder + "/shot.png";
    // The child asserts that it is not root, so this fails rather than passing for the wrong
    // reason if the user was not changed.
    EXPECT_TRUE(support::ChildPassed(
        support::RunChild("PngChild.ReadOnlyFolderIsAnError", {{"PNG_PATH", path}}, true)));
    EXPECT_FALSE(fs::exists(path));
    // Gives the owner write permission back, without which entries in the folder could not be
    // removed later.
    fs::permissions(folder, fs::perms::owner_all);
}

}  // namespace
}  // namespace pm::gfx
