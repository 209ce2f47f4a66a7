/*
 * Turns an icon drawn in text into the bytes of a pointer resource. The text is cut into rows,
 * each pixel sets its bit in two masks of equal size, and width, height, centre and both masks are
 * then written out in that order. Bad input throws an Error that names the file and, for a bad
 * row, its line.
 */
#include "icon.h"

#include <sstream>

#include "resource.h"

namespace rc {

std::vector<std::uint8_t> CompileIcon(const std::string& picture, const std::string& file) {
    std::vector<std::string> rows;
    std::istringstream in(picture);
    for (std::string row; std::getline(in, row);) {
        if (!row.empty() && row.back() == '\r') row.pop_back();
        rows.push_back(row);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (rows.empty()) throw Error({file, 0}, "the icon has no rows");
    std::size_t width = rows[0].size();
    // Whole bytes a row mean that no padding is needed below. Only the first row is measured here;
    // the loop holds the others to its width.
    if (width == 0 || width % 8 != 0 || width > 256 || rows.size() > 256)
        throw Error({file, 1}, "an icon row must hold a multiple of 8 pixels, at most 256");
    // Both masks start as zeros, so '#' has no bit to set.
    std::vector<std::uint8_t> andMask(rows.size() * width / 8), xorMask(andMask.size());
    for (std::size_t y = 0; y < rows.size(); ++y) {
        Location where{file, static_cast<int>(y + 1)};
        if (rows[y].size() != width)
            throw Error(where, "row has " + std::to_string(rows[y].size()) + " pixels, the first has " +
                                   std::to_string(width));
        for (std::size_t x = 0; x < width; ++x) {
            bool a, b;
            switch (rows[y][x]) {
                case '.':
                    a = true;
                    b = false;
                    break;
                case '#':
                    a = false;
                    b = false;
                    break;
                case 'o':
                    a = false;
                    b = true;
                    break;
                case '!':
                    a = true;
                    b = true;
                    break;
                default: throw Error(where, std::string("unknown pixel '") + rows[y][x] + "'");
            }
            // The leftmost pixel is the highest bit. With width 32, the pixel x = 10, y = 1 is in
            // byte 4 + 1 = 5, bit 0x20.
            std::size_t byte = y * width / 8 + x / 8;
            std::uint8_t bit = static_cast<std::uint8_t>(0x80 >> (x % 8));
            if (a) andMask[byte] |= bit;
            if (b) xorMask[byte] |= bit;
        }
    }
    Bytes out;
    out.U16(static_cast<std::uint32_t>(width));
    out.U16(static_cast<std::uint32_t>(rows.size()));
    out.U16(static_cast<std::uint32_t>(width / 2));
    out.U16(static_cast<std::uint32_t>(rows.size() / 2));
    out.Raw(andMask);
    out.Raw(xorMask);
    return out.Take();
}

}  // namespace rc
