// pmdesk: the desktop's own tool.  Shows and changes the live settings,
// lists the user profile and ends the session.  Its options answer without
// touching the session.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"
#include "common/echo.h"
#include "varnek_version.h"

namespace {

// Joined at compile time, so VARNEK_VERSION has to be a string literal.
constexpr const char* kVersion = "pmdesk " VARNEK_VERSION;

bool Is(const char* arg, const char* longName, const char* shortName) {
    return std::strcmp(arg, longName) == 0 || std::strcmp(arg, shortName) == 0;
}

// Returns the exit code, so a caller can report the fault and leave in one statement.
int BadUsage(const std::string& line) {
    std::fprintf(stderr, "pmdesk: %s\n", line.c_str());
    pmdesk::PrintUsage(stderr);
    return pmdesk::kBadUsage;
}

// show [--ini [NAME] | --keys]
int ShowCommand(const std::vector<std::string>& rest) {
    if (rest.empty()) return pmdesk::Show();
    if (rest[0] == "--keys")
        return rest.size() == 1 ? pmdesk::ShowKeys() : BadUsage("show --keys takes nothing more");
    if (rest[0] != "--ini")
        return BadUsage("show takes only --ini [NAME] or --keys, not \"" + pm::Echo(rest[0]) + "\"");
    if (rest.size() > 2) return BadUsage("show --ini takes one NAME at most");
    // "show --ini" without a NAME passes "Current".
    return pmdesk::ShowIni(rest.size() == 2 ? rest[1] : "Current");
}

int Command(const std::string& command, const std::vector<std::string>& rest) {
    if (command == "show") return ShowCommand(rest);
    if (command == "set") return pmdesk::Set(rest);
    if (command == "preview") return pmdesk::Preview(rest);
    if (command == "gallery") return pmdesk::Gallery(rest);
    if (command == "import") return pmdesk::Import(rest);
    if (command == "export") return pmdesk::Export(rest);
    // The commands above check their own arguments. Those below take none, so this one test serves
    // them all and has to stay between the two groups.
    if (!rest.empty()) return BadUsage(command + " takes no arguments");
    if (command == "profile") return pmdesk::Profile();
    if (command == "reset") return pmdesk::Reset();
    return BadUsage("unknown command \"" + pm::Echo(command) + "\"");
}

}  // namespace

int main(int argc, char** argv) {
    // Guards the use of argv[1] below; argc may be 0 as well as 1.
    if (argc < 2) return BadUsage("a command is needed");
    const char* first = argv[1];
    // Options are recognised only in first place, and words after --help or --version are ignored.
    if (Is(first, "--help", "-h")) {
        pmdesk::PrintUsage(stdout);
        return std::fflush(stdout) == 0 ? pmdesk::kDone : pmdesk::kFailed;
    }
    if (Is(first, "--version", "-V")) {
        std::printf("%s\n", kVersion);
        // Flushed here because a write that fails during normal exit would not reach the exit
        // code.
        return std::fflush(stdout) == 0 ? pmdesk::kDone : pmdesk::kFailed;
    }
    // Comes after the known options, so another word that starts with "-", a lone "-" included,
    // stops here and never reaches Command.
    if (first[0] == '-') return BadUsage("unknown option \"" + pm::Echo(first) + "\"");
    return Command(first, std::vector<std::string>(argv + 2, argv + argc));
}
