// A path taken apart at its last slash.
#pragma once
#include <string>

namespace pm {

// The folder that holds `path`: "/" for a file at the root, "." for a bare name.
inline std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The file's own name within `path`.
inline std::string NameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace pm
