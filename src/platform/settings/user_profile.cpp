#include "settings/user_profile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "common/echo.h"
#include "common/folder_of.h"
#include "common/regular_file.h"
#include "common/state_folder.h"
#include "config/config.h"
#include "settings/atomic_file.h"
#include "settings/store_failure.h"

namespace pm::settings::profile {
namespace {

// A real profile is some kilobytes; a file this long is not one (but one
// of some megabytes, grown by other programs' entries, still is).
constexpr std::size_t kLimit = 32 << 20;
// Room reserved beyond the file's size for what a burst adds.
constexpr off_t kBurstRoom = 64 << 10;

struct Change {
    std::string app;
    std::optional<std::string> key;
    std::optional<std::string> value;
};

struct State {
    std::mutex mutex;
    bool loaded = false;
    bool refused = false;     // not a profile we may read or replace
    bool unreadable = false;  // there, but it could not be read
    FileStamp stamp;
    ProfileText disk;
    std::vector<Change> unsaved;  // writes the file could not take
    std::vector<Change> burst;    // writes since the process last waited for input
    StagedFile staged;
    std::string target;  // the file the burst replaces
    bool told = false;
};

State& Shared() {
    static State* state = new State;  // still used by the commit at exit
    return *state;
}

const std::string& Path() { return config::Get().profilePath; }

void Apply(ProfileText* text, const Change& c) {
    if (!c.key) text->RemoveApp(c.app);
    else if (!c.value) text->Remove(c.app, *c.key);
    else text->Set(c.app, *c.key, *c.value);
}

void Say(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: user profile %s%s\n", program_invocation_short_name, what, detail.c_str());
}

// Re-reads the file when it changed; warns of damaged lines once per version.
void Refresh(State& s) {
    const FileStamp now = StampOf(Path());
    if (s.loaded && now == s.stamp) return;
    s.loaded = true;
    s.stamp = now;
    s.disk = ProfileText();
    s.refused = false;
    s.unreadable = false;
    if (!now.exists) return;
    std::string bytes, error;
    const ReadOutcome outcome = ReadRegularFile(Path(), kLimit, &bytes, &error);
    // A profile that is there but cannot be read is not replaced either: the
    // new one would hold only what this process wrote.
    s.refused = outcome == ReadOutcome::Refused || outcome == ReadOutcome::Failed;
    s.unreadable = outcome == ReadOutcome::Failed;
    if (outcome == ReadOutcome::Refused)
        Say(Echo(Path()).c_str(),
            " cannot be used: " + error + "; the built-in defaults are used and it is never written");
    if (outcome == ReadOutcome::Failed)
        Say(Echo(Path()).c_str(), " cannot be read: " + error + "; it is left as it is");
    if (outcome != ReadOutcome::Read) return;
    std::vector<std::string> warnings;
    s.disk = ProfileText::Parse(bytes, &warnings);
    for (const std::string& w : warnings) Say(Echo(Path()).c_str(), ": " + w);
}

ProfileText Current(State& s) {
    Refresh(s);
    ProfileText text = s.disk;
    for (const Change& c : s.unsaved) Apply(&text, c);
    for (const Change& c : s.burst) Apply(&text, c);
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

// The first write of a burst: the file must be able to take it.
bool BeginBurst(State& s, std::string* error) {
    Refresh(s);
    if (s.refused) {
        *error = Path() + " is not used";
        return false;
    }
    s.target = Target();
    // A folder made for the profile is made ours alone, as the session's.
    const std::string folder = FolderOf(s.target);
    if (!StampOf(folder).exists) {
        const int fd = OpenStateFolder(folder, FolderUse::Make, error);
        if (fd < 0) return false;
        close(fd);
    }
    return s.staged.Begin(s.target, 0666, s.stamp.size + kBurstRoom, error);
}

bool Store(State& s, std::string* error) {
    FolderLock lock(FolderOf(s.target));
    if (!lock.Held()) {
        *error = "cannot lock " + FolderOf(s.target) + ": " + std::strerror(errno);
        s.staged.Abandon();
        return false;
    }
    s.loaded = false;  // read what others wrote before changing it
    ProfileText text = Current(s);
    if (s.refused) {
        *error = Path() + " is not used";
        s.staged.Abandon();
        return false;
    }
    if (!s.staged.Commit(text.Text(), true, &s.stamp, error)) return false;
    s.disk = std::move(text);
    s.unsaved.clear();
    s.burst.clear();
    return true;
}

// Every failure is kept for the program's own message; stderr hears of
// the first.
void Tell(State& s, const std::string& error) {
    NoteStoreFailure("the user profile " + Echo(Path()) + " was not written", error);
    if (s.told) return;
    s.told = true;
    std::fprintf(stderr,
                 "%s: the user profile cannot be written (%s); changes are kept "
                 "in this process only\n",
                 program_invocation_short_name, error.c_str());
}

void CommitAtExit() { CommitBurst(); }

}  // namespace

std::optional<std::string> Query(const std::string& app, const std::string& key) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    const ProfileText text = Current(s);
    if (const std::string* v = text.Find(app, key)) return *v;
    return std::nullopt;
}

bool Readable(std::string* error) {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    Refresh(s);
    if (s.unreadable) *error = "the user profile " + Echo(Path()) + " cannot be read";
    return !s.unreadable;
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
    if (s.burst.empty() && !BeginBurst(s, &error)) {
        Tell(s, error);
        s.unsaved.push_back(change);
        return false;
    }
    static const bool registered = std::atexit(CommitAtExit) == 0;
    (void)registered;
    s.burst.push_back(change);
    return true;
}

bool CommitBurst() {
    State& s = Shared();
    std::lock_guard lock(s.mutex);
    if (s.burst.empty()) return true;
    std::string error;
    if (Store(s, &error)) return true;
    Tell(s, error);
    s.unsaved.insert(s.unsaved.end(), s.burst.begin(), s.burst.end());
    s.burst.clear();
    return false;
}

}  // namespace pm::settings::profile
