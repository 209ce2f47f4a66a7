// The pictures pmdesk preview and gallery write: a scheme drawn by the
// desktop's preview renderer and written as a PNG, whole or not at all.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "gfx/surface.h"
#include "preview/preview.h"

namespace pmdesk {

struct PictureSize {
    int width = 640, height = 480;
};

// "WxH" from 320x240 to 4096x4096; nothing, with `error` set, otherwise.
std::optional<PictureSize> ParseSize(const std::string& text, std::string* error);

// The arguments preview and gallery share: words that are no option, in
// order ("--" ends the options), --size, -o (or --output) and, where it is
// taken, --file.
struct PictureArgs {
    std::vector<std::string> words;
    std::optional<std::string> file;
    PictureSize size;
    std::string out;
};
// Empty when the arguments are good, else the line that says why not.
std::string ParsePictureArgs(const std::vector<std::string>& args, bool takesFile, PictureArgs* parsed);

// The live settings' colours and border width, read and never changed.
pm::preview::Scheme LiveScheme();

// Pictures drawn a band of rows at a time as the PNG writer takes them,
// on one small surface that every picture of a gallery draws on again: a
// whole picture's surface would cost a page fault for every 1024 pixels,
// more than the drawing.
class PictureWriter {
public:
    explicit PictureWriter(PictureSize size);
    // The PNG goes to a file beside `path` and is renamed into place.
    bool Write(const pm::preview::Scheme& scheme, const std::string& path, std::string* error);

private:
    PictureSize size_;
    pm::gfx::Surface band_;
};

}  // namespace pmdesk
