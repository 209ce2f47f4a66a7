// The headless desk every test program runs on: a scratch folder with its
// own profile, session, trace and input script, set in the environment
// before the stand-in first reads its configuration (the test programs'
// main does that), removed when the program ends.
#pragma once
#include <string>

#include "pm.h"

namespace support {

struct DeskOptions {
    // The input script of the desk.  Empty: the tests drive the desktop
    // themselves, and a wait for input with nothing queued ends the program.
    std::string script;
};
// The options of this test program's desk.  A program that needs others
// defines this function; the others get the defaults.
DeskOptions ProgramDeskOptions();

class Desk {
public:
    Desk();
    ~Desk();
    Desk(const Desk&) = delete;
    Desk& operator=(const Desk&) = delete;

    const std::string& Scratch() const { return scratch_; }
    std::string Path(const std::string& name) const { return scratch_ + "/" + name; }
    std::string TracePath() const { return Path("trace"); }
    // A fresh empty folder under the scratch folder.
    std::string NewFolder(const std::string& name = "work");
    // The same, made the current directory.
    std::string EnterNewFolder(const std::string& name = "work");

    // The anchor block and queue of this process, made on first use.
    HAB Hab();
    HMQ Hmq();

private:
    std::string scratch_;
    int owner_;  // the process that made it; death tests' children must not remove it
    int folders_ = 0;
    HAB hab_ = 0;
    HMQ hmq_ = 0;
};

Desk& TheDesk();

std::string ReadFile(const std::string& path);  // empty when missing
void WriteFile(const std::string& path, const std::string& bytes);

}  // namespace support
