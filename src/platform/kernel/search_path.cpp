/*
 * Finds a regular file by name, first in the current directory if the control flag asks for it,
 * then in a list of directories split at colons or semicolons. Search drives the lookup:
 * SearchList supplies the list, Try tests one directory, and the first hit is copied to the
 * caller's buffer. Nothing is kept between calls, so changes to the environment or the current
 * directory take effect at once.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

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

// The directories to search: `pathOrVariable` itself, or with
// SEARCH_ENVIRONMENT the variable's value; an unset DPATH has the system's
// default, a DPATH set empty names no directory.
std::string SearchList(USHORT control, PCSZ pathOrVariable) {
    if (!(control & SEARCH_ENVIRONMENT)) return pathOrVariable;
    if (const char* value = std::getenv(pathOrVariable)) return value;
    if (std::strcmp(pathOrVariable, "DPATH") == 0)
        return pm::config::DefaultDataPath([](const char* name) { return std::getenv(name); });
    return {};
}

USHORT Search(USHORT control, PCSZ pathOrVariable, PCSZ fileName, PBYTE result, USHORT resultLength) {
    if (!fileName || !*fileName || !result)
        return ERROR_INVALID_PARAMETER;
    const std::string cwd = CurrentDir();
    std::string found;
    bool ok = (control & SEARCH_CUR_DIRECTORY) && !cwd.empty() && Try(cwd, fileName, cwd, &found);
    if (!ok && pathOrVariable) {
        const std::string list = SearchList(control, pathOrVariable);
        std::string_view rest = list;
        while (!ok && !rest.empty()) {
            // "a;b:c" gives a, b and c in turn. The last piece has no separator, so substr takes
            // all that is left and the list becomes empty, which ends the loop.
            const std::size_t end = rest.find_first_of(":;");
            const std::string_view dir = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            ok = !dir.empty() && Try(dir, fileName, cwd, &found);
        }
    }
    if (!ok) return ERROR_FILE_NOT_FOUND;
    // The terminating zero counts: a path of 12 characters needs a resultLength of 13. A buffer
    // that is too short is left unwritten.
    if (found.size() + 1 > resultLength) return ERROR_BUFFER_OVERFLOW;
    std::memcpy(result, found.c_str(), found.size() + 1);
    return NO_ERROR;
}

}  // namespace

extern "C" USHORT APIENTRY DosSearchPath(USHORT control, PCSZ pathOrVariable, PCSZ fileName,
                                         PBYTE result, USHORT resultLength) {
    const USHORT rc = Search(control, pathOrVariable, fileName, result, resultLength);
    if (pm::trace::Enabled()) {
        pm::trace::Line("DosSearchPath(" + std::to_string(control) + ", " + pm::trace::Str(pathOrVariable) +
                        ", " + pm::trace::Str(fileName) + ", " +
                        (rc == NO_ERROR ? pm::trace::Str(reinterpret_cast<const char*>(result)) : "\"\"") +
                        ", " + std::to_string(resultLength) + ") = " + std::to_string(rc));
    }
    return rc;
}
