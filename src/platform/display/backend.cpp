#include "backend.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "headless.h"
#include "sdl_window.h"

namespace pm::display {

std::unique_ptr<Backend> Open(config::Display display, int width, int height) {
    if (display == config::Display::Headless) return std::make_unique<Headless>();
    std::string error;
    std::unique_ptr<SdlWindow> window = SdlWindow::Open(width, height, &error);
    if (!window) {
        std::fprintf(stderr, "%s\n", error.c_str());
        std::exit(2);
    }
    return window;
}

}  // namespace pm::display
