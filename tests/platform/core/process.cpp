/*
 * Runs a program to its end for a test and returns its exit code and both output streams, with a
 * few file helpers beside it. Output passes through numbered files in the scratch folder, not
 * pipes, so a child that prints a lot cannot block on a reader, and Run reads them once waitpid
 * has returned.
 */
#include "process.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>

extern char** environ;

namespace core_test {

Ran Run(const std::vector<std::string>& argv, const Env& env) {
    static int serial = 0;
    const std::string base = Scratch() + "/run" + std::to_string(++serial);
    const std::string outPath = base + ".out", errPath = base + ".err";
    std::vector<std::string> vars;
    // A name listed in `env` is dropped here whatever its value, so a replacement does not become
    // a second entry and nullopt leaves the variable out.
    for (char** e = environ; *e; ++e) {
        const std::string v = *e;
        if (!env.count(v.substr(0, v.find('=')))) vars.push_back(v);
    }
    for (const auto& [name, value] : env)
        if (value) vars.push_back(name + "=" + *value);
    const pid_t pid = fork();
    if (pid == 0) {
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> args, envp;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        for (const auto& v : vars) envp.push_back(const_cast<char*>(v.c_str()));
        args.push_back(nullptr);
        envp.push_back(nullptr);
        execve(args[0], args.data(), envp.data());
        // Reached when execve fails; _exit keeps the child from flushing stdio buffers copied from
        // the parent.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    Ran r;
    // Killed by signal 9, for example, gives 137.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    r.out = ReadText(outPath);
    r.err = ReadText(errPath);
    return r;
}

std::string NewDir(const std::string& name) {
    static int serial = 0;
    const std::string dir = Scratch() + "/" + name + std::to_string(++serial);
    mkdir(dir.c_str(), 0755);
    return dir;
}

void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace core_test
