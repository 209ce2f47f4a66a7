// iconpng ICON.ico.txt SIZE OUT.png: the icon picture as an RGBA PNG of
// SIZE x SIZE pixels, each icon pixel a square block (SIZE a multiple of
// the icon's size), transparent where the icon is.
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "display/icon.h"
#include "icon.h"
#include "resource.h"

namespace {

// Returns 1 so that main can report an error and give the exit code in one return statement.
int Fail(const std::string& message) {
    std::fprintf(stderr, "iconpng: %s\n", message.c_str());
    return 1;
}

// Rows from the top, 4 bytes a pixel: red, green, blue, alpha.
std::vector<png_byte> Scaled(const pm::display::Icon& icon, int factor) {
    // The icon is enlarged by whole blocks with no blending: with factor 4, the output pixels x =
    // 4 to 7 all divide down to icon column 1.
    const int size = icon.width * factor;
    std::vector<png_byte> rgba;
    rgba.reserve(static_cast<std::size_t>(size) * static_cast<std::size_t>(icon.height * factor) * 4);
    for (int y = 0; y < icon.height * factor; ++y)
        for (int x = 0; x < size; ++x) {
            const std::uint32_t argb = icon.argb[static_cast<std::size_t>(y / factor) * icon.width +
                                                 static_cast<std::size_t>(x / factor)];
            // Each cast keeps the low 8 bits after the shift, so 0xFF204060 is stored as 20 40 60
            // FF. PNG wants alpha last, while the icon holds it in the top byte.
            rgba.insert(rgba.end(), {static_cast<png_byte>(argb >> 16), static_cast<png_byte>(argb >> 8),
                                     static_cast<png_byte>(argb), static_cast<png_byte>(argb >> 24)});
        }
    return rgba;
}

// libpng reports errors by longjmp: nothing here has a destructor to skip.
bool WritePng(std::FILE* file, int width, int height, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // The info test comes first, so the jump buffer is reached only when both structs exist. A
    // later libpng error returns here a second time with a nonzero value. png and info must not be
    // assigned after this point, or their values after the jump would be indeterminate.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, info ? &info : nullptr);
        return false;
    }
    png_init_io(png, file);
    // 8 bits a channel and RGBA must match the 4 bytes a pixel that Scaled lays out.
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows);
    png_write_end(png, info);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return Fail("usage: iconpng ICON.ico.txt SIZE OUT.png");
    std::ifstream in(argv[1], std::ios::binary);
    if (!in) return Fail(std::string("cannot read ") + argv[1]);
    std::ostringstream picture;
    picture << in.rdbuf();
    std::vector<std::uint8_t> resource;
    try {
        resource = rc::CompileIcon(picture.str(), argv[1]);
    } catch (const rc::Error& e) {
        return Fail(e.what());
    }
    const pm::display::Icon icon = pm::display::IconFromPointer(resource.data(), resource.size());
    // atoi gives 0 for text that is no number, and the size check below then refuses it.
    const int size = std::atoi(argv[2]);
    // The width is tested for 0 before it serves as divisor. A 32 pixel icon takes 128 (factor 4)
    // but not 100, which leaves a remainder of 4.
    if (icon.width == 0 || icon.width != icon.height || size < icon.width || size % icon.width != 0)
        return Fail(std::string("size ") + argv[2] + " is not a multiple of the square icon's size");
    std::vector<png_byte> rgba = Scaled(icon, size / icon.width);
    std::vector<png_bytep> rows;
    // The row pointers point into rgba, which must not grow or go away until WritePng returns. At
    // size 64, row 2 starts at byte 512.
    for (int y = 0; y < size; ++y) rows.push_back(rgba.data() + static_cast<std::size_t>(y) * size * 4);
    std::FILE* out = std::fopen(argv[3], "wb");
    if (!out) return Fail(std::string("cannot write ") + argv[3]);
    const bool written = WritePng(out, size, size, rows.data());
    // fclose stands first so that the file is closed even when writing failed. It can fail itself,
    // when the last buffered bytes do not reach the disk, and either failure removes the partial
    // file.
    if (std::fclose(out) != 0 || !written) {
        std::remove(argv[3]);
        return Fail(std::string("cannot write ") + argv[3]);
    }
    return 0;
}
