/*
 * Reads the arguments for a picture and draws schemes into PNG files. ParsePictureArgs sorts the
 * arguments into a PictureArgs, passing --size through ParseSize, and the size found there is
 * fixed in a PictureWriter. In Write the PNG writer asks for rows counted from the top, while the
 * drawing counts rows from the bottom, so the row callback converts between the two. The surface
 * is shared by successive Write calls, so one writer can make only one picture at a time.
 */
#include "picture.h"

#include <algorithm>
#include <charconv>

#include "common/echo.h"
#include "pm_sys.h"
#include "pm_win.h"

namespace pmdesk {
namespace {

constexpr PictureSize kSmallest{320, 240};
constexpr int kLargestSide = 4096;
constexpr int kBandRows = 32;

// Digits only: no sign, blank or other base.
std::optional<int> Side(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    // Nine digits at most, so the value fits an int. The test of the first character refuses "-5",
    // which from_chars would accept.
    if (text.empty() || text.size() > 9 || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [at, ec] = std::from_chars(text.data(), end, value);
    // Stopping short of the end is a fault too: "640x480x2" is split at its first "x", and "480x2"
    // fails here.
    if (ec != std::errc() || at != end) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PictureSize> ParseSize(const std::string& text, std::string* error) {
    const std::size_t x = text.find('x');
    std::optional<int> width, height;
    if (x != std::string::npos) {
        width = Side(std::string_view(text).substr(0, x));
        height = Side(std::string_view(text).substr(x + 1));
    }
    if (!width || !height) {
        *error = "bad size \"" + pm::Echo(text) + "\": WIDTHxHEIGHT in pixels, such as 640x480";
        return std::nullopt;
    }
    if (*width < kSmallest.width || *height < kSmallest.height || *width > kLargestSide ||
        *height > kLargestSide) {
        *error = "size " + pm::Echo(text) + " is out of range: from 320x240 to 4096x4096";
        return std::nullopt;
    }
    return PictureSize{*width, *height};
}

std::string ParsePictureArgs(const std::vector<std::string>& args, bool takesFile, PictureArgs* parsed) {
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Only the first "--" ends the options; a later one is kept as a word.
        if (options && arg == "--") {
            options = false;
            continue;
        }
        if (!options || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed->words.push_back(arg);
            continue;
        }
        // Tested before the value is looked for, so an unknown option in last place is called
        // unknown, not short of a value. This also keeps --file from the branch below when it is
        // not taken.
        if (arg != "--size" && arg != "-o" && arg != "--output" && !(takesFile && arg == "--file"))
            return "unknown option \"" + pm::Echo(arg) + "\"";
        if (i + 1 == args.size()) return arg + " needs a value";
        // Taken as it stands, even when it starts with "-". An option given twice keeps the last
        // value.
        const std::string& value = args[++i];
        if (arg == "--size") {
            std::string error;
            const std::optional<PictureSize> size = ParseSize(value, &error);
            if (!size) return error;
            parsed->size = *size;
        } else if (arg == "--file") {
            parsed->file = value;
        } else {
            parsed->out = value;
        }
    }
    return {};
}

pm::preview::Scheme LiveScheme() {
    pm::preview::Scheme scheme;
    for (LONG i = 0; i < pm::preview::kColours; ++i)
        scheme.colours[i] =
            static_cast<pm::gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT + i, 0));
    scheme.borderWidth = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER));
    return scheme;
}

PictureWriter::PictureWriter(PictureSize size) : size_(size), band_(size.width, kBandRows) {}

bool PictureWriter::Write(const pm::preview::Scheme& scheme, const std::string& path, std::string* error) {
    const RECTL whole{0, 0, size_.width, size_.height};
    // No row belongs to band -1, so the first row of each picture draws afresh, although the
    // surface may still hold the picture before.
    int drawn = -1;   // the band on the surface, counted from the top
    LONG bottom = 0;  // the picture's row at the surface's lowest
    pm::gfx::PngRows rows{size_.width, size_.height, [&](int fromTop, pm::gfx::Rgb* out) {
                              if (fromTop / kBandRows != drawn) {
                                  // The whole picture drawn clipped to the band: the same pixels
                                  // a whole surface would hold there.
                                  drawn = fromTop / kBandRows;
                                  // For a height of 480, band 0 has its lowest row at 480 - 32 =
                                  // 448. A last band that is not full would go below 0 and is held
                                  // at 0: for a height of 250, band 7 gives 250 - 256, so 0.
                                  bottom = std::max(0, size_.height - (drawn + 1) * kBandRows);
                                  // Shifting by -bottom puts the band's lowest row on row 0 of the
                                  // surface.
                                  pm::gfx::Canvas canvas(band_, 0, static_cast<int>(-bottom), band_.Bounds());
                                  pm::preview::Draw(canvas, whole, scheme);
                              }
                              const int y = size_.height - 1 - fromTop -
                                            static_cast<int>(bottom);  // on the surface, from below
                              // The surface's memory runs from its top row down, with no gap
                              // between rows. At height 480, row 0 has y = 31 and is the first row
                              // in memory; at height 250, row 224 has y = 25 and is the seventh.
                              const pm::gfx::Rgb* row =
                                  band_.TopRow() + static_cast<std::size_t>(kBandRows - 1 - y) * size_.width;
                              std::copy(row, row + size_.width, out);
                          }};
    return pm::gfx::WritePng(rows, path, error);
}

}  // namespace pmdesk
