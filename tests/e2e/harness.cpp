/*
 * Runs a program in a scratch folder and gathers its exit code, output and trace for a test to
 * check. Varnek and Pmdesk only build an argument list; Exec does the work, composing the
 * environment, starting the program and reading its result files back once it has ended. Those
 * files have fixed names and are replaced by the next run, so a Run holds copies and stays valid
 * afterwards. Show is a run of its own that parses pmdesk's output, while Calls and Find search a
 * finished trace.
 */
#include "harness.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace e2e {
namespace fs = std::filesystem;

namespace {

// A missing file gives an empty string, not an error, so a program that wrote no trace simply has
// no trace lines.
std::string Slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

}  // namespace

Desk::Desk() {
    // mkdtemp writes the unique suffix over the X's, so this must be a writable array and not a
    // literal.
    char pattern[] = "/tmp/varnek-e2e-XXXXXX";
    if (!mkdtemp(pattern)) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    fs::create_directories(Work());
    fs::create_directories(Path("session"));
    fs::create_directories(Path("dpath"));
}

Desk::~Desk() {
    // The error_code overload keeps a failed removal from throwing out of the destructor, which
    // would end the whole test program.
    std::error_code ec;
    fs::remove_all(dir_, ec);
}

void Desk::Write(const std::string& relative, const std::string& bytes) const {
    fs::path p = Path(relative);
    fs::create_directories(p.parent_path());
    // The temporary stream closes at the end of this statement, so the bytes are on disk before a
    // program is started to read them.
    std::ofstream(p, std::ios::binary) << bytes;
}

std::string Desk::Read(const std::string& relative) const { return Slurp(Path(relative)); }

bool Desk::Exists(const std::string& relative) const { return fs::exists(Path(relative)); }

void Desk::UseSamples() const {
    fs::copy_file(std::string(VARNEK_SOURCE_DIR) + "/samples/varnek.ini", Work() + "/varnek.ini",
                  fs::copy_options::overwrite_existing);
}

Run Desk::Exec(const std::vector<std::string>& argv, const std::string& script) {
    Run run;
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string kv = *e;
        auto eq = kv.find('=');
        if (eq != std::string::npos) env[kv.substr(0, eq)] = kv.substr(eq + 1);
    }
    // Nothing of the real desktop is reachable from a test.
    for (const char* name : {"PM_SCRIPT", "PM_TRACE", "PM_FAIL", "PM_VERSION", "PM_SCREEN",
                             "DPATH", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        env.erase(name);
    env["USER_INI"] = Path("os2.ini");
    env["PM_SESSION"] = Path("session");
    env["PM_DISPLAY"] = "headless";
    env["HOME"] = dir_;
    env["PM_TRACE"] = Path("trace.txt");
    // Without this, a program that ends before tracing would appear to have made the previous
    // run's calls.
    fs::remove(Path("trace.txt"));
    if (!script.empty()) {
        Write("script.txt", script);
        env["PM_SCRIPT"] = Path("script.txt");
    }
    // Applied last, so a value given to Set wins over both the inherited environment and the
    // defaults above.
    for (auto& [k, v] : env_) env[k] = v;

    std::vector<std::string> envStrings;
    for (auto& [k, v] : env) envStrings.push_back(k + "=" + v);
    std::vector<char*> envp, args;
    // These pointers lead into envStrings, which must be complete by now: a later push_back could
    // move the strings and leave them dangling.
    for (auto& s : envStrings) envp.push_back(s.data());
    envp.push_back(nullptr);
    std::vector<std::string> argCopy = argv;
    for (auto& s : argCopy) args.push_back(s.data());
    args.push_back(nullptr);

    std::string outPath = Path("stdout.txt"), errPath = Path("stderr.txt");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::string cwd = Work();
    // posix_spawn has no portable chdir; run through a tiny shell step instead.
    std::vector<std::string> shellArgv = {"/bin/sh", "-c", "cd \"$0\" && exec \"$@\"", cwd};
    // The shell takes cwd as $0 and the rest as "$@". For Varnek({"night"}), $1 is the varnek path
    // and $2 is night, with no quoting needed. exec then replaces the shell, so pid and the exit
    // status belong to the program itself.
    for (auto& a : argCopy) shellArgv.push_back(a);
    std::vector<char*> shellArgs;
    for (auto& s : shellArgv) shellArgs.push_back(s.data());
    shellArgs.push_back(nullptr);

    pid_t pid;
    if (posix_spawn(&pid, "/bin/sh", &actions, nullptr, shellArgs.data(), envp.data()) != 0)
        throw std::runtime_error("spawn failed");
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    // Waits without a time limit, so a script has to bring its program to an end.
    waitpid(pid, &status, 0);
    // Death by a signal is reported the shell's way: SIGABRT, 6, gives 134.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = Slurp(outPath);
    run.err = Slurp(errPath);
    run.trace = Lines(Slurp(Path("trace.txt")));
    return run;
}

Run Desk::Varnek(const std::vector<std::string>& args, const std::string& script) {
    std::vector<std::string> argv = {std::string(VARNEK_BIN_DIR) + "/varnek"};
    argv.insert(argv.end(), args.begin(), args.end());
    return Exec(argv, script);
}

Run Desk::Pmdesk(const std::string& command) {
    return Exec({std::string(VARNEK_BIN_DIR) + "/pmdesk", command});
}

std::map<std::string, std::string> Desk::Show() {
    std::map<std::string, std::string> values;
    for (auto& line : Lines(Pmdesk("show").out)) {
        std::istringstream in(line);
        std::string kind, index, rest, word;
        in >> kind >> index;
        while (in >> word) rest += (rest.empty() ? "" : " ") + word;
        // "SYSCLR -24 204 204 204" becomes key "SYSCLR -24" with value "204 204 204".
        values[kind + " " + index] = rest;
    }
    return values;
}

std::vector<std::string> Calls(const Run& run, const std::string& prefix) {
    std::vector<std::string> found;
    for (auto& line : run.trace)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

// To walk through several matches, pass the last index plus one; from must not be negative.
int Find(const Run& run, const std::string& prefix, int from) {
    for (int i = from; i < static_cast<int>(run.trace.size()); ++i)
        if (run.trace[i].rfind(prefix, 0) == 0) return i;
    return -1;
}

}  // namespace e2e
