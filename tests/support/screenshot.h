// Reading a PNG screenshot back for its pixels.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace support {

struct Image {
    int width = 0, height = 0;
    int bitDepth = 0, colourType = -1;  // as the file's header gives them
    std::vector<std::uint32_t> pixels;  // 0xRRGGBB, top row first
    std::uint32_t At(int x, int yFromTop) const { return pixels[yFromTop * width + x]; }
    // In desktop coordinates: origin at the lower-left corner.
    std::uint32_t AtDesk(int x, int y) const { return At(x, height - 1 - y); }
};

// nullopt when the file is missing or no PNG.
std::optional<Image> ReadPng(const std::string& path);

}  // namespace support
