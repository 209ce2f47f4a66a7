#include "trace/trace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "common/echo.h"
#include "config/config.h"
#include "ending/ending.h"
#include "pm_win.h"

namespace pm::trace {
namespace {

struct File {
    std::mutex mutex;
    int fd = -1;
};

// A regular file, a terminal or /dev/null; opening never blocks (a FIFO
// without a reader fails at once).  -1 with `why` for anything else.
int OpenTraceFile(const std::string& path, std::string* why) {
    const int fd =
        open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0) {
        *why = std::strerror(errno);
        return -1;
    }
    struct stat st;
    const bool null = fstat(fd, &st) == 0 && S_ISCHR(st.st_mode) && st.st_rdev == makedev(1, 3);
    if (!S_ISREG(st.st_mode) && !null && !isatty(fd)) {
        close(fd);
        *why = "not a regular file, a terminal or /dev/null";
        return -1;
    }
    fcntl(fd, F_SETFL, O_WRONLY | O_APPEND);  // writes wait for a slow terminal
    return fd;
}

// Opened on first use; one write per line with O_APPEND keeps lines whole
// when several processes trace into the same file.
File& Shared() {
    static File* file = [] {
        auto* f = new File;  // never closed: services still trace from atexit
        const std::string& path = config::Get().tracePath;
        if (!path.empty()) {
            // A full disk or a file-size limit costs trace lines, never the process.
            ending::IgnoreFileSizeSignal();
            std::string why;
            f->fd = OpenTraceFile(path, &why);
            if (f->fd < 0)
                std::fprintf(stderr, "%s: PM_TRACE \"%s\" cannot be opened (%s); not tracing\n",
                             program_invocation_short_name, Echo(path).c_str(), why.c_str());
        }
        return f;
    }();
    return *file;
}

thread_local bool standIn = false;

char HexDigit(unsigned v) { return "0123456789ABCDEF"[v & 15]; }

}  // namespace

bool Enabled() { return !standIn && Shared().fd >= 0; }

bool InStandIn() { return standIn; }

Side::Side(bool inStandIn) : outer_(standIn) { standIn = inStandIn; }

Side::~Side() { standIn = outer_; }

void Line(const std::string& text) {
    if (standIn) return;
    File& f = Shared();
    if (f.fd < 0) return;
    std::string line = text + "\n";
    std::lock_guard lock(f.mutex);
    const char* p = line.data();
    std::size_t left = line.size();
    while (left > 0) {
        const ssize_t n = write(f.fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;  // a full disk costs trace lines, never the program
        p += n;
        left -= static_cast<std::size_t>(n);
    }
}

std::string Str(const char* s) {
    if (!s) return "NULL";
    return Str(s, std::strlen(s));
}

std::string Str(const char* s, std::size_t n) {
    if (!s) return "NULL";
    std::string out = "\"";
    for (std::size_t i = 0; i < n; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c > 0x7E) {
            out += "\\x";
            out += HexDigit(c >> 4);
            out += HexDigit(c);
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + "\"";
}

std::string Hwnd(HWND h) {
    switch (h) {
        case HWND_DESKTOP: return "HWND_DESKTOP";
        case HWND_OBJECT: return "HWND_OBJECT";
        case HWND_TOP: return "HWND_TOP";
        case HWND_BOTTOM: return "HWND_BOTTOM";
        default: return "hwnd:" + std::to_string(h);
    }
}

std::string Rgb(LONG colour) {
    const auto v = static_cast<ULONG>(colour);
    char buf[16];
    // A stray high byte is shown, not hidden.
    std::snprintf(buf, sizeof buf, v > 0xFFFFFF ? "0x%08X" : "0x%06X", static_cast<unsigned>(v));
    return buf;
}

std::string Hex4(ULONG value) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%04X", static_cast<unsigned>(value));
    return buf;
}

std::string Table(const LONG* colours, ULONG n) {
    if (!colours) return "NULL";
    std::string out = "[";
    for (ULONG i = 0; i < n; ++i) {
        if (i) out += ' ';
        out += Rgb(colours[i]);
    }
    return out + "]";
}

}  // namespace pm::trace
