/*
 * Reads a text trace file back as lines and picks out those a test asks for. Mark gives the file's
 * size in bytes before an action and Since reads from there, so only lines added meanwhile are
 * returned. Calls and Starting apply the free functions below to a fresh read.
 */
#include "support/trace.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "support/desk.h"

namespace support {

Trace::Trace() : path_(TheDesk().TracePath()) {}

Trace::Trace(std::string path) : path_(std::move(path)) {}

std::size_t Trace::Mark() const {
    // A trace not yet written counts as size 0, so a later Since reads it from the start.
    std::error_code missing;
    const auto size = std::filesystem::file_size(path_, missing);
    return missing ? 0 : static_cast<std::size_t>(size);
}

std::vector<std::string> Trace::Since(std::size_t mark) const {
    std::ifstream in(path_, std::ios::binary);
    in.seekg(static_cast<std::streamoff>(mark));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> Trace::Calls(std::string_view name, std::size_t mark) const {
    return CallsIn(Since(mark), name);
}

std::vector<std::string> Trace::Starting(std::string_view prefix, std::size_t mark) const {
    return StartingIn(Since(mark), prefix);
}

// The bracket must follow the name directly: "Show" picks "Show(1)" but not "ShowAll(1)".
std::vector<std::string> CallsIn(const std::vector<std::string>& lines, std::string_view name) {
    std::vector<std::string> picked;
    for (const std::string& line : lines)
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == '(')
            picked.push_back(line);
    return picked;
}

std::vector<std::string> StartingIn(const std::vector<std::string>& lines, std::string_view prefix) {
    std::vector<std::string> picked;
    for (const std::string& line : lines)
        if (line.starts_with(prefix)) picked.push_back(line);
    return picked;
}

// A negative `from` counts as 0; pass the last index plus 1 to find the next match.
int IndexStarting(const std::vector<std::string>& lines, std::string_view prefix, int from) {
    for (int i = std::max(from, 0); i < static_cast<int>(lines.size()); ++i)
        if (lines[i].starts_with(prefix)) return i;
    return -1;
}

}  // namespace support
