#include "host_size.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>


namespace pm::win {
namespace {

constexpr int kLargest = 32767;      // no X window is larger either way
constexpr std::size_t kMostBytes = 64;  // the file's text is far shorter

std::string FileName(const std::string& program) { return program + ".window"; }

// The state folder, opened for work through its descriptor; -1 when it
// cannot be had (or, with `make` false, is not there), or is not the
// user's alone.
int OpenFolder(bool make) {
    const char* state = std::getenv("XDG_STATE_HOME");
    const char* home = std::getenv("HOME");
    std::string folder;
    if (state && state[0] == '/')
        folder = std::string(state) + "/varnek";
    else if (home && home[0] == '/')
        folder = std::string(home) + "/.local/state/varnek";
    else
        return -1;
    if (make)
        for (std::size_t slash = folder.find('/', 1);; slash = folder.find('/', slash + 1)) {
            if (mkdir(folder.substr(0, slash).c_str(), 0700) != 0 && errno != EEXIST) return -1;
            if (slash == std::string::npos) break;
        }
    const int dir = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (dir >= 0 && fstat(dir, &st) == 0 && st.st_uid == geteuid() && !(st.st_mode & (S_IWGRP | S_IWOTH)))
        return dir;
    if (dir >= 0) close(dir);
    return -1;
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

std::string SizeText(int width, int height) { return std::to_string(width) + "x" + std::to_string(height) + "\n"; }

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
