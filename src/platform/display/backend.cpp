#include "backend.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "headless.h"
#include "module.h"

namespace pm::display {
namespace {

// Beside the program (the build tree, or a module installed next to it),
// then where an install puts it relative to the program, then at the
// install's own path.
std::vector<std::filesystem::path> ModulePlaces() {
    std::vector<std::filesystem::path> places;
    std::error_code ec;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        places.push_back(self.parent_path() / kWindowModuleFile);
        places.push_back(self.parent_path() / PM_WINDOW_MODULE_FROM_BINDIR / kWindowModuleFile);
    }
    places.push_back(std::filesystem::path(PM_WINDOW_MODULE_DIR) / kWindowModuleFile);
    return places;
}

[[noreturn]] void NoWindow(const std::string& why) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    std::exit(2);
}

OpenWindowFn LoadModule() {
    std::string tried;
    for (const std::filesystem::path& place : ModulePlaces()) {
        std::error_code ec;
        if (!std::filesystem::exists(place, ec)) {
            tried += (tried.empty() ? "" : ", ") + place.string();
            continue;
        }
        // Kept loaded for the rest of the run: the window's code lives there.
        void* module = dlopen(place.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!module) NoWindow(std::string("cannot load the window module: ") + dlerror());
        auto open = reinterpret_cast<OpenWindowFn>(dlsym(module, kWindowModuleEntry));
        if (!open) NoWindow("the window module " + place.string() + " is not of this build");
        return open;
    }
    NoWindow("cannot open a window: no window module (looked for " + tried + ")");
}

}  // namespace

std::unique_ptr<Backend> OpenHeadless() { return std::make_unique<Headless>(); }

std::unique_ptr<Backend> OpenWindow(const WindowRequest& request) {
    std::string error;
    std::unique_ptr<Backend> window(LoadModule()(request, &error));
    if (!window) NoWindow(error);
    return window;
}

}  // namespace pm::display
