// Screenshots: the surface as an 8-bit RGB PNG.  The file is written beside
// its final name and renamed into place, so a failed write never leaves a
// torn picture where an older one stood.  libpng is loaded at the first
// screenshot, not with the program: most runs take none, and mapping it and
// zlib at every start costs a start-up a good part of its time.
#include <dlfcn.h>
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

// The library Debian's libpng16-16 holds, whose interface png.h describes.
static_assert(PNG_LIBPNG_VER_SONUM == 16, "the library name below follows the header");
constexpr const char* kPngLibrary = "libpng16.so.16";

// The libpng functions a screenshot calls, found in the loaded library.
struct PngCalls {
    decltype(&png_create_write_struct) createWriteStruct;
    decltype(&png_create_info_struct) createInfoStruct;
    decltype(&png_destroy_write_struct) destroyWriteStruct;
    decltype(&png_set_longjmp_fn) setLongjmpFn;
    decltype(&png_set_write_fn) setWriteFn;
    decltype(&png_set_IHDR) setIhdr;
    decltype(&png_set_filter) setFilter;
    decltype(&png_set_compression_level) setCompressionLevel;
    decltype(&png_set_compression_strategy) setCompressionStrategy;
    decltype(&png_write_info) writeInfo;
    decltype(&png_write_image) writeImage;
    decltype(&png_write_end) writeEnd;
    decltype(&png_get_error_ptr) getErrorPtr;
    decltype(&png_get_io_ptr) getIoPtr;
    decltype(&png_error) error;
};

struct LoadedPng {
    PngCalls calls{};
    std::string failure;  // why there are no calls; empty once loaded
};

template <class Function>
void Bind(void* library, const char* name, Function& function, std::string& failure) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    if (!function && failure.empty()) failure = std::string(kPngLibrary) + " has no " + name;
}

LoadedPng LoadPng() {
    LoadedPng loaded;
    void* library = dlopen(kPngLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        loaded.failure = std::string("libpng cannot be loaded (") + (why ? why : kPngLibrary) +
                         "); install the package libpng16-16";
        return loaded;
    }
    PngCalls& c = loaded.calls;
    std::string& f = loaded.failure;
    Bind(library, "png_create_write_struct", c.createWriteStruct, f);
    Bind(library, "png_create_info_struct", c.createInfoStruct, f);
    Bind(library, "png_destroy_write_struct", c.destroyWriteStruct, f);
    Bind(library, "png_set_longjmp_fn", c.setLongjmpFn, f);
    Bind(library, "png_set_write_fn", c.setWriteFn, f);
    Bind(library, "png_set_IHDR", c.setIhdr, f);
    Bind(library, "png_set_filter", c.setFilter, f);
    Bind(library, "png_set_compression_level", c.setCompressionLevel, f);
    Bind(library, "png_set_compression_strategy", c.setCompressionStrategy, f);
    Bind(library, "png_write_info", c.writeInfo, f);
    Bind(library, "png_write_image", c.writeImage, f);
    Bind(library, "png_write_end", c.writeEnd, f);
    Bind(library, "png_get_error_ptr", c.getErrorPtr, f);
    Bind(library, "png_get_io_ptr", c.getIoPtr, f);
    Bind(library, "png_error", c.error, f);
    return loaded;
}

// Loaded once, at the first screenshot; libpng's callbacks run only once
// it has loaded.
const LoadedPng& Library() {
    static const LoadedPng loaded = LoadPng();
    return loaded;
}

const PngCalls& Png() { return Library().calls; }

// png_jmpbuf, through the loaded library.
std::jmp_buf& JumpBuffer(png_structp png) {
    return *Png().setLongjmpFn(png, std::longjmp, sizeof(std::jmp_buf));
}

struct WriteState {
    std::string message;  // libpng's complaint, if any
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* state = static_cast<WriteState*>(Png().getErrorPtr(png));
    state->message = message ? message : "libpng error";
    std::longjmp(JumpBuffer(png), 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// fwrite with the system's reason kept: a full disk or a file size limit
// then reads as such, not as libpng's bare "Write Error".
void WriteData(png_structp png, png_bytep data, png_size_t length) {
    auto* file = static_cast<std::FILE*>(Png().getIoPtr(png));
    if (std::fwrite(data, 1, length, file) != length) {
        const int cause = errno;
        Png().error(png, cause ? std::strerror(cause) : "short write");
    }
}

void FlushData(png_structp png) { std::fflush(static_cast<std::FILE*>(Png().getIoPtr(png))); }

// Runs libpng over an open file; kept apart from anything with a destructor
// because libpng reports errors with longjmp.
bool EncodeRows(std::FILE* file, int width, int height, png_bytep* rows, WriteState* state) {
    const PngCalls& p = Png();
    png_structp png = p.createWriteStruct(PNG_LIBPNG_VER_STRING, state, OnPngError, OnPngWarning);
    if (!png) {
        state->message = "out of memory";
        return false;
    }
    png_infop info = p.createInfoStruct(png);
    if (!info) {
        p.destroyWriteStruct(&png, nullptr);
        state->message = "out of memory";
        return false;
    }
    if (setjmp(JumpBuffer(png))) {
        p.destroyWriteStruct(&png, &info);
        return false;
    }
    p.setWriteFn(png, file, WriteData, FlushData);
    p.setIhdr(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
              PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // One filter for every row and zlib's fastest deflate: a desktop's flat
    // areas become runs of zeros that run-length matching packs at once,
    // where libpng's default tries every filter on every row.
    p.setFilter(png, 0, PNG_FILTER_SUB);
    p.setCompressionLevel(png, 1);
    p.setCompressionStrategy(png, 3 /* Z_RLE */);
    p.writeInfo(png, info);
    p.writeImage(png, rows);
    p.writeEnd(png, info);
    p.destroyWriteStruct(&png, &info);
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
    if (!Library().failure.empty()) return Fail(error, "cannot write \"" + path + "\": " + Library().failure);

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
