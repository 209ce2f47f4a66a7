#include "support/screenshot.h"

#include <png.h>

#include <fstream>

namespace support {

std::optional<Image> ReadPng(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    png.format = PNG_FORMAT_RGB;
    std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
    Image image;
    image.width = static_cast<int>(png.width);
    image.height = static_cast<int>(png.height);
    image.pixels.resize(rgb.size() / 3);
    for (std::size_t i = 0; i < image.pixels.size(); ++i)
        image.pixels[i] =
            std::uint32_t{rgb[3 * i]} << 16 | std::uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
    // The header's own fields, which the reader above converts away: after
    // the signature, the chunk's length and type, width and height.
    std::ifstream file(path, std::ios::binary);
    unsigned char header[26] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    image.bitDepth = header[24];
    image.colourType = header[25];
    return image;
}

}  // namespace support
