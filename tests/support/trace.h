// Reading a PM_TRACE file: the lines written after a mark, the calls of one
// service.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace support {

class Trace {
public:
    // The desk's own trace, or the file at `path` (a child's, a program's).
    Trace();
    explicit Trace(std::string path);

    // Where the trace ends now; Since(mark) reads only what follows.
    std::size_t Mark() const;
    std::vector<std::string> Since(std::size_t mark = 0) const;
    // The lines after `mark` that record a call of `name` ("WinSetSysValue"
    // gives "WinSetSysValue(HWND_DESKTOP, 4, 3) = 1").
    std::vector<std::string> Calls(std::string_view name, std::size_t mark = 0) const;
    // The lines after `mark` that start with `prefix`.
    std::vector<std::string> Starting(std::string_view prefix, std::size_t mark = 0) const;

private:
    std::string path_;
};

// The same over the lines of a trace held as text (a run's trace read back).
std::vector<std::string> CallsIn(const std::vector<std::string>& lines, std::string_view name);
std::vector<std::string> StartingIn(const std::vector<std::string>& lines, std::string_view prefix);
// The index of the first of `lines` at or after `from` that starts with
// `prefix`; -1 if none does.
int IndexStarting(const std::vector<std::string>& lines, std::string_view prefix, int from = 0);

}  // namespace support
