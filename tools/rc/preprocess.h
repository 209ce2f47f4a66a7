// Reads a resource script: comments go, continued lines are joined,
// #include and #define are obeyed.  An included header gives only its
// #defines (as a C header read by a resource compiler does); the script
// itself gives its statements as tokens.
#pragma once
#include <string>
#include <vector>

#include "symbols.h"
#include "token.h"

namespace rc {

class Preprocessor {
public:
    Preprocessor(std::vector<std::string> includeDirs, Symbols& symbols)
        : includeDirs_(std::move(includeDirs)), symbols_(symbols) {}

    std::vector<Token> Script(const std::string& path);

private:
    void Read(const std::string& path, bool statements, std::vector<Token>& out, int depth);
    void Directive(const std::string& text, const Location& where, const std::string& dir, int depth);
    // The path of an include file, empty when it is nowhere.
    std::string FindInclude(const std::string& name, bool quoted, const std::string& dir) const;

    std::vector<std::string> includeDirs_;
    Symbols& symbols_;
};

}  // namespace rc
