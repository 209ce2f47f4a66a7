// Copies /proc/self/maps to the file $MAPS_OUT names when the process exits.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>

namespace {

__attribute__((destructor)) void WriteMaps() {
    const char* out = std::getenv("MAPS_OUT");
    if (!out) return;
    const int from = open("/proc/self/maps", O_RDONLY);
    const int to = open(out, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    char buffer[8192];
    for (ssize_t n; from >= 0 && to >= 0 && (n = read(from, buffer, sizeof buffer)) > 0;)
        if (write(to, buffer, static_cast<std::size_t>(n)) != n) break;
    if (from >= 0) close(from);
    if (to >= 0) close(to);
}

}  // namespace
