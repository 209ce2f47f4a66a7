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

// A replacement of one file made in two steps.  Begin makes the new file
// beside the target (named for this process: `<path>.tmp.<pid>`) and
// reserves its room, so that a folder that cannot be written or a full
// disk is found before a change is promised; Commit writes the bytes into
// it and renames it over the target.  A new file left by a process that is
// gone is removed by the next successful Commit; no other file is touched.
class StagedFile {
public:
    StagedFile() = default;
    ~StagedFile() { Abandon(); }
    StagedFile(const StagedFile&) = delete;
    StagedFile& operator=(const StagedFile&) = delete;

    // A new file gets `newMode` (less the umask).
    bool Begin(const std::string& path, mode_t newMode, off_t room, std::string* error);
    bool Active() const { return fd_ >= 0; }
    // The file keeps its mode and owner when it is a regular file.
    // `durable` brings the data and the rename to the disk.  `stamp` (may
    // be null) receives the new file's stamp; it is right only while the
    // caller keeps others from replacing the file.
    // On failure the old file is untouched and `error` says why.
    bool Commit(const std::string& bytes, bool durable, FileStamp* stamp, std::string* error);
    // Removes the new file.
    void Abandon();

private:
    std::string path_, temp_;
    int fd_ = -1;
};

// Begin and Commit in one.
bool ReplaceFile(const std::string& path, const std::string& bytes, mode_t newMode, bool durable,
                 FileStamp* stamp, std::string* error);

}  // namespace pm::settings
