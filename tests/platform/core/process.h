// Running another program for a test: its own environment, its output kept.
#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace core_test {

struct Ran {
    int exitCode = -1;  // 128 + signal when killed
    std::string out;
    std::string err;
};

// `env` entries replace (or, with nullopt, remove) variables of this process's environment.
using Env = std::map<std::string, std::optional<std::string>>;

Ran Run(const std::vector<std::string>& argv, const Env& env = {});

// A fresh folder under the test's scratch folder.
std::string NewDir(const std::string& name);
void WriteText(const std::string& path, const std::string& text);
std::string ReadText(const std::string& path);

// The scratch folder made by the test main, and what it set.
const std::string& Scratch();

}  // namespace core_test
