// Tokens of a resource script and the error that names where it went wrong.
#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace rc {

struct Location {
    std::string file;
    int line = 0;
};

struct Token {
    enum class Kind { Ident, Number, String, Punct };
    Kind kind;
    std::string text;        // identifier, punctuation, or the string's bytes
    std::int64_t value = 0;  // for numbers
    Location where;
};

class Error : public std::runtime_error {
public:
    Error(const Location& where, const std::string& what)
        : std::runtime_error(where.file + ":" + std::to_string(where.line) + ": " + what) {}
};

// Splits one logical line into tokens: C-style numbers (with L/U suffixes),
// identifiers, "strings" with \t \n \r \\ \" \xHH escapes, punctuation.
std::vector<Token> Tokenize(const std::string& line, const Location& where);

}  // namespace rc
