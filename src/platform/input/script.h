// The input script (PM_SCRIPT): one event a line, expanded into input
// events.  A malformed line is reported on stderr with its number and what
// was expected, and ends the process with exit code 2.
#pragma once
#include <deque>
#include <memory>
#include <string>
#include "event.h"

namespace pm::input {

class Script {
public:
    // Reads and checks the whole script; exits 2 on any bad line.
    static std::unique_ptr<Script> Load(const std::string& path);
    // Parses script text; false with `error` ("line N: ...") on a bad line.
    // Mouse positions must lie on a screen of the given size.
    static bool Parse(const std::string& text, std::deque<Event>* events, std::string* error,
                      int screenWidth = 32768, int screenHeight = 32768);

    bool Next(Event* event);  // false when used up
    bool Empty() const { return events_.empty(); }

private:
    std::deque<Event> events_;
};

}  // namespace pm::input
