/*
 * Scans the folder of a path for entries whose names carry a process number, and unlinks those
 * whose process is gone. Failures are silent: a folder that cannot be opened ends the scan, and a
 * failed unlink is passed over.
 */
#include "common/leftovers.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>

#include "common/folder_of.h"
#include "pm_kernel.h"

namespace pm {
namespace {

// The process `name` was made by, when it is `<base><before><pid><after>`; 0 otherwise.
pid_t MadeBy(std::string_view name, std::string_view base, std::string_view before, std::string_view after) {
    if (!name.starts_with(base)) return 0;
    name.remove_prefix(base.size());
    if (!name.starts_with(before) || !name.ends_with(after)) return 0;
    name.remove_prefix(before.size());
    name.remove_suffix(after.size());
    pid_t pid = 0;
    const auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
    // The whole middle must be one positive number: "12x" and "-5" give 0. Zero or a negative
    // would make kill() ask about process groups.
    if (ec != std::errc() || end != name.data() + name.size() || pid <= 0) return 0;
    return pid;
}

// Signal 0 only probes. EPERM means the process exists under another user, so only ESRCH counts as
// gone.
bool Gone(pid_t pid) { return pid != getpid() && kill(pid, 0) != 0 && errno == ESRCH; }

}  // namespace

void RemoveLeftovers(const std::string& path, std::string_view before, std::string_view after) {
    const std::string folder = FolderOf(path), base = NameOf(path);
    DIR* d = opendir(folder.c_str());
    if (!d) return;
    while (const dirent* e = readdir(d)) {
        const pid_t pid = MadeBy(e->d_name, base, before, after);
        if (pid == 0 || !Gone(pid)) continue;
        const std::string leftover = (folder == "/" ? "" : folder) + "/" + e->d_name;
        struct stat st;
        if (lstat(leftover.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(leftover.c_str());
    }
    closedir(d);
}

}  // namespace pm

extern "C" VOID APIENTRY PmRemoveLeftovers(PCSZ path, PCSZ before, PCSZ after) {
    if (path && before && after) pm::RemoveLeftovers(path, before, after);
}
