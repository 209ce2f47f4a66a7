// Screenshots: the surface as a PNG, paletted when it has at most 256
// colours (a desktop nearly always has) and 8-bit RGB otherwise, never
// interlaced.  The file is written beside its final name and renamed into
// place, so a failed write never leaves a torn picture where an older one
// stood.  The pixels are compressed by deflate.h's coder for screen
// pictures, so a screenshot loads no library and costs a fraction of a
// general compressor's time.
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <vector>

#include "common/echo.h"
#include "deflate.h"
#include "surface.h"

namespace pm::gfx {
namespace {

constexpr int kPaletteSize = 256;

// Open addressing over twice the palette's size keeps every probe short.
class ColourIndex {
public:
    // The colour's index, added when new; -1 once the palette is full.
    int Find(Rgb colour) {
        std::size_t slot = (colour * 0x9E3779B1u) >> (32 - kBits);
        while (used_[slot]) {
            if (colours_[index_[slot]] == colour) return index_[slot];
            slot = (slot + 1) & (kSlots - 1);
        }
        if (colours_.size() == kPaletteSize) return -1;
        used_[slot] = true;
        index_[slot] = static_cast<std::uint8_t>(colours_.size());
        colours_.push_back(colour);
        return index_[slot];
    }
    // The PLTE chunk's data: the colours in order of first appearance.
    std::vector<std::uint8_t> Palette() const {
        std::vector<std::uint8_t> out;
        for (Rgb c : colours_)
            out.insert(out.end(), {static_cast<std::uint8_t>(c >> 16), static_cast<std::uint8_t>(c >> 8),
                                   static_cast<std::uint8_t>(c)});
        return out;
    }

private:
    static constexpr int kBits = 9;
    static constexpr std::size_t kSlots = std::size_t{1} << kBits;
    std::array<bool, kSlots> used_{};
    std::array<std::uint8_t, kSlots> index_{};
    std::vector<Rgb> colours_;
};

// A filter byte (none) and then the pixels of one row, in the form of the
// picture's colour type.
bool IndexRow(const Rgb* pixels, int width, ColourIndex& index, std::uint8_t* out) {
    out[0] = 0;
    Rgb last = ~Rgb{0};
    int lastIndex = 0;
    for (int x = 0; x < width; ++x) {
        const Rgb colour = pixels[x] & 0xFFFFFF;
        if (colour != last) {
            lastIndex = index.Find(colour);
            if (lastIndex < 0) return false;
            last = colour;
        }
        out[x + 1] = static_cast<std::uint8_t>(lastIndex);
    }
    return true;
}

void RgbRow(const Rgb* pixels, int width, std::uint8_t* out) {
    *out++ = 0;
    for (int x = 0; x < width; ++x) {
        *out++ = static_cast<std::uint8_t>(pixels[x] >> 16);
        *out++ = static_cast<std::uint8_t>(pixels[x] >> 8);
        *out++ = static_cast<std::uint8_t>(pixels[x]);
    }
}

// Two rows of a picture at a time, the one being coded and the one above.
template <class T>
class RowPair {
public:
    explicit RowPair(std::size_t size) : rows_(2 * size), size_(size) {}
    T* Row(int y) { return rows_.data() + static_cast<std::size_t>(y % 2) * size_; }
    T* Above(int y) { return y > 0 ? Row(y + 1) : nullptr; }

private:
    std::vector<T> rows_;
    std::size_t size_;
};

// Most rows of a desktop repeat the one above, and so do their bytes in
// the file.
bool SameRow(RowPair<Rgb>& pixels, int y, int width) {
    return y > 0 &&
           std::memcmp(pixels.Row(y), pixels.Above(y), static_cast<std::size_t>(width) * sizeof(Rgb)) == 0;
}

// The picture's rows in `pixelBytes` bytes a pixel, compressed: `code`
// writes a row's filter byte and pixels and is false when it cannot (then
// nothing).  Two rows are held at a time, the one coded and the one above.
template <class CodeRow>
std::optional<std::string> CodedRows(const PngRows& picture, int pixelBytes, CodeRow code) {
    const int w = picture.width;
    const std::size_t rowBytes = static_cast<std::size_t>(pixelBytes) * static_cast<std::size_t>(w) + 1;
    RowPair<Rgb> pixels(static_cast<std::size_t>(w));
    RowPair<std::uint8_t> rows(rowBytes);
    RowDeflater deflater(pixelBytes, static_cast<int>(rowBytes));
    for (int y = 0; y < picture.height; ++y) {
        picture.row(y, pixels.Row(y));
        if (SameRow(pixels, y, w)) {
            std::memcpy(rows.Row(y), rows.Above(y), rowBytes);
        } else if (!code(pixels.Row(y), w, rows.Row(y))) {
            return std::nullopt;
        }
        deflater.Add(rows.Row(y), rows.Above(y));
    }
    return deflater.Finish();
}

// As indices into `index` while the picture has no more colours than a
// palette holds, else nothing.
std::optional<std::string> PalettedRows(const PngRows& picture, ColourIndex& index) {
    return CodedRows(picture, 1, [&index](const Rgb* row, int w, std::uint8_t* out) {
        return IndexRow(row, w, index, out);
    });
}

std::string RgbRows(const PngRows& picture) {
    return *CodedRows(picture, 3, [](const Rgb* row, int w, std::uint8_t* out) {
        RgbRow(row, w, out);
        return true;
    });
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// A chunk: its length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[5], std::span<const std::uint8_t> data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    PutBigEndian(out, Crc32(std::span(out).subspan(typeAt)));
}

std::vector<std::uint8_t> EncodePng(const PngRows& picture) {
    ColourIndex index;
    const std::optional<std::string> paletted = PalettedRows(picture, index);
    const std::string pixels = paletted ? *paletted : RgbRows(picture);
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(picture.width));
    PutBigEndian(header, static_cast<std::uint32_t>(picture.height));
    // Bit depth 8; colour type 3 (paletted) or 2 (RGB); deflate, the
    // standard filters, not interlaced.
    header.insert(header.end(), {8, static_cast<std::uint8_t>(paletted ? 3 : 2), 0, 0, 0});

    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    PutChunk(png, "IHDR", header);
    if (paletted) PutChunk(png, "PLTE", index.Palette());
    PutChunk(png, "IDAT", std::span(reinterpret_cast<const std::uint8_t*>(pixels.data()), pixels.size()));
    PutChunk(png, "IEND", {});
    return png;
}

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

bool WritePng(const PngRows& picture, const std::string& path, std::string* error) {
    if (picture.width <= 0 || picture.height <= 0)
        return Fail(error, "cannot write \"" + Echo(path) + "\": the surface is empty");
    const std::vector<std::uint8_t> png = EncodePng(picture);

    const std::string temp = path + ".tmp" + std::to_string(getpid());
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return Fail(error, "cannot write \"" + Echo(path) + "\": " + std::strerror(errno));
    bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size() && std::fflush(file) == 0;
    int cause = ok ? 0 : errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        cause = errno;
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        cause = errno;
    }
    if (!ok) {
        std::remove(temp.c_str());
        return Fail(error,
                    "cannot write \"" + Echo(path) + "\": " + (cause ? std::strerror(cause) : "short write"));
    }
    return true;
}

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
    const int w = surface.Width();
    const PngRows rows{w, surface.Height(), [&](int fromTop, Rgb* out) {
                           std::memcpy(out, surface.TopRow() + static_cast<std::size_t>(fromTop) * w,
                                       static_cast<std::size_t>(w) * sizeof(Rgb));
                       }};
    return WritePng(rows, path, error);
}

}  // namespace pm::gfx
