// Replacing a file so that a reader sees the old bytes or the new, never a
// mixture: write a temporary file beside it, then rename it over.
#pragma once
#include <sys/types.h>
#include <string>

namespace pm::settings {

struct FileStamp {
    bool exists = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    long long mtimeNs = 0;
    long long ctimeNs = 0;
    bool operator==(const FileStamp&) const = default;
};

// One stat of `path`.
FileStamp StampOf(const std::string& path);

// Writes `bytes` to `path` atomically.  The file keeps its mode when it
// exists, else gets `newMode` (less the umask).  `durable` syncs the data
// before the rename.  On failure the old file is untouched and `error`
// says why.  `stamp` (may be null) receives the new file's stamp; it is
// right only while the caller keeps others from replacing the file.
bool ReplaceFile(const std::string& path, const std::string& bytes, mode_t newMode, bool durable,
                 FileStamp* stamp, std::string* error);

// The whole file; false with `error` when it cannot be read, `missing`
// telling whether that is because there is no such file.
bool ReadFile(const std::string& path, std::string* bytes, bool* missing, std::string* error);

// Creates `dir` and missing parents with mode 0700.
bool MakeDirs(const std::string& dir, std::string* error);

}  // namespace pm::settings
