// What the desktop's programs do with their options: answer at once, on
// stdout (usage, version) or with their usage on stderr, and leave the desk
// alone (no session, no profile, no trace).
#pragma once
#include <string>
#include <vector>

namespace controltest {

struct OptionCase {
    std::vector<std::string> args;
    int exitCode;
    bool onStdout;  // usage or version on stdout, else the usage on stderr
    std::string text;
};

// Runs build/`program` with each case's arguments on a desk of its own.
void ExpectOptionsAnswer(const std::string& program, const std::vector<OptionCase>& cases);

}  // namespace controltest
