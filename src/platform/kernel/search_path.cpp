#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include "config/config.h"
#include "pm_kernel.h"
#include "trace/trace.h"

namespace {

std::string CurrentDir() {
    std::string buf(256, '\0');
    // ERANGE means the buffer is too small, so it doubles: 256, 512 and so on. Other failures give
    // an empty string, which Search takes as having no current directory to look in.
    while (!getcwd(buf.data(), buf.size())) {
        if (errno != ERANGE) return {};
        buf.resize(buf.size() * 2);
    }
    // Drops the zero padding after the path; left in, it would end the C string before the names
    // joined on later.
    buf.resize(std::strlen(buf.c_str()));
    return buf;
}

std::string Join(const std::string& dir, std::string_view name) {
    std::string path = dir;
    if (path.empty() || path.back() != '/') path += '/';
    return path.append(name);
}

// A regular file, or a link to one.
bool IsFile(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Looks for `name` in `dir`; relative directories count from `cwd`.
bool Try(std::string_view dir, std::string_view name, const std::string& cwd, std::string* found) {
    std::string base(dir);
    // front() needs a non-empty directory, which both calls in Search ensure. With cwd "/home/u",
    // "data" becomes "/home/u/data".
    if (base.front() != '/') base = Join(cwd, base);
    std::string path = Join(base, name);
    if (!IsFile(path)) return false;
    *found = std::move(path);
    return true;
}

std::vector<std::string> SplitList(std::string_view list) {
    std::vector<std::string> dirs;
    while (!list.empty()) {
        const std::size_t end = list.find_first_of(":;");
        if (const std::string_view dir = list.substr(0, end); !dir.empty()) dirs.emplace_back(dir);
        list.remove_prefix(end == std::string_view::npos ? list.size() : end + 1);
    }
    return dirs;
}

const char* Env(const char* name) { return std::getenv(name); }

// DPATH not set: the system's default folders stand in for it.
bool DefaultApplies(USHORT control, PCSZ pathOrVariable) {
    return (control & SEARCH_ENVIRONMENT) && pathOrVariable && std::strcmp(pathOrVariable, "DPATH") == 0 &&
           !Env(pathOrVariable);
}

// The directories to search after the current one: `pathOrVariable`
// itself, or with SEARCH_ENVIRONMENT the variable's value; a DPATH set
// empty names no directory.
std::vector<std::string> SearchDirs(USHORT control, PCSZ pathOrVariable) {
    if (!pathOrVariable) return {};
    if (DefaultApplies(control, pathOrVariable)) return pm::config::DefaultDataFolders(Env);
    if (!(control & SEARCH_ENVIRONMENT)) return SplitList(pathOrVariable);
    const char* value = Env(pathOrVariable);
    return value ? SplitList(value) : std::vector<std::string>{};
}

// The first `fileName` in the current directory (when asked) and `dirs`.
bool Find(USHORT control, const std::vector<std::string>& dirs, PCSZ fileName, std::string* found) {
    const std::string cwd = CurrentDir();
    if ((control & SEARCH_CUR_DIRECTORY) && !cwd.empty() && Try(cwd, fileName, cwd, found)) return true;
    for (const std::string& dir : dirs)
        if (Try(dir, fileName, cwd, found)) return true;
    return false;
}

USHORT Answer(const std::string& path, PBYTE result, USHORT resultLength) {
    if (path.size() + 1 > resultLength) return ERROR_BUFFER_OVERFLOW;
    std::memcpy(result, path.c_str(), path.size() + 1);
    return NO_ERROR;
}

USHORT Search(USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result, USHORT resultLength) {
    if (!fileName || !*fileName || !result) return ERROR_INVALID_PARAMETER;
    std::string found;
    if (!Find(control, SearchDirs(control, pathOrVariable), fileName, &found)) return ERROR_FILE_NOT_FOUND;
    return Answer(found, result, resultLength);
}

// The system's default folders after the user's own are only read: a file
// found there, or none at all, is saved in the user's folder.  Otherwise a
// save goes where the search finds the file, else to the bare name.
USHORT SavePath(USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result, USHORT resultLength) {
    if (!fileName || !*fileName || !result) return ERROR_INVALID_PARAMETER;
    std::vector<std::string> dirs = SearchDirs(control, pathOrVariable);
    const bool byDefault = DefaultApplies(control, pathOrVariable);
    if (byDefault) dirs.resize(1);
    std::string found;
    if (!Find(control, dirs, fileName, &found)) found = byDefault ? Join(dirs.front(), fileName) : fileName;
    return Answer(found, result, resultLength);
}

void TraceCall(const char* name, USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result,
               USHORT resultLength, USHORT rc) {
    if (!pm::trace::Enabled()) return;
    pm::trace::Line(std::string(name) + "(" + std::to_string(control) + ", " +
                    pm::trace::Str(pathOrVariable) + ", " + pm::trace::Str(fileName) + ", " +
                    (rc == NO_ERROR ? pm::trace::Str(reinterpret_cast<const char*>(result)) : "\"\"") + ", " +
                    std::to_string(resultLength) + ") = " + std::to_string(rc));
}

}  // namespace

extern "C" USHORT APIENTRY DosSearchPath(USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result,
                                         USHORT resultLength) {
    const USHORT rc = Search(control, pathOrVariable, fileName, result, resultLength);
    TraceCall("DosSearchPath", control, pathOrVariable, fileName, result, resultLength, rc);
    return rc;
}

extern "C" USHORT APIENTRY PmQuerySavePath(USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result,
                                           USHORT resultLength) {
    const USHORT rc = SavePath(control, pathOrVariable, fileName, result, resultLength);
    TraceCall("PmQuerySavePath", control, pathOrVariable, fileName, result, resultLength, rc);
    return rc;
}
