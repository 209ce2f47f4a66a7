// Runs build/varnek (or build/pmdesk) as a user would, in a scratch folder
// with its own profile, session and DPATH, and reads back what it did.
#pragma once
#include <map>
#include <string>
#include <vector>

namespace e2e {

struct Run {
    int exitCode = -1;
    std::string out;  // stdout
    std::string err;  // stderr
    std::vector<std::string> trace;  // PM_TRACE lines
};

class Desk {
public:
    Desk();   // makes the scratch folder: work/, profile, session
    ~Desk();  // removes it

    const std::string& Dir() const { return dir_; }  // scratch root
    std::string Work() const { return dir_ + "/work"; }  // current directory of runs
    std::string Path(const std::string& relative) const { return dir_ + "/" + relative; }

    void Write(const std::string& relative, const std::string& bytes) const;
    std::string Read(const std::string& relative) const;  // empty if missing
    bool Exists(const std::string& relative) const;
    // Copies samples/varnek.ini into work/.
    void UseSamples() const;

    // Extra environment for the next runs (PM_VERSION, DPATH, PM_FAIL, ...).
    void Set(const std::string& name, const std::string& value) { env_[name] = value; }

    // Runs build/varnek with `args` in work/, headless, with `script` as
    // PM_SCRIPT (no PM_SCRIPT when empty) and a fresh trace.
    Run Varnek(const std::vector<std::string>& args, const std::string& script = "");
    // Runs build/pmdesk with one command ("show", "profile", "reset").
    Run Pmdesk(const std::string& command);
    // `pmdesk show` as a map: "SYSCLR -24" -> "204 204 204", "SV 4" -> "4".
    std::map<std::string, std::string> Show();
    // Runs any program with this desk's environment.
    Run Exec(const std::vector<std::string>& argv, const std::string& script = "");

private:
    std::string dir_;
    std::map<std::string, std::string> env_;
};

// Trace lines that start with `prefix`.
std::vector<std::string> Calls(const Run& run, const std::string& prefix);
// Index of the first trace line starting with `prefix` at or after `from`; -1 if none.
int Find(const Run& run, const std::string& prefix, int from = 0);

}  // namespace e2e
