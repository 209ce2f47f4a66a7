/*
 * Gives each run of a built program a closed desk on disk and reads back what the run did. Varnek
 * and Pmdesk build a command line and pass it to Exec, which sets the environment, runs the
 * program in work/ and collects its trace. The folder and the variables added with Set last as
 * long as the object, so files left by one run are there for the next.
 */
#include "support/program_desk.h"

#include <sys/stat.h>

#include <filesystem>
#include <sstream>

#include "support/desk.h"
#include "support/trace.h"

namespace support {
namespace fs = std::filesystem;

ProgramDesk::ProgramDesk() : dir_(TheDesk().NewFolder("programs")) {
    // Runs as another user (setpriv) must reach the desk.
    chmod(dir_.c_str(), 0755);
    fs::create_directories(Work());
    fs::create_directories(Path("session"));
    fs::create_directories(Path("dpath"));
}

ProgramDesk::~ProgramDesk() {
    // The error_code form keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void ProgramDesk::Write(const std::string& relative, const std::string& bytes) const {
    const fs::path p = Path(relative);
    fs::create_directories(p.parent_path());
    WriteFile(p.string(), bytes);
}

std::string ProgramDesk::Read(const std::string& relative) const { return ReadFile(Path(relative)); }

bool ProgramDesk::Exists(const std::string& relative) const { return fs::exists(Path(relative)); }

void ProgramDesk::UseSamples() const {
    fs::copy_file(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", Work() + "/varnek.ini",
                  fs::copy_options::overwrite_existing);
}

ProgramRun ProgramDesk::Exec(const std::vector<std::string>& argv, const std::string& script) {
    RunOptions options;
    options.dir = Work();
    // Nothing of the real desktop, nor of the test program's own desk, is
    // reachable from a run.
    options.ownDesk = true;
    // nullopt removes these, so a run cannot find the real user's folders through them.
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "XDG_STATE_HOME"})
        options.env[name] = std::nullopt;
    options.env["XDG_DATA_DIRS"] = Path("share");
    options.env["USER_INI"] = Path("os2.ini");
    options.env["PM_SESSION"] = Path("session");
    options.env["PM_DISPLAY"] = "headless";
    options.env["HOME"] = dir_;
    options.env["PM_TRACE"] = Path("trace.txt");
    // Keeps lines of an earlier run out of this run's trace.
    fs::remove(Path("trace.txt"));
    if (!script.empty()) {
        Write("script.txt", script);
        options.env["PM_SCRIPT"] = Path("script.txt");
    }
    // Applied last, so a variable given to Set wins over the defaults above.
    for (const auto& [name, value] : env_) options.env[name] = value;

    ProgramRun run;
    // Fills only the Ran part of the result; the trace is added next.
    static_cast<Ran&>(run) = Run(argv, options);
    run.trace = Trace(Path("trace.txt")).Since();
    return run;
}

ProgramRun ProgramDesk::Varnek(const std::vector<std::string>& args, const std::string& script) {
    std::vector<std::string> argv = {std::string(VARNEK_BIN_DIR) + "/varnek"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Exec(argv, script);
}

ProgramRun ProgramDesk::Pmdesk(const std::string& command) {
    return Exec({std::string(VARNEK_BIN_DIR) + "/pmdesk", command});
}

// The first two words of a line form the key and the rest, joined by single spaces, the value:
// "SYSCLR -24 204 204 204" is stored as "SYSCLR -24" with "204 204 204". A repeated key keeps its
// last value.
std::map<std::string, std::string> ProgramDesk::Show() {
    std::map<std::string, std::string> values;
    std::istringstream lines(Pmdesk("show").out);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream in(line);
        std::string kind, index, rest, word;
        in >> kind >> index;
        while (in >> word) rest += (rest.empty() ? "" : " ") + word;
        values[kind + " " + index] = rest;
    }
    return values;
}

}  // namespace support
