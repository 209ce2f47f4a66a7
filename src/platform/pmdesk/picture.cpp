#include "picture.h"

#include <charconv>

#include "common/echo.h"
#include "pm_sys.h"
#include "pm_win.h"

namespace pmdesk {
namespace {

constexpr PictureSize kSmallest{320, 240};
constexpr int kLargestSide = 4096;

// Digits only: no sign, blank or other base.
std::optional<int> Side(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    if (text.empty() || text.size() > 9 || text.front() < '0' || text.front() > '9') return std::nullopt;
    auto [at, ec] = std::from_chars(text.data(), end, value);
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
        if (options && arg == "--") {
            options = false;
            continue;
        }
        if (!options || arg.empty() || arg[0] != '-' || arg == "-") {
            parsed->words.push_back(arg);
            continue;
        }
        if (arg != "--size" && arg != "-o" && arg != "--output" && !(takesFile && arg == "--file"))
            return "unknown option \"" + pm::Echo(arg) + "\"";
        if (i + 1 == args.size()) return arg + " needs a value";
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
        scheme.colours[i] = static_cast<pm::gfx::Rgb>(WinQuerySysColor(HWND_DESKTOP, SYSCLR_BUTTONLIGHT + i, 0));
    scheme.borderWidth = static_cast<int>(WinQuerySysValue(HWND_DESKTOP, SV_CXSIZEBORDER));
    return scheme;
}

bool PictureWriter::Write(const pm::preview::Scheme& scheme, const std::string& path, std::string* error) {
    pm::gfx::Canvas canvas(surface_, 0, 0, surface_.Bounds());
    pm::preview::Draw(canvas, RECTL{0, 0, surface_.Width(), surface_.Height()}, scheme);
    return pm::gfx::WritePng(surface_, path, error);
}

}  // namespace pmdesk
