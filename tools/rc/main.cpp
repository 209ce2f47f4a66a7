// rc: compiles a resource script into a C++ source holding the resources.
//   rc [-I dir]... -o output.cpp script.rc
// The -I folders are searched for headers and, after the script's own
// folder, for the files its statements name.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "emit.h"
#include "preprocess.h"
#include "script.h"

namespace {

int Usage() {
    std::cerr << "usage: rc [-I dir]... -o output.cpp script.rc\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> includeDirs;
    std::string output, script;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if ((arg == "-I" || arg == "-o") && i + 1 < argc) {
            (arg == "-I" ? includeDirs.emplace_back() : output) = argv[++i];
        } else if (arg.rfind("-I", 0) == 0 && arg.size() > 2) {
            includeDirs.push_back(arg.substr(2));
        } else if (arg[0] != '-' && script.empty()) {
            script = arg;
        } else {
            return Usage();
        }
    }
    if (output.empty() || script.empty()) return Usage();
    try {
        rc::Symbols symbols;
        rc::Preprocessor pre(includeDirs, symbols);
        auto tokens = pre.Script(script);
        rc::ScriptCompiler compiler(std::move(tokens), symbols,
                                    std::filesystem::path(script).parent_path().string(), std::cerr,
                                    includeDirs);
        auto resources = compiler.Compile();
        std::ostringstream source;
        rc::EmitSource(resources, std::filesystem::path(script).filename().string(), source);
        // Written whole or not at all, so a failed run leaves no half source.
        std::string temporary = output + ".part";
        {
            std::ofstream out(temporary, std::ios::binary);
            out << source.str();
            if (!out.flush()) throw std::runtime_error("cannot write " + temporary);
        }
        std::filesystem::rename(temporary, output);
    } catch (const std::exception& e) {
        std::cerr << "rc: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
