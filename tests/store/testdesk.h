// A private desktop for in-process tests: its own session, profile, trace
// and an input script that answers message boxes, set up before the
// stand-in first reads its configuration.  Tests that need a different
// configuration (PM_FAIL, PM_VERSION, another user) run one test of this
// program in a child process.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace testdesk {

// Scratch root of this process; removed at exit.
const std::string& Root();
// A fresh empty folder under Root(), made the current directory.
std::string EnterNewFolder();

// Trace lines written so far; a mark to read only what follows.
std::vector<std::string> Trace();
size_t TraceMark();
std::vector<std::string> TraceSince(size_t mark, const std::string& prefix = "");

// Window calls need the anchor block and queue: made once, and put into
// appState.anchorBlock on every call.
void InitializeWindows();

struct Child {
    int exitCode = -1;
    std::string output;  // stdout and stderr
};
// Runs `test` (a DISABLED_ test of this program) in a child with `env`
// added; `asNobody` runs it as user 65534.
Child RunChild(const std::string& test, const std::vector<std::pair<std::string, std::string>>& env,
               bool asNobody = false);
// Value of a variable the parent handed to a child; empty when not set.
std::string ChildSetting(const char* name);

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace testdesk
