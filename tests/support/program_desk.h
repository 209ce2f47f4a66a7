// A desk for running the built programs (build/varnek, build/pmdesk,
// build/pmcontrol) as a user would: a scratch folder under the test
// program's desk with work/ (the runs' current directory), a profile, a
// session and dpath/, and what each run did read back.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "support/process.h"

namespace support {

// A run's exit code and output, and its PM_TRACE lines.
struct ProgramRun : Ran {
    std::vector<std::string> trace;
};

class ProgramDesk {
public:
    ProgramDesk();   // makes the scratch folder: work/, session/, dpath/
    ~ProgramDesk();  // removes it
    ProgramDesk(const ProgramDesk&) = delete;
    ProgramDesk& operator=(const ProgramDesk&) = delete;

    const std::string& Dir() const { return dir_; }      // scratch root
    std::string Work() const { return dir_ + "/work"; }  // current directory of runs
    std::string Path(const std::string& relative) const { return dir_ + "/" + relative; }

    // Writes a file below the scratch root, making its folders.
    void Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;  // empty if missing
    bool Exists(const std::string& relative) const;
    // Copies samples/varnek.ini into work/.
    void UseSamples() const;

    // Extra environment for the next runs (PM_VERSION, DPATH, PM_FAIL, ...).
    void Set(const std::string& name, const std::string& value) { env_[name] = value; }

    // Runs build/varnek with `args` in work/, headless, with `script` as
    // PM_SCRIPT (no PM_SCRIPT when empty) and a fresh trace.
    ProgramRun Varnek(const std::vector<std::string>& args, const std::string& script = "");
    // Runs build/pmdesk with one command ("show", "profile", "reset").
    ProgramRun Pmdesk(const std::string& command);
    // `pmdesk show` as a map: "SYSCLR -24" -> "204 204 204", "SV 4" -> "4".
    std::map<std::string, std::string> Show();
    // Runs any program (an absolute path, or found on PATH) on this desk.
    ProgramRun Exec(const std::vector<std::string>& argv, const std::string& script = "");

private:
    std::string dir_;
    std::map<std::string, std::string> env_;
};

}  // namespace support
