// pmdesk preview [--size WxH] -o OUT.png: a picture of the live settings,
// drawn by the desktop's preview renderer.  The session is only read.
#include <cstdio>

#include "commands.h"
#include "common/echo.h"
#include "picture.h"

namespace pmdesk {
namespace {

struct PreviewArgs {
    PictureSize size;
    std::string out;
};

int Bad(const std::string& line) {
    std::fprintf(stderr, "pmdesk: %s\n", line.c_str());
    return kBadUsage;
}

}  // namespace

int Preview(const std::vector<std::string>& args) {
    PreviewArgs parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool valued = arg == "--size" || arg == "-o" || arg == "--output";
        if (valued && i + 1 == args.size()) return Bad("preview: " + pm::Echo(arg) + " needs a value");
        if (arg == "--size") {
            std::string error;
            const std::optional<PictureSize> size = ParseSize(args[++i], &error);
            if (!size) return Bad("preview: " + error);
            parsed.size = *size;
        } else if (arg == "-o" || arg == "--output") {
            parsed.out = args[++i];
        } else {
            return Bad("preview takes [--size WxH] -o OUT.png, not \"" + pm::Echo(arg) + "\"");
        }
    }
    if (parsed.out.empty()) return Bad("preview needs -o OUT.png, the picture to write");
    std::string error;
    if (!PictureWriter(parsed.size).Write(LiveScheme(), parsed.out, &error)) {
        std::fprintf(stderr, "pmdesk: %s\n", error.c_str());
        return kFailed;
    }
    return kDone;
}

}  // namespace pmdesk
