// Screenshots: the surface as an 8-bit RGB PNG.  The file is written beside
// its final name and renamed into place, so a failed write never leaves a
// torn picture where an older one stood.
#include <png.h>
#include <unistd.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include "surface.h"

namespace pm::gfx {
namespace {

struct WriteState {
    std::string message;  // libpng's complaint, if any
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(png_get_error_ptr(png));
    state->message = message ? message : "libpng error";
    longjmp(png_jmpbuf(png), 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// fwrite with the system's reason kept: a full disk or a file size limit
// then reads as such, not as libpng's bare "Write Error".
void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<std::FILE*>(png_get_io_ptr(png));
    if (std::fwrite(data, 1, length, file) != length) {
        const int cause = errno;
        png_error(png, cause ? std::strerror(cause) : "short write");
    }
}

void FlushData(png_structp png) { std::fflush(static_cast<std::FILE*>(png_get_io_ptr(png))); }

// Runs libpng over an open file; kept apart from anything with a destructor
// because libpng reports errors with longjmp.
bool EncodeRows(std::FILE* file, int width, int height, png_bytep* rows, WriteState* state) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, state, OnPngError, OnPngWarning);
    if (!png) {
        state->message = "out of memory";
        return false;
    }
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        state->message = "out of memory";
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, file, WriteData, FlushData);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

bool Fail(std::string* error, const std::string& message) {
    if (error) *error = message;
    return false;
}

}  // namespace

bool WritePng(const Surface& surface, const std::string& path, std::string* error) {
    if (surface.Width() <= 0 || surface.Height() <= 0)
        return Fail(error, "cannot write \"" + path + "\": the surface is empty");

    const int w = surface.Width(), h = surface.Height();
    std::vector<png_byte> bytes(static_cast<std::size_t>(w) * h * 3);
    std::vector<png_bytep> rows(static_cast<std::size_t>(h));
    const Rgb* src = surface.TopRow();
    for (int y = 0; y < h; ++y) {
        png_bytep row = bytes.data() + static_cast<std::size_t>(y) * w * 3;
        rows[static_cast<std::size_t>(y)] = row;
        for (int x = 0; x < w; ++x, ++src) {
            row[3 * x] = static_cast<png_byte>(*src >> 16);
            row[3 * x + 1] = static_cast<png_byte>(*src >> 8);
            row[3 * x + 2] = static_cast<png_byte>(*src);
        }
    }

    const std::string temp = path + ".tmp" + std::to_string(getpid());
    std::FILE* file = std::fopen(temp.c_str(), "wb");
    if (!file) return Fail(error, "cannot write \"" + path + "\": " + std::strerror(errno));

    WriteState state;
    bool ok = EncodeRows(file, w, h, rows.data(), &state);
    if (ok && std::fflush(file) != 0) {
        ok = false;
        state.message = std::strerror(errno);
    }
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        state.message = std::strerror(errno);
    }
    if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        state.message = std::strerror(errno);
    }
    if (!ok) {
        std::remove(temp.c_str());
        return Fail(error, "cannot write \"" + path + "\": " + state.message);
    }
    return true;
}

}  // namespace pm::gfx
