#include "settings/user_profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "config/config.h"
#include "settings/atomic_file.h"

namespace pm::settings::profile {
namespace {

struct Change {
    std::string app;
    std::optional<std::string> key;
    std::optional<std::string> value;
};

struct State {
    std::mutex mutex;
    bool loaded = false;
    FileStamp stamp;
    ProfileText disk;
    std::vector<Change> unsaved;  // writes the file could not take
    bool told = false;
};

State& Shared() {
    static State* state = new State;
    return *state;
}

const std::string& Path() { return config::Get().profilePath; }

std::string Folder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == 0 ? "/" : path.substr(0, slash);
}

void Apply(ProfileText* text, const Change& c) {
    if (!c.key) text->RemoveApp(c.app);
    else if (!c.value) text->Remove(c.app, *c.key);
    else text->Set(c.app, *c.key, *c.value);
}

// Re-reads the file when it changed; warns of damaged lines once per version.
void Refresh(State& s) {
    const FileStamp now = StampOf(Path());
    if (s.loaded && now == s.stamp) return;
    s.loaded = true;
    s.stamp = now;
    std::string bytes, error;
    bool missing = false;
    if (!now.exists || !ReadFile(Path(), &bytes, &missing, &error)) {
        if (now.exists)
            std::fprintf(stderr, "%s: user profile %s\n", program_invocation_short_name, error.c_str());
        s.disk = ProfileText();
        return;
    }
    std::vector<std::string> warnings;
    s.disk = ProfileText::Parse(bytes, &warnings);
    for (const std::string& w : warnings)
        std::fprintf(stderr, "%s: user profile %s: %s\n", program_invocation_short_name,
                     Path().c_str(), w.c_str());
}

ProfileText Current(State& s) {
    Refresh(s);
    ProfileText text = s.disk;
    for (const Change& c : s.unsaved) Apply(&text, c);
    return text;
}

// The file a write goes to: through a link to its target, so the link stays.
std::string Target() {
    char* resolved = realpath(Path().c_str(), nullptr);
    if (!resolved) return Path();
    std::string target(resolved);
    std::free(resolved);
    return target;
}

// Holds the profile's folder locked (flock on the folder itself, so no
// extra file lies beside the profile).
class FolderLock {
public:
    explicit FolderLock(const std::string& dir) : fd_(open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
        while (fd_ >= 0 && flock(fd_, LOCK_EX) != 0) {
            if (errno == EINTR) continue;
            const int error = errno;  // not held: the write must not go ahead unlocked
            close(fd_);
            fd_ = -1;
            errno = error;
        }
    }
    ~FolderLock() {
        if (fd_ >= 0) close(fd_);
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    bool Held() const { return fd_ >= 0; }

private:
    int fd_;
};

bool Store(State& s, const Change& change, std::string* error) {
    const std::string target = Target();
    if (!MakeDirs(Folder(target), error)) return false;
    FolderLock lock(Folder(target));
    if (!lock.Held()) {
        *error = "cannot lock " + Folder(target) + ": " + std::strerror(errno);
        return false;
    }
    s.loaded = false;  // read what others wrote before changing it
    ProfileText text = Current(s);
    Apply(&text, change);
    if (!ReplaceFile(target, text.Text(), 0666, true, &s.stamp, error)) return false;
    s.disk = std::move(text);
    s.unsaved.clear();
    return true;
}

}  // namespace

std::optional<std::string> Query(const std::string& app, const std::string& key) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const ProfileText text = Current(s);
    if (const std::string* v = text.Find(app, key)) return *v;
    return std::nullopt;
}

std::vector<ProfileEntry> Entries() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    return Current(s).Entries();
}

bool Write(const std::string& app, const std::optional<std::string>& key,
           const std::optional<std::string>& value) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const Change change{app, key, value};
    std::string error;
    if (Store(s, change, &error)) return true;
    if (!s.told) {
        s.told = true;
        std::fprintf(stderr, "%s: the user profile cannot be written (%s); changes are kept "
                     "in this process only\n", program_invocation_short_name, error.c_str());
    }
    s.unsaved.push_back(change);
    return false;
}

}  // namespace pm::settings::profile
