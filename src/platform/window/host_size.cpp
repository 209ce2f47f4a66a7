#include "host_size.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common/state_folder.h"
#include "config/config.h"

namespace pm::win {
namespace {

constexpr int kLargest = 32767;         // no X window is larger either way
constexpr std::size_t kMostBytes = 64;  // the file's text is far shorter

std::string FileName(const std::string& program) { return program + ".window"; }

// The state folder, opened for work through its descriptor; -1 when it
// cannot be had (or, with `make` false, is not there), or is not the
// user's alone.  Only a write says why: a size not read back costs nothing.
int OpenFolder(bool make) {
    const std::string home = config::StateHome([](const char* name) { return std::getenv(name); });
    if (!home.starts_with('/')) return -1;
    std::string why;
    const int dir = OpenStateFolder(home + "/varnek", make ? FolderUse::Make : FolderUse::IfThere, &why);
    if (dir < 0 && make && !why.empty())
        std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    return dir;
}

bool WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

std::string SizeText(int width, int height) {
    return std::to_string(width) + "x" + std::to_string(height) + "\n";
}

bool ParseSize(const std::string& text, int* width, int* height) {
    const char* p = text.data();
    const char* end = p + text.size();
    int w = 0, h = 0;
    auto [afterW, wError] = std::from_chars(p, end, w);
    if (wError != std::errc() || afterW == p || afterW == end || *afterW != 'x') return false;
    auto [afterH, hError] = std::from_chars(afterW + 1, end, h);
    if (hError != std::errc() || afterH == afterW + 1 || afterH + 1 != end || *afterH != '\n') return false;
    if (w < 1 || h < 1 || w > kLargest || h > kLargest) return false;
    *width = w;
    *height = h;
    return true;
}

bool RememberedSize(const std::string& program, int* width, int* height) {
    const int dir = OpenFolder(false);
    if (dir < 0) return false;
    // Never blocks on a FIFO, never follows a link out of the folder.
    const int fd = openat(dir, FileName(program).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    close(dir);
    if (fd < 0) return false;
    struct stat st {};
    char buffer[kMostBytes];
    ssize_t n = -1;
    if (fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size < static_cast<off_t>(sizeof buffer))
        n = read(fd, buffer, sizeof buffer);
    close(fd);
    return n > 0 && ParseSize(std::string(buffer, static_cast<std::size_t>(n)), width, height);
}

bool RememberSize(const std::string& program, int width, int height) {
    const int dir = OpenFolder(true);
    if (dir < 0) return false;
    // A new file beside the old, on the disk before it is renamed over it:
    // a crash leaves the old size or the new, never a part of either.
    const std::string name = FileName(program);
    const std::string temp = name + ".tmp." + std::to_string(getpid());
    const int fd = openat(dir, temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    bool done = fd >= 0 && WriteAll(fd, SizeText(width, height)) && fsync(fd) == 0;
    if (fd >= 0) done = close(fd) == 0 && done;
    done = done && renameat(dir, temp.c_str(), dir, name.c_str()) == 0 && fsync(dir) == 0;
    if (!done) unlinkat(dir, temp.c_str(), 0);
    close(dir);
    return done;
}

}  // namespace pm::win
